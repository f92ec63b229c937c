#pragma once

#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>

namespace dovin {

// Runs work(0, 0, half) on this thread and work(1, half, count) on a second one,
// and returns when both are done; an exception of either is thrown here. Counts too
// small to pay for a thread, or a thread that cannot be started, run both parts
// here in turn. The parts must only read what they share.
template <typename Work>
void RunInHalves(std::int64_t count, Work&& work) {
    constexpr std::int64_t kWorthAThread = 1 << 15;
    const std::int64_t half = count / 2;
    if (count < kWorthAThread) {
        work(0, std::int64_t{0}, half);
        work(1, half, count);
        return;
    }
    std::exception_ptr secondFailure;
    std::thread second;
    try {
        second = std::thread([&] {
            try {
                work(1, half, count);
            } catch (...) {
                secondFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        work(0, std::int64_t{0}, half);
        work(1, half, count);
        return;
    }
    std::exception_ptr firstFailure;
    try {
        work(0, std::int64_t{0}, half);
    } catch (...) {
        firstFailure = std::current_exception();
    }
    second.join();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (secondFailure)
        std::rethrow_exception(secondFailure);
}

}  // namespace dovin
