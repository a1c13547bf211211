// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Desktops' fonts benchmark: the quiz and a bare Qt window with one label, as whole processes,
// under the fonts of each of several desktops, each selected by a fontconfig configuration of
// its own, and under the lean set, the Liberation fonts alone. Every round runs them all, each
// round in the order of the one before turned by one place, so that each run takes each place
// equally often. For each desktop, compares round by round the quiz's first frame with its own
// under the lean set, and says whether the quiz gave the toolkit its own configuration of
// fonts, or why it gave every installed font. Where the desktop's fonts cost a bare window as
// much again as its lean start or more, the quiz, which should not pay for them, is held to
// half the bare window's first frame and to no more peak memory; where they cost it less, a
// bare window showing one label is no slower than the quiz's own lean start, and the two are
// only shown.
// Usage: font-count-bench PROBE LEAN_CONF NAME=CONF... [--rounds N]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "bench/probe_run.h"

namespace {

// The goals: under a desktop's fonts, the quiz's start does not pay for reading them all.
constexpr double kAgainstBareWindowGoal = 0.5;
constexpr double kAgainstLeanGoal = 1.10;
// Fonts that cost a bare window at least this much over its lean start are many.
constexpr double kManyFontsCost = 2.0;

struct FontSet {
    std::string name;
    std::string config;
};

struct Column {
    std::vector<double> frameMs, peakMiB;
    // How the quiz's fonts were chosen, and in how many runs each way.
    std::map<std::string, int> fontsChosen;
};

// One run of a round: a probe under a set of fonts.
struct Run {
    const char* probe;
    std::size_t set;
};

struct Measured {
    // By set, the last the lean one: the quiz's and the bare window's.
    std::vector<Column> quiz, bare;
};

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// The median, and the quartiles around it.
std::string spread(const std::vector<double>& values) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.1f (%.1f-%.1f)", quantile(values, 0.5),
                  quantile(values, 0.25), quantile(values, 0.75));
    return text.data();
}

// The ratios' geometric mean with its interval, and whether it meets its goal, where it has one.
std::string ratio(const std::vector<double>& numerators, const std::vector<double>& denominators,
                  std::optional<double> goal = std::nullopt) {
    const bench::RatioSummary summary =
        bench::summariseRatios(bench::pairedRatios(numerators, denominators));
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%.3f (%.3f-%.3f)%s", summary.geometricMean,
                  summary.low, summary.high,
                  !goal                            ? ""
                  : summary.geometricMean <= *goal ? " met"
                                                   : " NOT MET");
    return text.data();
}

std::optional<Measured> runRounds(const char* program, const std::vector<FontSet>& sets,
                                  int rounds) {
    std::vector<Run> order;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        order.push_back({"quiz", set});
        order.push_back({"label", set});
    }
    Measured measured{std::vector<Column>(sets.size()), std::vector<Column>(sets.size())};
    for (int round = 0; round < rounds; ++round) {
        for (const Run& run : order) {
            setenv("FONTCONFIG_FILE", sets[run.set].config.c_str(), 1);
            const std::optional<bench::ProbeRun> result = bench::runProbe(program, run.probe);
            if (!result) {
                std::fprintf(stderr, "font-count-bench: the %s probe failed to run under %s\n",
                             run.probe, sets[run.set].name.c_str());
                return std::nullopt;
            }
            const bool quiz = std::strcmp(run.probe, "quiz") == 0;
            Column& column = quiz ? measured.quiz[run.set] : measured.bare[run.set];
            column.frameMs.push_back(result->frameMs);
            column.peakMiB.push_back(result->peakMiB);
            if (quiz) {
                ++column.fontsChosen[result->fontsChosen];
            }
        }
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }
    return measured;
}

// "own configuration", or why every font was given, in how many runs where the runs differ.
std::string fontsChosen(const Column& quiz) {
    std::string said;
    for (const auto& [chosen, runs] : quiz.fontsChosen) {
        const std::string what = chosen == "own" ? "own configuration" : chosen;
        said += (said.empty() ? "" : "; ") + what +
                (quiz.fontsChosen.size() > 1 ? " (" + std::to_string(runs) + " runs)" : "");
    }
    return said;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<FontSet> sets;
    int rounds = 20;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (equals != std::string::npos && equals > 0) {
            sets.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            sets.clear();
            break;
        }
    }
    if (argc < 4 || sets.empty() || rounds < 2) {
        std::fprintf(stderr,
                     "usage: font-count-bench PROBE LEAN_CONF NAME=CONF... [--rounds N], "
                     "N at least 2\n");
        return 2;
    }
    const char* program = argv[1];
    sets.push_back({"lean", argv[2]});
    // One round unrecorded, so that every run starts from warm caches.
    if (!runRounds(program, sets, 1)) {
        return 1;
    }
    const std::optional<Measured> measured = runRounds(program, sets, rounds);
    if (!measured) {
        return 1;
    }
    const Column& leanQuiz = measured->quiz.back();
    const Column& leanBare = measured->bare.back();
    std::printf(
        "desktops' fonts, warm, %d rounds; first frame and peak memory, medians "
        "(quartiles); the rounds' ratios, geometric means (95 %% interval):\n",
        rounds);
    std::printf("  the Liberation fonts alone: quiz %s ms, %s MiB; bare window %s ms, %s MiB\n",
                spread(leanQuiz.frameMs).c_str(), spread(leanQuiz.peakMiB).c_str(),
                spread(leanBare.frameMs).c_str(), spread(leanBare.peakMiB).c_str());
    for (std::size_t set = 0; set + 1 < sets.size(); ++set) {
        const Column& quiz = measured->quiz[set];
        const Column& bare = measured->bare[set];
        const double quizPeak = quantile(quiz.peakMiB, 0.5);
        const double barePeak = quantile(bare.peakMiB, 0.5);
        const double fontsCost =
            bench::summariseRatios(bench::pairedRatios(bare.frameMs, leanBare.frameMs))
                .geometricMean;
        const bool many = fontsCost >= kManyFontsCost;
        std::printf("  %s: the bare window at %.2f x its lean start\n", sets[set].name.c_str(),
                    fontsCost);
        std::printf("    first frame: quiz %s ms, bare window %s ms\n",
                    spread(quiz.frameMs).c_str(), spread(bare.frameMs).c_str());
        std::printf("    quiz / its lean start %s (goal <= %.2f)\n",
                    ratio(quiz.frameMs, leanQuiz.frameMs, kAgainstLeanGoal).c_str(),
                    kAgainstLeanGoal);
        if (many) {
            std::printf("    quiz / bare window %s (goal <= %.2f)\n",
                        ratio(quiz.frameMs, bare.frameMs, kAgainstBareWindowGoal).c_str(),
                        kAgainstBareWindowGoal);
            std::printf("    peak memory: quiz %.1f MiB, bare window %.1f MiB (goal: no more) %s\n",
                        quizPeak, barePeak, quizPeak <= barePeak ? "met" : "NOT MET");
        } else {
            std::printf(
                "    quiz / bare window %s; peak memory: quiz %.1f MiB, bare window %.1f "
                "MiB (few fonts: no goal)\n",
                ratio(quiz.frameMs, bare.frameMs, 1.0).c_str(), quizPeak, barePeak);
        }
        std::printf("    the quiz's fonts: %s\n", fontsChosen(quiz).c_str());
    }
    return 0;
}
