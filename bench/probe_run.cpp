// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/probe_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, long long nanoseconds) {
    const Clock::time_point end{std::chrono::nanoseconds(nanoseconds)};
    return std::chrono::duration<double, std::milli>(end - start).count();
}

std::string readAll(int fd) {
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

std::optional<ProbeRun> runProbe(const char* program, const char* probe) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return std::nullopt;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // The probes' own chatter would only interleave with the report.
        if (std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(126);
        }
        execl(program, program, probe, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::string report = child > 0 ? readAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    long long mapped = 0;
    long long framed = 0;
    long threads = 0;
    long pooled = 0;
    if (std::sscanf(report.c_str(), "%lld %lld %ld %ld", &mapped, &framed, &threads, &pooled) !=
        4) {
        return std::nullopt;
    }
    const std::size_t lineEnd = report.find('\n');
    std::string fontsChosen =
        lineEnd == std::string::npos ? std::string() : report.substr(lineEnd + 1);
    while (!fontsChosen.empty() && fontsChosen.back() == '\n') {
        fontsChosen.pop_back();
    }
    return ProbeRun{millisecondsSince(start, mapped),
                    millisecondsSince(start, framed),
                    static_cast<double>(usage.ru_maxrss) / 1024.0,
                    threads,
                    pooled,
                    usage.ru_nvcsw + usage.ru_nivcsw,
                    std::move(fontsChosen)};
}

}  // namespace bench
