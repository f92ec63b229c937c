#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

namespace dovin {

// Whether work may be shared with a second thread: DOVIN_THREADS=1 keeps every step on
// one thread (read once, at the first use), so the two can be measured against each other.
inline bool SecondThreadAllowed() {
    static const bool allowed = [] {
        const char* threads = std::getenv("DOVIN_THREADS");
        return threads == nullptr || std::strcmp(threads, "1") != 0;
    }();
    return allowed;
}

// Runs first() on this thread and second() on another one at the same time, and
// returns when both are done; an exception of either is thrown here. When no thread
// can be started, both run here in turn. The two must not write what they share.
template <typename First, typename Second>
void RunBoth(First&& first, Second&& second) {
    std::exception_ptr secondFailure;
    std::thread other;
    try {
        other = std::thread([&] {
            try {
                second();
            } catch (...) {
                secondFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        first();
        second();
        return;
    }
    std::exception_ptr firstFailure;
    try {
        first();
    } catch (...) {
        firstFailure = std::current_exception();
    }
    other.join();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (secondFailure)
        std::rethrow_exception(secondFailure);
}

// Runs work(0, 0, half) and work(1, half, count) with RunBoth; counts too small to pay
// for a thread run both parts here in turn.
template <typename Work>
void RunInHalves(std::int64_t count, Work&& work) {
    constexpr std::int64_t kWorthAThread = 1 << 15;
    const std::int64_t half = count / 2;
    if (!SecondThreadAllowed()) {
        work(0, std::int64_t{0}, count);
        work(1, count, count);
        return;
    }
    if (count < kWorthAThread) {
        work(0, std::int64_t{0}, half);
        work(1, half, count);
        return;
    }
    RunBoth([&] { work(0, std::int64_t{0}, half); }, [&] { work(1, half, count); });
}

}  // namespace dovin
