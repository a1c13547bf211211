// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "quiz/clock_seeded_random.h"
#include "tests/support/scripted_random.h"

namespace {

using testing_support::DrawFor;
using testing_support::ScriptedRandom;
using testing_support::SeededRandom;

const double kLargestBelowOne = std::nextafter(1.0, 0.0);

void expectPermutation(const quiz::TestRun& run) {
    std::array<std::uint8_t, quiz::QuestionCount> sorted = run.QuestionOrder;
    std::ranges::sort(sorted);
    std::array<std::uint8_t, quiz::QuestionCount> ids{};
    std::iota(ids.begin(), ids.end(), std::uint8_t{1});
    EXPECT_EQ(sorted, ids);
}

TEST(ScaledDraw, MapsTheWholeOfZeroToOneOntoItsRange) {
    struct Case {
        double u;
        int n;
        int expected;
    };
    for (const Case c :
         {Case{0.0, 14, 0}, Case{DrawFor(0, 14), 14, 0}, Case{1.0 / 14, 14, 1},
          Case{DrawFor(13, 14), 14, 13}, Case{kLargestBelowOne, 14, 13}, Case{0.0, 200, 0},
          Case{0.245, 200, 49}, Case{0.25, 200, 50}, Case{kLargestBelowOne, 200, 199}}) {
        EXPECT_EQ(quiz::ScaledDraw(c.u, c.n), c.expected) << "u " << c.u << " n " << c.n;
    }
}

TEST(ScaledDraw, NeverLeavesItsRangeEvenForADrawOfOne) {
    EXPECT_EQ(quiz::ScaledDraw(1.0, 14), 13);
}

TEST(ClockSeededRandom, DrawsStayBelowOne) {
    quiz::ClockSeededRandom random;
    random.SeedFromClock();
    for (int i = 0; i < 100000; ++i) {
        const double u = random.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(QuestionOrderDraw, RejectsEveryCandidateAlreadyDrawn) {
    // Candidates 3, 3, 14, 3, 14, 1, ... : each repeat is thrown away, so the order is the
    // sequence of first appearances.
    std::vector<double> draws{DrawFor(2, 14), DrawFor(2, 14),   kLargestBelowOne,
                              DrawFor(2, 14), kLargestBelowOne, 0.0};
    for (int k = 0; k < 14; ++k) {
        draws.push_back(DrawFor(k, 14));
        draws.push_back(DrawFor(2, 14));
    }
    ScriptedRandom random(draws);
    quiz::TestRun run;
    quiz::DrawQuestionOrder(run, random);

    const std::array<std::uint8_t, quiz::QuestionCount> expected{3, 14, 1, 2,  4,  5,  6,
                                                                 7, 8,  9, 10, 11, 12, 13};
    EXPECT_EQ(run.QuestionOrder, expected);
    EXPECT_EQ(random.Seeds(), 1);
    // Up to candidate 13 at draws[6 + 2 * 12]: nothing after it was needed.
    EXPECT_EQ(random.Drawn(), 6U + 2U * 12U + 1U);
}

TEST(QuestionOrderDraw, ASourceThatRepeatsALotStillGivesAPermutation) {
    // Mostly the same two candidates, with every other one only now and then.
    std::vector<double> draws;
    for (int k = 0; k < 14; ++k) {
        for (int repeat = 0; repeat < 20; ++repeat) {
            draws.push_back(repeat % 2 == 0 ? kLargestBelowOne : 0.0);
        }
        draws.push_back(DrawFor((k * 5) % 14, 14));
    }
    ScriptedRandom random(draws);
    quiz::TestRun run;
    quiz::DrawQuestionOrder(run, random);
    expectPermutation(run);
    EXPECT_EQ(run.QuestionOrder[0], 14);
    EXPECT_EQ(run.QuestionOrder[1], 1);
}

TEST(QuestionOrderDraw, GivesAPermutationForManySeeds) {
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        SeededRandom random(seed);
        quiz::TestRun run;
        quiz::DrawQuestionOrder(run, random);
        expectPermutation(run);
        if (testing::Test::HasFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}

TEST(QuestionOrderDraw, StartsAfreshOverAnOrderLeftFromBefore) {
    SeededRandom random(7);
    quiz::TestRun run;
    quiz::DrawQuestionOrder(run, random);
    quiz::DrawQuestionOrder(run, random);
    expectPermutation(run);
}

TEST(AnswerLayoutDraw, TakesTheLayoutOfTheBandThatHoldsTheDraw) {
    // u at both edges of each band of 50 in 50..249.
    struct Case {
        double u;
        std::size_t layout;
    };
    for (const Case c : {Case{0.0, 0}, Case{0.2499, 0}, Case{0.25, 1}, Case{0.4999, 1},
                         Case{0.5, 2}, Case{0.7499, 2}, Case{0.75, 3}, Case{kLargestBelowOne, 3}}) {
        ScriptedRandom random({c.u});
        EXPECT_EQ(&quiz::DrawAnswerLayout(random), &quiz::AnswerLayouts[c.layout]) << c.u;
    }
}

TEST(AnswerLayoutDraw, EachLayoutComesUpAboutAQuarterOfTheTime) {
    // Clock-seeded, as the program draws. A chi-square bound at p = 1e-6 on three degrees of
    // freedom: an even draw fails once in a million runs, while a layout that comes up 28% of
    // the time instead of 25% fails almost surely at this many runs.
    constexpr int kRuns = 20000;
    constexpr double kChiSquareBound = 30.66;
    quiz::ClockSeededRandom random;
    std::array<int, 4> counts{};
    for (int run = 0; run < kRuns; ++run) {
        random.SeedFromClock();
        const quiz::AnswerLayout* layout = &quiz::DrawAnswerLayout(random);
        ++counts[static_cast<std::size_t>(layout - quiz::AnswerLayouts.data())];
    }
    const double expected = kRuns / 4.0;
    double chiSquare = 0;
    for (const int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, kChiSquareBound)
        << counts[0] << " " << counts[1] << " " << counts[2] << " " << counts[3];
}

}  // namespace
