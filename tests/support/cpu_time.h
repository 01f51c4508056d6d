// How long work takes on the processor, for tests that bound the cost of hostile input.
#pragma once

#include <time.h>

#include <chrono>

/// How many times slower the sanitizers make the code that these tests time. Under them a bound on
/// processor time holds the work to the same figure as in a plain build, so that one bound serves
/// both and a plain build's margin is not spent on instrumentation.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerSlowdown = 10;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

/// The processor time that the calling thread spends on `work`, divided by `kSanitizerSlowdown`.
/// Unlike the wall clock, it does not grow while other programs or threads hold the processor. It
/// still grows on a slower processor, and while other tests share its caches and memory: the same
/// work has been seen to take twice as long from one run to the next, and more on a build server.
/// So set a bound at five times or more what the work takes when its test runs alone, and below
/// what the work would cost without the limit that the test is for; where the two are close, let
/// a bound on memory or on the refusal make the difference.
[[nodiscard]] std::chrono::nanoseconds CpuTimeOf(const auto& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return (now() - start) / kSanitizerSlowdown;
}
