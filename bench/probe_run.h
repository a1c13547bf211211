// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace bench {

// One start-up probe run as a whole process, timed from just before it is started.
struct ProbeRun {
    double mapMs = 0;          // until its window was first exposed
    double frameMs = 0;        // until its first frame was on the display
    double peakMiB = 0;        // peak resident memory
    long threads = 0;          // at the first frame
    long pooledThreads = 0;    // of those, Qt's pool threads
    long contextSwitches = 0;  // voluntary and involuntary, over the whole process
    // How the quiz's fonts were chosen ("own", or why every font was given); empty for a probe
    // that does not choose them.
    std::string fontsChosen;
};

// Runs the probe program with the name of the probe to show; nothing when it failed or reported
// no times.
[[nodiscard]] std::optional<ProbeRun> runProbe(const char* program, const char* probe);

}  // namespace bench
