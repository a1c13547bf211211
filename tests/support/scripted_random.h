// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "quiz/random_source.h"

namespace testing_support {

// Hands out a fixed list of draws, from the start again when it runs out.
class ScriptedRandom final : public quiz::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

    void SeedFromClock() override { ++seeds_; }
    double Uniform() override {
        ++drawn_;
        return draws_[next_++ % draws_.size()];
    }

    [[nodiscard]] int Seeds() const { return seeds_; }
    [[nodiscard]] std::size_t Drawn() const { return drawn_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
    std::size_t drawn_ = 0;
    int seeds_ = 0;
};

// A reproducible source: seeded once by the test, and left alone when the logic asks for the
// clock.
class SeededRandom final : public quiz::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void SeedFromClock() override {}
    double Uniform() override { return quiz::UniformFromBits(engine_()); }

private:
    std::mt19937_64 engine_;
};

// The draw that makes the wanted whole number k from floor(u * n): the middle of its interval.
constexpr double DrawFor(int k, int n) {
    return (k + 0.5) / n;
}

// A Start that asks the questions in the given order (ids 1 to 14) and draws the answer layout
// from layoutDraw.
inline ScriptedRandom ScriptedRun(const std::vector<int>& order, double layoutDraw = 0.0) {
    std::vector<double> draws;
    draws.reserve(order.size() + 1);
    for (const int id : order) {
        draws.push_back(DrawFor(id - 1, 14));
    }
    draws.push_back(layoutDraw);
    return ScriptedRandom(draws);
}

// A Start that asks question p at position p.
inline ScriptedRandom OrderedRun(double layoutDraw = 0.0) {
    return ScriptedRun({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, layoutDraw);
}

}  // namespace testing_support
