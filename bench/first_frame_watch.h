// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>
#include <chrono>
#include <optional>
#include <string>

namespace bench {

// Watches a top-level widget from its show: notes when its native window is first exposed
// (mapped, on X11) and when its first painted frame has reached the display, prints both on
// standard output as nanoseconds of the monotonic clock, with the number of threads the process
// then has, then on a line of its own how the window's fonts were chosen, where it was told, and
// quits the application (unless STARTUP_PROBE_HOLD is set: then it runs on until it is ended).
class FirstFrameWatch : public QObject {
public:
    // The widget's native window must exist already.
    explicit FirstFrameWatch(QWidget& window, std::string fontsChosen = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs once the paint pass that handled the first expose, and its flush, have ended.
    void reportFrameOnDisplay();
    // Where STARTUP_PROBE_MAPS names a file, copies the process's memory map there.
    static void copyMappedFiles();

    std::string fontsChosen_;
    std::optional<std::chrono::steady_clock::time_point> exposed_;
    bool painted_ = false;
};

}  // namespace bench
