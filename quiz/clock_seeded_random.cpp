// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clock_seeded_random.h"

#include <chrono>
#include <cstdint>

namespace quiz {

void ClockSeededRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
}

double ClockSeededRandom::Uniform() {
    return UniformFromBits(engine_());
}

}  // namespace quiz
