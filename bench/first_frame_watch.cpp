// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/first_frame_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#ifdef VEDOZNAY_BENCH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

long long nanoseconds(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Returns once the X server has handled every request sent so far, the flushed frame among
// them. Elsewhere (offscreen) the flush itself put the frame in place.
void waitForDisplay() {
#ifdef VEDOZNAY_BENCH_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr) {
        return;
    }
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

struct Threads {
    long all = 0;
    // Qt's pool threads, which its raster engine starts for large fills.
    long pooled = 0;
};

// The process's threads now, known by the names Qt gives them.
Threads threadsNow() {
    Threads threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        ++threads.all;
        threads.pooled += name == "Thread (pooled)" ? 1 : 0;
    }
    return threads;
}

}  // namespace

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::string fontsChosen)
    : fontsChosen_(std::move(fontsChosen)) {
    window.installEventFilter(this);
    window.windowHandle()->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && !exposed_ &&
        static_cast<QWindow*>(watched)->isExposed()) {
        exposed_ = Clock::now();
    } else if (event->type() == QEvent::Paint && exposed_ && !painted_) {
        // The paint pass flushes the frame before it returns to the event loop.
        painted_ = true;
        QMetaObject::invokeMethod(this, &FirstFrameWatch::reportFrameOnDisplay,
                                  Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::reportFrameOnDisplay() {
    waitForDisplay();
    const Clock::time_point onDisplay = Clock::now();
    const Threads threads = threadsNow();
    std::printf("%lld %lld %ld %ld\n%s\n", nanoseconds(*exposed_), nanoseconds(onDisplay),
                threads.all, threads.pooled, fontsChosen_.c_str());
    std::fflush(stdout);
    copyMappedFiles();
    // The terminal-server bench keeps each copy running beside the others while it reads their
    // memory, and ends them itself.
    if (std::getenv("STARTUP_PROBE_HOLD") == nullptr) {
        QCoreApplication::quit();
    }
}

void FirstFrameWatch::copyMappedFiles() {
    // The bench's cold rounds evict from the page cache what a probe has mapped by now.
    const char* copy = std::getenv("STARTUP_PROBE_MAPS");
    if (copy != nullptr) {
        // Read, not copied by size: the kernel gives /proc files a size of 0.
        std::ofstream(copy) << std::ifstream("/proc/self/maps").rdbuf();
    }
}

}  // namespace bench
