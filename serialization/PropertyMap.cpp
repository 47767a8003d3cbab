#include "serialization/PropertyMap.h"

#include <algorithm>
#include <array>

void* PropertyArena::Allocate(std::size_t size, std::size_t align) {
    for (;;) {
        if (m_block < m_blocks.size()) {
            const std::size_t at = (m_used + align - 1) & ~(align - 1);
            if (at + size <= kBlockBytes) {
                m_used = at + size;
                return m_blocks[m_block].get() + at;
            }
            ++m_block;
            m_used = 0;
        } else {
            m_blocks.emplace_back(new std::byte[kBlockBytes]);
        }
    }
}

bool SriPropMap::Contains(std::int32_t key) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.key == key; });
}

namespace {

// Keys order as signed integers: flipping the sign bit makes that the unsigned order.
std::uint32_t SortKey(std::int32_t key) { return static_cast<std::uint32_t>(key) ^ 0x80000000u; }

// A stable least-significant-byte radix sort: four passes at most, a pass skipped when every
// key has the same byte there. Stability keeps the first registration of a key first.
void RadixSort(std::vector<SriPropMap::Entry>& entries, std::vector<SriPropMap::Entry>& scratch) {
    std::array<std::array<std::size_t, 256>, 4> counts{};
    for (const auto& e : entries) {
        const std::uint32_t k = SortKey(e.key);
        for (int pass = 0; pass < 4; ++pass) ++counts[pass][(k >> (8 * pass)) & 0xFF];
    }
    scratch.resize(entries.size());
    for (int pass = 0; pass < 4; ++pass) {
        auto& count = counts[pass];
        if (std::find(count.begin(), count.end(), entries.size()) != count.end()) continue;
        std::size_t next = 0;
        for (auto& c : count) next += std::exchange(c, next);
        for (const auto& e : entries) scratch[count[(SortKey(e.key) >> (8 * pass)) & 0xFF]++] = e;
        entries.swap(scratch);
    }
}

}  // namespace

void SriPropMap::Sort() {
    m_cursor = 0;
    if (m_sorted) return;
    if (SameKeysAsLastSort()) {
        m_scratch.resize(m_lastOrder.size());
        for (std::size_t i = 0; i < m_lastOrder.size(); ++i) m_scratch[i] = m_entries[m_lastOrder[i]];
        for (std::uint32_t dropped : m_lastDropped) m_entries[dropped].property->~SriBase();
        m_entries.swap(m_scratch);
    } else {
        SortAfresh();
    }
    m_sorted = true;
}

bool SriPropMap::SameKeysAsLastSort() const {
    if (m_entries.size() != m_lastKeys.size()) return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key != m_lastKeys[i]) return false;
    return true;
}

void SriPropMap::SortAfresh() {
    m_lastKeys.resize(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_lastKeys[i] = m_entries[i].key;
    if (m_entries.size() < 64)
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
    else
        RadixSort(m_entries, m_scratch);
    // The first registration of a key wins; later ones are neither bound nor persisted.
    m_lastOrder.clear();
    m_lastDropped.clear();
    auto kept = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it != m_entries.begin() && it->key == (kept - 1)->key) {
            it->property->~SriBase();
            m_lastDropped.push_back(it->registered);
        } else {
            m_lastOrder.push_back(it->registered);
            *kept++ = *it;
        }
    }
    m_entries.erase(kept, m_entries.end());
}

SriBase* SriPropMap::Find(std::int32_t key) {
    // A record read back in the order it was written asks for its keys in map order.
    if (m_cursor < m_entries.size() && m_entries[m_cursor].key == key) return m_entries[m_cursor++].property;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                               [](const Entry& e, std::int32_t k) { return e.key < k; });
    if (it == m_entries.end() || it->key != key) return nullptr;
    m_cursor = static_cast<std::size_t>(it - m_entries.begin()) + 1;
    return it->property;
}

void SriPropMap::Clear() {
    for (const auto& e : m_entries) e.property->~SriBase();
    m_entries.clear();
    m_arena.Reset();
    m_cursor = 0;
    m_sorted = true;
}

MapShelf& MapShelf::OfThisThread() {
    thread_local MapShelf shelf;
    return shelf;
}

SriPropMap* MapShelf::Lend() {
    if (m_lent == m_maps.size()) m_maps.push_back(std::make_unique<SriPropMap>());
    return m_maps[m_lent++].get();
}

void MapShelf::GiveBack(SriPropMap* map) {
    map->Clear();
    --m_lent;
}
