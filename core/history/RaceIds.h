#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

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

    // Adds the ID of each of `races`, idOf(race), unknown when it was not there, and
    // appends the index of its entry to `indices`.
    template <typename Races, typename IdOf>
    void addEach(const Races& races, IdOf idOf, LargeVector<std::uint32_t>& indices) {
        hashedAhead(races, idOf, [&](std::size_t i, std::uint64_t hash) {
            const std::string_view id = idOf(races[i]);
            std::uint64_t& slot = probe(id, hash);
            if (slot == 0) {
                entries_.push_back({id, {}, false});
                slot = (hash & kTagMask) | entries_.size();
            }
            indices.push_back(static_cast<std::uint32_t>((slot & ~kTagMask) - 1));
        });
    }

    // Calls visit(race, entry) for each of `races` whose `id` is in the table, in order.
    template <typename Races, typename Visit>
    void findEach(const Races& races, Visit&& visit) {
        const auto idOf = [](const auto& race) { return race.id; };
        hashedAhead(races, idOf, [&](std::size_t i, std::uint64_t hash) {
            if (const std::uint64_t slot = probe(races[i].id, hash); slot != 0)
                visit(races[i], entries_[(slot & ~kTagMask) - 1]);
        });
    }

    Entry& entry(std::uint32_t index) { return entries_[index]; }

  private:
    // A slot holds the hash's high 32 bits and the entry's index + 1; 0 is free.
    static constexpr std::uint64_t kTagMask = 0xFFFFFFFF00000000u;

    // Calls step(i, hash of the ID) for each of `races` in order. The slots of the IDs some
    // races ahead are fetched meanwhile: lookups in a table larger than the cache would
    // otherwise wait for memory one after another.
    template <typename Races, typename IdOf, typename Step>
    void hashedAhead(const Races& races, IdOf idOf, Step step) {
        constexpr std::size_t kAhead = 16;
        std::uint64_t hashes[kAhead];
        const std::size_t count = races.size();
        const auto fetch = [&](std::size_t i) {
            const std::uint64_t hash = std::hash<std::string_view>{}(idOf(races[i]));
            hashes[i % kAhead] = hash;
            __builtin_prefetch(&slots_[static_cast<std::size_t>(hash) & (slots_.size() - 1)]);
        };
        for (std::size_t i = 0; i < count && i < kAhead; ++i)
            fetch(i);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t hash = hashes[i % kAhead];
            if (i + kAhead < count)
                fetch(i + kAhead);
            step(i, hash);
        }
    }

    std::uint64_t& probe(std::string_view id, std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            std::uint64_t& slot = slots_[at];
            if (slot == 0 ||
                ((slot & kTagMask) == (hash & kTagMask) && entries_[(slot & ~kTagMask) - 1].id == id))
                return slot;
        }
    }

    LargeVector<std::uint64_t> slots_;
    LargeVector<Entry> entries_;
};

}  // namespace dovin
