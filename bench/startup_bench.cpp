// Start-up benchmark: runs the quiz probe and the baseline probe as whole processes, in turns,
// and compares their median wall time and peak resident memory.
// Usage: startup-bench PROBE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    long peakKiB = 0;
};

bool runOnce(const char* probe, const char* variant, Sample& sample) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The probes' own chatter would only interleave with the report.
        freopen("/dev/null", "w", stderr);
        execl(probe, probe, variant, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    sample.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sample.peakKiB = usage.ru_maxrss;
    return true;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup-bench PROBE [RUNS]\n");
        return 2;
    }
    const char* probe = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 40;
    std::vector<double> quizTimes;
    std::vector<double> baseTimes;
    std::vector<long> quizPeaks;
    std::vector<long> basePeaks;
    // One of each first, untimed, so that both start from warm caches.
    Sample sample;
    if (!runOnce(probe, "quiz", sample) || !runOnce(probe, "baseline", sample)) {
        std::fprintf(stderr, "startup-bench: a probe failed to run\n");
        return 1;
    }
    for (int run = 0; run < runs; ++run) {
        for (const bool quiz : {run % 2 == 0, run % 2 != 0}) {
            if (!runOnce(probe, quiz ? "quiz" : "baseline", sample)) {
                std::fprintf(stderr, "startup-bench: a probe failed to run\n");
                return 1;
            }
            (quiz ? quizTimes : baseTimes).push_back(sample.milliseconds);
            (quiz ? quizPeaks : basePeaks).push_back(sample.peakKiB);
        }
    }
    const double quizTime = median(quizTimes);
    const double baseTime = median(baseTimes);
    const long quizPeak = median(quizPeaks);
    const long basePeak = median(basePeaks);
    const double ratio = quizTime / baseTime;
    const double extraMiB = static_cast<double>(quizPeak - basePeak) / 1024.0;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up on %s, median of %d runs each:\n", platform != nullptr ? platform : "xcb",
                runs);
    std::printf("  baseline  %7.1f ms  %7.1f MiB peak\n", baseTime,
                static_cast<double>(basePeak) / 1024.0);
    std::printf("  quiz      %7.1f ms  %7.1f MiB peak\n", quizTime,
                static_cast<double>(quizPeak) / 1024.0);
    std::printf("  ratio     %7.3f x (goal <= 1.10)   extra %+.2f MiB (goal <= 3)   %s\n", ratio,
                extraMiB, ratio <= 1.10 && extraMiB <= 3.0 ? "met" : "NOT MET");
    return 0;
}
