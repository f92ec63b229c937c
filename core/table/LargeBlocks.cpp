/*
 * Hands out memory for large blocks. Blocks under 1 MiB come from malloc. Larger ones come from an
 * anonymous mapping that is trimmed to start on a 2 MiB boundary, rounded up to whole 2 MiB pages
 * and advised for huge pages. FreeLarge chooses free or munmap from the size alone, so it must get
 * the same byte count the block was allocated with, and SharedLargeBlock binds that count into its
 * deleter.
 */
#include "LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace dovin {

namespace {

constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// A mapping of `bytes` bytes that starts on a huge-page boundary, or nullptr.
void* MapAligned(std::size_t bytes) {
    // One extra huge page of room guarantees an aligned start inside the mapping. For example, 4
    // MiB mapped at 3 MiB gives padded 6 MiB, aligned 4 MiB, a 1 MiB head and a 1 MiB tail, and
    // both are unmapped.
    const std::size_t padded = bytes + kHugePage;
    void* raw = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    const std::size_t head = aligned - start;
    const std::size_t tail = padded - head - bytes;
    if (head > 0)
        ::munmap(raw, head);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    AdviseHugePages(reinterpret_cast<void*>(aligned), bytes);
    return reinterpret_cast<void*>(aligned);
}

// Whole huge pages: a block's last part would otherwise fall back to small pages,
// each with a fault of its own.
std::size_t WholePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kMappedFrom) {
        void* block = std::malloc(bytes == 0 ? 1 : bytes);
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }
    // WholePages adds less than one huge page and MapAligned adds one more, so this bound keeps
    // both sums from wrapping.
    if (bytes > static_cast<std::size_t>(-1) - 2 * kHugePage)
        throw std::bad_alloc();
    void* block = MapAligned(WholePages(bytes));
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    if (block == nullptr)
        return;
    if (bytes < kMappedFrom)
        std::free(block);
    else
        ::munmap(block, WholePages(bytes));
}

void AdviseHugePages(void* begin, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    // The start is rounded up and the end rounded down. A begin of 1 MiB with 4 MiB gives [2 MiB,
    // 4 MiB), one page, and a range holding no whole page gets no advice.
    const std::uintptr_t first = (from + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = (from + bytes) / kHugePage * kHugePage;
    if (begin != nullptr && first < last)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

std::shared_ptr<char[]> SharedLargeBlock(std::size_t bytes) {
    char* block = static_cast<char*>(AllocateLarge(bytes));
    return std::shared_ptr<char[]>(block, [bytes](char* b) { FreeLarge(b, bytes); });
}

}  // namespace dovin
