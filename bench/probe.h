#pragma once

// What the helper programs of bench_startup print when they reach the frame
// they wait for: the moment on the monotonic clock (the one the bench read
// just before starting them), the CPU time of all threads so far and the
// peak resident set so far.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Probe {

inline long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Unlike the moment, hardly disturbed by other work on a shared machine.
inline long long cpuNs()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1000000000LL + cpu.tv_nsec;
}

// VmHWM from /proc/self/status, in KiB; -1 when it cannot be read.
inline long peakKib()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kib;
}

// Ends the process right away: tearing the window down is no part of what
// the bench measures, and it would only make the runs longer.
[[noreturn]] inline void reportAndExit()
{
    const long long frame = nowNs();
    std::printf("frame_ns=%lld cpu_ns=%lld hwm_kib=%ld\n", frame, cpuNs(), peakKib());
    std::fflush(stdout);
    std::_Exit(0);
}

[[noreturn]] inline void failAndExit(const char *reason)
{
    std::fprintf(stderr, "%s\n", reason);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace Probe
