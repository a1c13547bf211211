// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs the quiz probe, the floor probe and the bare-widget baseline as whole
// processes, each round all three in a new order, and compares the quiz with the other two
// round by round: the time until the window is mapped and until its first frame is on the
// display, peak resident memory, and the threads and context switches that give away helper
// threads.
// Usage: startup-bench PROBE [ROUNDS]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "paired_ratios.h"
#include "probe_run.h"

namespace {

using bench::ProbeRun;

enum Variant { Quiz, Floor, Baseline, VariantCount };
constexpr std::array<const char*, VariantCount> kVariantNames{"quiz", "floor", "baseline"};

// The goals, against the floor.
constexpr double kFrameGoalOnX11 = 1.10;
constexpr double kFrameGoalOffscreen = 1.15;
constexpr double kExtraMiBGoal = 3.0;
// Qt's raster engine starts a pool of four threads for large fills, which costs some 60 more
// context switches; a dozen or two more than the floor's are the scheduler's, the X
// connection's own thread waking for the window's extra requests, and the session bus
// connection's thread asking whether another copy runs.
constexpr double kExtraSwitchesGuard = 30;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Column {
    std::vector<double> mapMs, frameMs, peakMiB, threads, pooled, switches;
};

std::vector<double> ratios(const std::vector<double>& numerators,
                           const std::vector<double>& denominators) {
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i) {
        result.push_back(numerators[i] / denominators[i]);
    }
    return result;
}

void printRatio(const char* what, const std::vector<double>& ratios) {
    const bench::RatioSummary summary = bench::summariseRatios(ratios);
    std::printf("  %-28s %6.3f x  (95 %% interval %.3f-%.3f)\n", what, summary.geometricMean,
                summary.low, summary.high);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup-bench PROBE [ROUNDS]\n");
        return 2;
    }
    const char* probe = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 80;
    if (rounds < 2) {
        std::fprintf(stderr, "startup-bench: needs at least two rounds\n");
        return 2;
    }
    // One of each first, unrecorded, so that all start from warm caches.
    for (const char* name : kVariantNames) {
        if (!bench::runProbe(probe, name)) {
            std::fprintf(stderr, "startup-bench: the %s probe failed to run\n", name);
            return 1;
        }
    }
    std::array<Column, VariantCount> columns;
    std::array<int, VariantCount> order{Quiz, Floor, Baseline};
    for (int round = 0; round < rounds; ++round) {
        for (const int variant : order) {
            const std::optional<ProbeRun> run = bench::runProbe(probe, kVariantNames[variant]);
            if (!run) {
                std::fprintf(stderr, "startup-bench: the %s probe failed to run\n",
                             kVariantNames[variant]);
                return 1;
            }
            Column& column = columns[variant];
            column.mapMs.push_back(run->mapMs);
            column.frameMs.push_back(run->frameMs);
            column.peakMiB.push_back(run->peakMiB);
            column.threads.push_back(static_cast<double>(run->threads));
            column.pooled.push_back(static_cast<double>(run->pooledThreads));
            column.switches.push_back(static_cast<double>(run->contextSwitches));
        }
        // Every order in turn, so that each probe goes first as often as the others.
        std::next_permutation(order.begin(), order.end());
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool offscreen = platform != nullptr && std::strcmp(platform, "offscreen") == 0;
    std::printf("start-up on %s, %d rounds, medians:\n", offscreen ? "offscreen" : "X11", rounds);
    std::printf("  %-9s %9s %11s %11s %8s %18s\n", "", "map (ms)", "frame (ms)", "peak (MiB)",
                "threads", "context switches");
    for (const int variant : {Baseline, Floor, Quiz}) {
        const Column& column = columns[variant];
        std::printf("  %-9s %9.1f %11.1f %11.1f %8.0f %18.0f\n", kVariantNames[variant],
                    median(column.mapMs), median(column.frameMs), median(column.peakMiB),
                    median(column.threads), median(column.switches));
    }
    const Column& quiz = columns[Quiz];
    const Column& floorColumn = columns[Floor];
    const Column& baseline = columns[Baseline];
    std::printf("geometric means of the rounds' ratios:\n");
    const std::vector<double> frameRatios = ratios(quiz.frameMs, floorColumn.frameMs);
    printRatio("first frame, quiz / floor", frameRatios);
    printRatio("map, quiz / floor", ratios(quiz.mapMs, floorColumn.mapMs));
    printRatio("first frame, quiz / baseline", ratios(quiz.frameMs, baseline.frameMs));
    printRatio("first frame, floor / baseline", ratios(floorColumn.frameMs, baseline.frameMs));

    const double frameGoal = offscreen ? kFrameGoalOffscreen : kFrameGoalOnX11;
    const double frameRatio = bench::summariseRatios(frameRatios).geometricMean;
    const double extraMiB = median(quiz.peakMiB) - median(floorColumn.peakMiB);
    const double extraThreads = median(quiz.threads) - median(floorColumn.threads);
    const double extraPooled = median(quiz.pooled) - median(floorColumn.pooled);
    const double extraSwitches = median(quiz.switches) - median(floorColumn.switches);
    std::printf("against the floor:\n");
    std::printf("  first frame %.3f x  (goal <= %.2f)  %s\n", frameRatio, frameGoal,
                frameRatio <= frameGoal ? "met" : "NOT MET");
    std::printf("  peak memory %+.2f MiB  (goal <= %.0f)  %s\n", extraMiB, kExtraMiBGoal,
                extraMiB <= kExtraMiBGoal ? "met" : "NOT MET");
    // The quiz's one thread more is its session bus connection's, where the toolkit has none
    // of its own (offscreen); the guard is against the pool.
    std::printf(
        "  context switches %+.1f, pool threads %+.0f  (guard: <= %.0f, none)  %s;"
        " threads %+.0f\n",
        extraSwitches, extraPooled, kExtraSwitchesGuard,
        extraSwitches <= kExtraSwitchesGuard && extraPooled <= 0 ? "met" : "NOT MET", extraThreads);
    return 0;
}
