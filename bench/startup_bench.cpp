// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs the quiz probe, the floor probe and the bare-widget baseline as whole
// processes, each round all three in a new order, and compares the quiz with the other two
// round by round: the time until the window is mapped and until its first frame is on the
// display, peak resident memory, and the threads and context switches that give away helper
// threads. Then the same from cold caches: before each run, every file that any of the three
// probes maps is dropped from the page cache, for all of them alike.
// Usage: startup-bench PROBE [ROUNDS [COLD_ROUNDS]]
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/page_cache.h"
#include "bench/paired_ratios.h"
#include "bench/probe_run.h"

namespace {

using bench::ProbeRun;

// The windows the probe program shows, each run as a whole process of its own.
enum Probe { QuizProbe, FloorProbe, BaselineProbe, ProbeCount };
constexpr std::array<const char*, ProbeCount> kProbeNames{"quiz", "floor", "baseline"};

// The goals, against the floor.
constexpr double kFrameGoalOnX11 = 1.10;
constexpr double kFrameGoalOffscreen = 1.15;
constexpr double kExtraMiBGoal = 3.0;
// Qt's raster engine starts a pool of four threads for large fills, which costs some 60 more
// context switches; a dozen or two more than the floor's are the scheduler's, the X
// connection's own thread waking for the window's extra requests, and the quiz's thread asking
// the session bus whether another copy runs.
constexpr double kExtraSwitchesGuard = 30;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Column {
    std::vector<double> mapMs, frameMs, peakMiB, threads, pooled, switches;
};

void printRatio(const char* what, const std::vector<double>& ratios) {
    const bench::RatioSummary summary = bench::summariseRatios(ratios);
    std::printf("  %-28s %6.3f x  (95 %% interval %.3f-%.3f)\n", what, summary.geometricMean,
                summary.low, summary.high);
}

using Columns = std::array<Column, ProbeCount>;

// Runs every probe once, unrecorded, so that all start from warm caches; returns the files any
// of them mapped.
std::optional<std::vector<std::string>> warmUp(const char* program) {
    const std::string mapsCopy = "/tmp/startup-bench-maps." + std::to_string(getpid());
    setenv("STARTUP_PROBE_MAPS", mapsCopy.c_str(), 1);
    std::vector<std::string> files;
    for (const char* name : kProbeNames) {
        if (!bench::runProbe(program, name)) {
            std::fprintf(stderr, "startup-bench: the %s probe failed to run\n", name);
            return std::nullopt;
        }
        const std::vector<std::string> mapped = bench::mappedFiles(mapsCopy);
        files.insert(files.end(), mapped.begin(), mapped.end());
    }
    unsetenv("STARTUP_PROBE_MAPS");
    std::remove(mapsCopy.c_str());
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// Rounds of all three probes, each round in the next order, so that each goes first as often
// as the others. Before each run the files in `evicted` leave the page cache; `residentMiB`
// gets what of them was left there.
std::optional<Columns> runRounds(const char* program, int rounds,
                                 const std::vector<std::string>& evicted,
                                 std::vector<double>& residentMiB) {
    Columns columns;
    std::array<int, ProbeCount> order{QuizProbe, FloorProbe, BaselineProbe};
    for (int round = 0; round < rounds; ++round) {
        for (const int probe : order) {
            if (!evicted.empty()) {
                bench::evictFromPageCache(evicted);
                residentMiB.push_back(static_cast<double>(bench::residentBytes(evicted)) /
                                      (1024.0 * 1024.0));
            }
            const std::optional<ProbeRun> run = bench::runProbe(program, kProbeNames[probe]);
            if (!run) {
                std::fprintf(stderr, "startup-bench: the %s probe failed to run\n",
                             kProbeNames[probe]);
                return std::nullopt;
            }
            Column& column = columns[probe];
            column.mapMs.push_back(run->mapMs);
            column.frameMs.push_back(run->frameMs);
            column.peakMiB.push_back(run->peakMiB);
            column.threads.push_back(static_cast<double>(run->threads));
            column.pooled.push_back(static_cast<double>(run->pooledThreads));
            column.switches.push_back(static_cast<double>(run->contextSwitches));
        }
        std::next_permutation(order.begin(), order.end());
    }
    return columns;
}

void printMedians(const Columns& columns) {
    std::printf("  %-9s %9s %11s %11s %8s %18s\n", "", "map (ms)", "frame (ms)", "peak (MiB)",
                "threads", "context switches");
    for (const int probe : {BaselineProbe, FloorProbe, QuizProbe}) {
        const Column& column = columns[probe];
        std::printf("  %-9s %9.1f %11.1f %11.1f %8.0f %18.0f\n", kProbeNames[probe],
                    median(column.mapMs), median(column.frameMs), median(column.peakMiB),
                    median(column.threads), median(column.switches));
    }
}

void printRatios(const Columns& columns) {
    const Column& quiz = columns[QuizProbe];
    const Column& floorColumn = columns[FloorProbe];
    const Column& baseline = columns[BaselineProbe];
    std::printf("geometric means of the rounds' ratios:\n");
    printRatio("first frame, quiz / floor", bench::pairedRatios(quiz.frameMs, floorColumn.frameMs));
    printRatio("map, quiz / floor", bench::pairedRatios(quiz.mapMs, floorColumn.mapMs));
    printRatio("first frame, quiz / baseline", bench::pairedRatios(quiz.frameMs, baseline.frameMs));
    printRatio("first frame, floor / baseline",
               bench::pairedRatios(floorColumn.frameMs, baseline.frameMs));
}

void printAgainstGoals(const Columns& columns, bool offscreen) {
    const Column& quiz = columns[QuizProbe];
    const Column& floorColumn = columns[FloorProbe];
    const double frameGoal = offscreen ? kFrameGoalOffscreen : kFrameGoalOnX11;
    const double frameRatio =
        bench::summariseRatios(bench::pairedRatios(quiz.frameMs, floorColumn.frameMs))
            .geometricMean;
    const double extraMiB = median(quiz.peakMiB) - median(floorColumn.peakMiB);
    const double extraThreads = median(quiz.threads) - median(floorColumn.threads);
    const double extraPooled = median(quiz.pooled) - median(floorColumn.pooled);
    const double extraSwitches = median(quiz.switches) - median(floorColumn.switches);
    std::printf("against the floor:\n");
    std::printf("  first frame %.3f x  (goal <= %.2f)  %s\n", frameRatio, frameGoal,
                frameRatio <= frameGoal ? "met" : "NOT MET");
    std::printf("  peak memory %+.2f MiB  (goal <= %.0f)  %s\n", extraMiB, kExtraMiBGoal,
                extraMiB <= kExtraMiBGoal ? "met" : "NOT MET");
    // A thread more, where there is one, is the quiz's claim on the session bus, not yet done;
    // the guard is against the pool.
    std::printf(
        "  context switches %+.1f, pool threads %+.0f  (guard: <= %.0f, none)  %s;"
        " threads %+.0f\n",
        extraSwitches, extraPooled, kExtraSwitchesGuard,
        extraSwitches <= kExtraSwitchesGuard && extraPooled <= 0 ? "met" : "NOT MET", extraThreads);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup-bench PROBE [ROUNDS [COLD_ROUNDS]]\n");
        return 2;
    }
    const char* program = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 80;
    const int coldRounds = argc > 3 ? std::atoi(argv[3]) : 20;
    if (rounds < 2 || coldRounds < 0 || coldRounds == 1) {
        std::fprintf(stderr, "startup-bench: needs at least two rounds of each kind run\n");
        return 2;
    }
    const std::optional<std::vector<std::string>> mapped = warmUp(program);
    if (!mapped) {
        return 1;
    }
    const double warmResidentMiB =
        static_cast<double>(bench::residentBytes(*mapped)) / (1024.0 * 1024.0);
    std::vector<double> unused;
    const std::optional<Columns> warm = runRounds(program, rounds, {}, unused);
    if (!warm) {
        return 1;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool offscreen = platform != nullptr && std::strcmp(platform, "offscreen") == 0;
    std::printf("start-up on %s, warm, %d rounds, medians:\n", offscreen ? "offscreen" : "X11",
                rounds);
    printMedians(*warm);
    printRatios(*warm);
    printAgainstGoals(*warm, offscreen);
    if (coldRounds == 0) {
        return 0;
    }

    std::vector<double> coldResidentMiB;
    const std::optional<Columns> cold = runRounds(program, coldRounds, *mapped, coldResidentMiB);
    if (!cold) {
        return 1;
    }
    std::printf(
        "start-up on %s, cold: before each run the %zu files the probes map dropped from the "
        "page cache (%.1f MiB of them cached when warm, %.1f MiB left after dropping, median: "
        "pages other processes map), %d rounds, medians:\n",
        offscreen ? "offscreen" : "X11", mapped->size(), warmResidentMiB, median(coldResidentMiB),
        coldRounds);
    printMedians(*cold);
    printRatios(*cold);
    return 0;
}
