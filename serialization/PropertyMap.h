// The fields that one record has registered, by key, while one Save or Read runs on it.
//
// A flat vector, sorted by signed key when it is walked; the property objects are built in an
// arena. A record does not keep a map between calls: it borrows one from its thread's
// MapShelf, one map for each depth of nesting, and gives it back emptied. The shelf keeps the
// maps' storage, so the records that follow (the next pen of a table, the next element of a
// list) allocate nothing and find their keys' order where the last one left it. One thread at
// a time.
#pragma once

#include "serialization/SriBase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

// Memory handed out in order from blocks that are kept between uses.
class PropertyArena {
public:
    void* Allocate(std::size_t size, std::size_t align);
    // Every object built in the arena must have been destroyed.
    void Reset() { m_block = m_used = 0; }

    static constexpr std::size_t kBlockBytes = 16 * 1024;

private:
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::size_t m_block = 0;
    std::size_t m_used = 0;
};

class SriPropMap {
public:
    struct Entry {
        std::int32_t key;
        std::uint32_t registered;  // its place in the order of registration
        SriBase* property;
    };

    SriPropMap() = default;
    SriPropMap(const SriPropMap&) = delete;
    SriPropMap& operator=(const SriPropMap&) = delete;
    ~SriPropMap() { Clear(); }

    // Files a new property under `key`. Duplicates are sorted out by Sort, the first one
    // filed winning; until then Contains answers as if they were already gone.
    template <class Property, class... Args>
    void Emplace(std::int32_t key, Args&&... args) {
        static_assert(sizeof(Property) <= PropertyArena::kBlockBytes);
        static_assert(alignof(Property) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (m_entries.size() == m_entries.capacity())
            m_entries.reserve((std::max)(std::size_t{16}, 2 * m_entries.size()));
        void* slot = m_arena.Allocate(sizeof(Property), alignof(Property));
        const auto registered = static_cast<std::uint32_t>(m_entries.size());
        m_entries.push_back({key, registered, new (slot) Property(std::forward<Args>(args)...)});
        m_sorted = false;
    }

    bool Contains(std::int32_t key) const;
    bool Empty() const { return m_entries.empty(); }

    // Orders the entries by signed key and drops the later of two with the same key. A record
    // registers the same keys in the same order every time, so the order found last time is
    // tried first.
    void Sort();
    // The entries in key order; call Sort first.
    std::span<const Entry> Entries() const { return m_entries; }
    // The property under `key`, or null; call Sort first. Fastest when asked in key order.
    SriBase* Find(std::int32_t key);

    // Destroys every property and empties the map, keeping its storage.
    void Clear();

private:
    bool SameKeysAsLastSort() const;
    void SortAfresh();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_scratch;  // the radix sort's second buffer
    // What the last fresh sort saw and found: the keys in registration order, the places of
    // the kept entries in key order, and the places of the duplicates.
    std::vector<std::int32_t> m_lastKeys;
    std::vector<std::uint32_t> m_lastOrder;
    std::vector<std::uint32_t> m_lastDropped;
    PropertyArena m_arena;
    std::size_t m_cursor = 0;
    bool m_sorted = true;
};

// The maps of the Save and Read calls that run on this thread, one for each depth of nesting:
// what an outer call needs follows the depth of its records, not their number. Calls nest
// strictly, so maps are lent and given back in stack order.
class MapShelf {
public:
    static MapShelf& OfThisThread();
    SriPropMap* Lend();
    // Empties the map, which must be the one lent last, and takes it back.
    void GiveBack(SriPropMap* map);

private:
    std::vector<std::unique_ptr<SriPropMap>> m_maps;
    std::size_t m_lent = 0;
};
