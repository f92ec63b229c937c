#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dovin {

// Yields, in order, the positions of the bytes of a range that equal one of four
// given values. It compares 64 bytes at a time (with SSE2 where the target has it,
// which every x86-64 does) and keeps the hits of a block as a bit mask, so that a
// file of short fields costs a few instructions per field rather than a call each.
class ByteScanner {
  public:
    ByteScanner(const char* data, std::size_t size, char a, char b, char c, char d)
        : data_(data), size_(size), wanted_{a, b, c, d} {
        mask_ = size_ > 0 ? maskAt(0) : 0;
    }

    // The position of the next wanted byte, or the size of the range when none is left.
    std::size_t next() {
        while (mask_ == 0) {
            if (size_ - base_ <= kBlock)
                return size_;
            base_ += kBlock;
            mask_ = maskAt(base_);
        }
        const std::size_t at = base_ + static_cast<std::size_t>(std::countr_zero(mask_));
        mask_ &= mask_ - 1;
        return at;
    }

  private:
    static constexpr std::size_t kBlock = 64;

    std::uint64_t maskAt(std::size_t base) const {
        if (size_ - base < kBlock)
            return scalarMask(base, size_ - base);
#if defined(__SSE2__)
        const __m128i a = _mm_set1_epi8(wanted_[0]), b = _mm_set1_epi8(wanted_[1]);
        const __m128i c = _mm_set1_epi8(wanted_[2]), d = _mm_set1_epi8(wanted_[3]);
        std::uint64_t mask = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_ + base + 16 * part));
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b)),
                             _mm_or_si128(_mm_cmpeq_epi8(bytes, c), _mm_cmpeq_epi8(bytes, d)));
            mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                    << (16 * part);
        }
        return mask;
#else
        return scalarMask(base, kBlock);
#endif
    }

    std::uint64_t scalarMask(std::size_t base, std::size_t count) const {
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char ch = data_[base + i];
            if (ch == wanted_[0] || ch == wanted_[1] || ch == wanted_[2] || ch == wanted_[3])
                mask |= std::uint64_t{1} << i;
        }
        return mask;
    }

    const char* data_;
    std::size_t size_;
    char wanted_[4];
    std::size_t base_ = 0;
    std::uint64_t mask_ = 0;
};

}  // namespace dovin
