// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quiz {

// A uniform real in [0, 1) from a 64-bit draw: its top 53 bits scaled by 2^-53 fill a double's
// mantissa exactly, so the result is at most 1 - 2^-53 and never rounds up to 1.0
// (std::generate_canonical has been known to return 1.0).
constexpr double UniformFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

// The source of the run's random draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void SeedFromClock() = 0;
    // A uniform real u with 0 <= u < 1.
    virtual double Uniform() = 0;
};

}  // namespace quiz
