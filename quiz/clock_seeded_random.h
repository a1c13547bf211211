// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "quiz/random_source.h"

namespace quiz {

// A 64-bit Mersenne Twister seeded from the high-resolution clock, so two runs started within
// the same second still differ.
class ClockSeededRandom final : public RandomSource {
public:
    void SeedFromClock() override;
    double Uniform() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace quiz
