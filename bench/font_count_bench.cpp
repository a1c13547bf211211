// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Font-count benchmark: the quiz, the floor and a bare Qt window with one label, as whole
// processes, each with few fonts installed and with many, selected by two fontconfig
// configurations. Every round runs all six, each round in the order of the one before turned by
// one place, so that each run takes each place equally often. Compares, round by round, the
// quiz's first frame among many fonts with the bare window's there and with its own among few,
// and gives the peak resident memory of each.
// Usage: font-count-bench PROBE FEW_FONTS_CONF MANY_FONTS_CONF [ROUNDS]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "bench/probe_run.h"

namespace {

// The windows, as the probe program names them, and how the report names them.
enum Probe { QuizProbe, FloorProbe, LabelProbe, ProbeCount };
constexpr std::array<const char*, ProbeCount> kProbeNames{"quiz", "floor", "label"};
constexpr std::array<const char*, ProbeCount> kShownNames{"quiz", "floor", "bare window"};
enum FontSet { FewFonts, ManyFonts, FontSetCount };
constexpr int kRunCount = static_cast<int>(ProbeCount) * static_cast<int>(FontSetCount);

// The goals: among many fonts, the quiz's start does not pay for reading them all.
constexpr double kAgainstBareWindowGoal = 0.5;
constexpr double kAgainstFewFontsGoal = 1.10;

struct Column {
    std::vector<double> frameMs, peakMiB;
};
// By probe, then font set.
using Columns = std::array<std::array<Column, FontSetCount>, ProbeCount>;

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

std::optional<Columns> runRounds(const char* program, const std::array<const char*, 2>& configs,
                                 int rounds) {
    Columns columns;
    std::array<int, kRunCount> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < rounds; ++round) {
        for (const int run : order) {
            const int probe = run / FontSetCount;
            const int fonts = run % FontSetCount;
            setenv("FONTCONFIG_FILE", configs[fonts], 1);
            const std::optional<bench::ProbeRun> result =
                bench::runProbe(program, kProbeNames[probe]);
            if (!result) {
                std::fprintf(stderr, "font-count-bench: the %s probe failed to run\n",
                             kProbeNames[probe]);
                return std::nullopt;
            }
            columns[probe][fonts].frameMs.push_back(result->frameMs);
            columns[probe][fonts].peakMiB.push_back(result->peakMiB);
        }
        std::rotate(order.begin(), order.begin() + 1, order.end());
    }
    return columns;
}

void printRatio(const char* what, const std::vector<double>& values,
                std::optional<double> goal = std::nullopt) {
    const bench::RatioSummary summary = bench::summariseRatios(values);
    std::printf("  %-38s %6.3f x  (95 %% interval %.3f-%.3f)", what, summary.geometricMean,
                summary.low, summary.high);
    if (goal) {
        std::printf("  (goal <= %.2f)  %s", *goal,
                    summary.geometricMean <= *goal ? "met" : "NOT MET");
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: font-count-bench PROBE FEW_FONTS_CONF MANY_FONTS_CONF [ROUNDS]\n");
        return 2;
    }
    const char* program = argv[1];
    const std::array<const char*, 2> configs{argv[2], argv[3]};
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 40;
    if (rounds < 2) {
        std::fprintf(stderr, "font-count-bench: needs at least two rounds\n");
        return 2;
    }
    // One round unrecorded, so that every run starts from warm caches.
    if (!runRounds(program, configs, 1)) {
        return 1;
    }
    const std::optional<Columns> measured = runRounds(program, configs, rounds);
    if (!measured) {
        return 1;
    }
    const Columns& c = *measured;
    std::printf("font count, warm, %d rounds; medians (quartiles):\n", rounds);
    std::printf("  %-12s %-20s %-20s %-20s %-20s\n", "", "frame, few (ms)", "frame, many (ms)",
                "peak, few (MiB)", "peak, many (MiB)");
    for (const int probe : {LabelProbe, FloorProbe, QuizProbe}) {
        std::printf("  %-12s %-20s %-20s %-20s %-20s\n", kShownNames[probe],
                    spread(c[probe][FewFonts].frameMs).c_str(),
                    spread(c[probe][ManyFonts].frameMs).c_str(),
                    spread(c[probe][FewFonts].peakMiB).c_str(),
                    spread(c[probe][ManyFonts].peakMiB).c_str());
    }
    const Column& quizFew = c[QuizProbe][FewFonts];
    const Column& quizMany = c[QuizProbe][ManyFonts];
    std::printf("geometric means of the rounds' ratios:\n");
    printRatio("first frame, many: quiz / bare window",
               bench::pairedRatios(quizMany.frameMs, c[LabelProbe][ManyFonts].frameMs),
               kAgainstBareWindowGoal);
    printRatio("first frame, many: quiz / floor",
               bench::pairedRatios(quizMany.frameMs, c[FloorProbe][ManyFonts].frameMs));
    printRatio("first frame, quiz: many / few",
               bench::pairedRatios(quizMany.frameMs, quizFew.frameMs), kAgainstFewFontsGoal);
    for (const int probe : {LabelProbe, FloorProbe}) {
        const std::string what = std::string("first frame, ") + kShownNames[probe] + ": many / few";
        printRatio(what.c_str(),
                   bench::pairedRatios(c[probe][ManyFonts].frameMs, c[probe][FewFonts].frameMs));
    }
    for (const int probe : {QuizProbe, LabelProbe}) {
        const std::string what = std::string("peak memory, ") + kShownNames[probe] + ": many / few";
        printRatio(what.c_str(),
                   bench::pairedRatios(c[probe][ManyFonts].peakMiB, c[probe][FewFonts].peakMiB));
    }
    return 0;
}
