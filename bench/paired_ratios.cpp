// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/paired_ratios.h"

#include <cmath>
#include <numeric>

namespace bench {
namespace {

// The two-sided 95 % quantile of Student's t with `freedom` degrees of freedom, from the
// normal quantile with the first two terms of its Cornish-Fisher expansion: within 0.1 % of
// the exact value from 10 degrees of freedom up.
double studentT95(double freedom) {
    const double z = 1.959964;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    return z + (z3 + z) / (4 * freedom) + (5 * z5 + 16 * z3 + 3 * z) / (96 * freedom * freedom);
}

}  // namespace

std::vector<double> pairedRatios(const std::vector<double>& numerators,
                                 const std::vector<double>& denominators) {
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i) {
        result.push_back(numerators[i] / denominators[i]);
    }
    return result;
}

RatioSummary summariseRatios(const std::vector<double>& ratios) {
    std::vector<double> logs;
    logs.reserve(ratios.size());
    for (const double ratio : ratios) {
        logs.push_back(std::log(ratio));
    }
    const auto count = static_cast<double>(logs.size());
    const double mean = std::accumulate(logs.begin(), logs.end(), 0.0) / count;
    double squares = 0;
    for (const double value : logs) {
        squares += (value - mean) * (value - mean);
    }
    const double standardError = std::sqrt(squares / (count - 1) / count);
    const double margin = studentT95(count - 1) * standardError;
    return {std::exp(mean), std::exp(mean - margin), std::exp(mean + margin)};
}

}  // namespace bench
