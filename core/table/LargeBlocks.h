#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace dovin {

// Memory for the big arrays of a million-race file: the file's bytes, the cell
// array, the row spans. Blocks of 1 MiB and more are mapped on their own and
// backed by transparent huge pages where the kernel offers them; with 4 KiB pages
// such a load spends more time in page faults than in its own work.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);

// Asks for the whole huge pages inside [begin, begin + bytes) of memory allocated
// elsewhere, before it is first written.
void AdviseHugePages(void* begin, std::size_t bytes);

// A block of `bytes` bytes from AllocateLarge, freed when its last owner goes.
std::shared_ptr<char[]> SharedLargeBlock(std::size_t bytes);

template <typename T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() noexcept = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector of a million values: on huge pages, filled without a fault every 4 KiB.
template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace dovin
