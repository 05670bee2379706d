// Measures, in one run, the time from process start to the first window
// painted and the peak memory, for the program and for a minimal Qt Widgets
// program, alternating the two. Run it under an X server:
//   xvfb-run -s "-screen 0 1280x1024x24" build/tools/benchmark/zv_benchmark [runs]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Declared so posix_spawn can hand this process's environment to each probe.
extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Spawns the probe with its stdout on a pipe and reads the pipe to end of file. It then reaps the
// probe with wait4 to get its resource usage and parses "painted <ns>" from the output. It returns
// false if the pipe, the spawn or the parse fails.
bool runOnce(const char* program, Sample& sample) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The probe's stdout becomes the pipe's write end, and the probe closes its copy of the read
    // end.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    // Taken just before the spawn; the probe prints the same monotonic clock, so the difference
    // spans process start to first paint.
    const long long started = monotonicNs();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read would never see end of file after the probe
    // exits.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long painted = 0;
    if (std::sscanf(text.c_str(), "painted %lld", &painted) != 1)
        return false;
    sample.ms = (painted - started) / 1e6;
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MiB.
    sample.peakMiB = usage.ru_maxrss / 1024.0;
    return true;
}

// An even count averages the middle pair: {1,2,3,4} gives m=2 and (2+3)/2=2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "needs an X server: xvfb-run -s \"-screen 0 1280x1024x24\" %s\n",
                     argv[0]);
        return 2;
    }
    // Defaults to 21 runs; a non-numeric or non-positive argument makes atoi give 0 or less, which
    // max raises to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> programMs, programMiB, minimalMs, minimalMiB, ratios;
    for (int i = 0; i < runs; ++i) {
        Sample p, m;
        if (!runOnce(START_PROBE, p) || !runOnce(MINIMAL_PROBE, m)) {
            std::fprintf(stderr, "a probe failed to report its first paint\n");
            return 1;
        }
        programMs.push_back(p.ms);
        programMiB.push_back(p.peakMiB);
        minimalMs.push_back(m.ms);
        minimalMiB.push_back(m.peakMiB);
        // Each ratio pairs the two samples taken back to back in the same iteration.
        ratios.push_back(p.ms / m.ms);
    }
    std::printf("runs: %d (alternating)\n", runs);
    std::printf("start window painted:  median %.1f ms, peak memory %.1f MiB\n", median(programMs),
                median(programMiB));
    std::printf("minimal Qt window:     median %.1f ms, peak memory %.1f MiB\n", median(minimalMs),
                median(minimalMiB));
    std::printf("time ratio (median of per-run ratios): %.2f\n", median(ratios));
    std::printf("memory ratio (medians): %.2f\n", median(programMiB) / median(minimalMiB));
    return 0;
}
