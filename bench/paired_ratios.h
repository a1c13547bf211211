// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace bench {

// The ratios of paired measures, summarised on a log scale: their geometric mean and the
// 95 % confidence interval of it (Student's t over the logarithms).
struct RatioSummary {
    double geometricMean = 0;
    double low = 0;
    double high = 0;
};

// Each measure over its pair, round by round; both lists as long.
[[nodiscard]] std::vector<double> pairedRatios(const std::vector<double>& numerators,
                                               const std::vector<double>& denominators);

// Needs at least two ratios, all positive.
[[nodiscard]] RatioSummary summariseRatios(const std::vector<double>& ratios);

}  // namespace bench
