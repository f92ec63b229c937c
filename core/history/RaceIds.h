#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "LargeBlocks.h"

namespace dovin {

// The race IDs of the inputs, each with the line kept for it: an open-addressing table
// sized once, so that the history's million IDs are looked up without an allocation each.
class RaceIds {
  public:
    struct Entry {
        std::string_view id;
        std::string_view kept;  // the line that stays for the ID
        bool known = false;     // in the history or added already
    };

    explicit RaceIds(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        slots_.assign(capacity, 0);
        entries_.reserve(expected);
    }

    // The ID's entry, added unknown when it was not there.
    Entry& at(std::string_view id) {
        const std::uint64_t hash = std::hash<std::string_view>{}(id);
        std::uint64_t& slot = probe(id, hash);
        if (slot == 0) {
            entries_.push_back({id, {}, false});
            slot = (hash & kTagMask) | entries_.size();
        }
        return entries_[(slot & ~kTagMask) - 1];
    }

    // Calls visit(race, entry) for each of `races` whose `id` is in the table, in order.
    // The slots of the IDs some races ahead are fetched meanwhile: a million lookups in a
    // table larger than the cache would otherwise wait for memory one after another.
    template <typename Races, typename Visit>
    void findEach(const Races& races, Visit&& visit) {
        constexpr std::size_t kAhead = 16;
        std::uint64_t hashes[kAhead];
        const std::size_t count = races.size();
        const auto fetch = [&](std::size_t i) {
            hashes[i % kAhead] = std::hash<std::string_view>{}(races[i].id);
            __builtin_prefetch(&slots_[static_cast<std::size_t>(hashes[i % kAhead]) & (slots_.size() - 1)]);
        };
        for (std::size_t i = 0; i < count && i < kAhead; ++i)
            fetch(i);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t hash = hashes[i % kAhead];
            if (i + kAhead < count)
                fetch(i + kAhead);
            if (Entry* entry = find(races[i].id, hash); entry != nullptr)
                visit(races[i], *entry);
        }
    }

  private:
    // The ID's entry, or null.
    Entry* find(std::string_view id, std::uint64_t hash) {
        const std::uint64_t slot = probe(id, hash);
        return slot == 0 ? nullptr : &entries_[(slot & ~kTagMask) - 1];
    }

    // A slot holds the hash's high 32 bits and the entry's index + 1; 0 is free.
    static constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000u;

    std::uint64_t& probe(std::string_view id, std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            std::uint64_t& slot = slots_[at];
            if (slot == 0 || ((slot & kTagMask) == (hash & kTagMask) && entries_[(slot & ~kTagMask) - 1].id == id))
                return slot;
        }
    }

    std::vector<std::uint64_t, LargeAllocator<std::uint64_t>> slots_;
    std::vector<Entry> entries_;
};

}  // namespace dovin
