/*
 * Holds what the fuzz targets share for checking properties. FUZZ_CHECK prints the broken
 * condition with its file and line to stderr and then aborts the process, so the run stops on that
 * input. IsFixedPointText tests whether a text has the fixed-point shape.
 */
#pragma once

// What every fuzz target checks beyond surviving: a broken property aborts the run.
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The do-while(0) makes the macro a single statement, so it stays correct after an if with no
// braces that is followed by an else.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

namespace dovin::fuzz {

// "-?[0-9]+,[0-9]+", the only shape a fixed-point text may have.
inline bool IsFixedPointText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    // This rejects ",5" and "-,5" for lacking digits, and "12" for lacking a comma.
    if (digits == 0 || i >= text.size() || text[i] != ',')
        return false;
    ++i;
    std::size_t decimals = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++decimals;
    // At least one decimal and nothing after the digits: "1,5" passes, while "1," and "1,5x" fail.
    return decimals > 0 && i == text.size();
}

}  // namespace dovin::fuzz
