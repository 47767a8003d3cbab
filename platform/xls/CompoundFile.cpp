#include "platform/xls/CompoundFile.h"

#include <algorithm>
#include <optional>

namespace {

using Sectors = std::vector<std::uint32_t>;

constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::uint32_t kLargestSector = 0xFFFFFFFA;
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kTableInHeader = 109;  // sector-table sectors listed in the header itself
constexpr std::size_t kEntryBytes = 128;
constexpr std::size_t kMiniSectorBytes = 64;
constexpr std::uint8_t kStreamEntry = 2, kRootEntry = 5;

std::uint16_t Get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
std::uint32_t Get32(const std::uint8_t* at) {
    return Get16(at) | static_cast<std::uint32_t>(Get16(at + 2)) << 16;
}
std::uint64_t Get64(const std::uint8_t* at) {
    return Get32(at) | static_cast<std::uint64_t>(Get32(at + 4)) << 32;
}

bool SameName(const std::uint8_t* entry, std::wstring_view name) {
    const std::size_t nameBytes = Get16(entry + 64);
    if (nameBytes != (name.size() + 1) * 2 || nameBytes > 64) return false;
    auto upper = [](unsigned c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper(Get16(entry + 2 * i)) != upper(static_cast<unsigned>(name[i]))) return false;
    return true;
}

class Container {
public:
    Container(std::uint64_t fileSize, const CompoundReadAt& readAt)
        : m_fileSize(fileSize), m_readAt(readAt) {}

    bool Open();
    bool ReadStream(std::wstring_view name, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);

private:
    // The sectors of the chain from `first` to its end. Nothing when it names a sector at or past
    // `count`, or comes back to one it has passed: so the walk takes at most `count` steps.
    static std::optional<Sectors> Chain(const Sectors& table, std::uint32_t first, std::size_t count);
    // The first `size` bytes of the sectors, in their order; each run of neighbours is one read.
    bool ReadSectors(const Sectors& sectors, std::size_t size, std::uint8_t* into) const;
    bool ReadBytes(std::uint64_t offset, std::size_t size, std::uint8_t* into) const;
    // A table of sector numbers held in the given sectors.
    bool ReadTable(const Sectors& sectors, Sectors& table) const;
    std::uint64_t SectorOffset(std::uint32_t sector) const { return (std::uint64_t{sector} + 1) << m_shift; }
    std::uint64_t StreamSize(const std::uint8_t* entry) const {
        // Files of 512-byte sectors keep only 32 bits of a size; the rest may hold anything.
        const std::uint64_t size = Get64(entry + 120);
        return m_shift == 9 ? size & 0xFFFFFFFFu : size;
    }

    std::uint64_t m_fileSize;
    const CompoundReadAt& m_readAt;
    std::uint8_t m_header[kHeaderBytes] = {};
    unsigned m_shift = 0;
    std::size_t m_sectorBytes = 0;
    std::size_t m_sectorCount = 0;  // sectors that begin inside the file
    Sectors m_table;
};

bool Container::ReadBytes(std::uint64_t offset, std::size_t size, std::uint8_t* into) const {
    // A last sector cut short by the end of the file reads as zero bytes there.
    const std::size_t there =
        offset >= m_fileSize ? 0
                             : static_cast<std::size_t>((std::min)(std::uint64_t{size}, m_fileSize - offset));
    std::fill(into + there, into + size, std::uint8_t{0});
    return there == 0 || m_readAt(offset, {into, there});
}

bool Container::Open() {
    if (m_fileSize < kHeaderBytes || !m_readAt(0, m_header)) return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), m_header) ||
        Get16(m_header + 28) != 0xFFFE || Get16(m_header + 32) != 6)
        return false;
    m_shift = Get16(m_header + 30);
    if (m_shift != 9 && m_shift != 12) return false;
    m_sectorBytes = std::size_t{1} << m_shift;
    if (m_fileSize <= m_sectorBytes) return false;
    m_sectorCount = static_cast<std::size_t>(
        (std::min)((m_fileSize - 1) / m_sectorBytes, std::uint64_t{kLargestSector} + 1));

    // The sectors of the sector table: first those in the header, then those listed in a chain
    // of its own, whose last entry in each sector names the next.
    const std::uint32_t tableSectors = Get32(m_header + 44);
    if (tableSectors == 0 || tableSectors > m_sectorCount) return false;
    Sectors tableAt;
    for (std::size_t i = 0; i < (std::min)(std::size_t{tableSectors}, kTableInHeader); ++i)
        tableAt.push_back(Get32(m_header + 76 + 4 * i));
    const std::size_t perSector = m_sectorBytes / 4;
    std::vector<std::uint8_t> listing(m_sectorBytes);
    std::vector<bool> passed(m_sectorCount);
    for (std::uint32_t next = Get32(m_header + 68); tableAt.size() < tableSectors;) {
        if (next >= m_sectorCount || passed[next]) return false;
        passed[next] = true;
        if (!ReadBytes(SectorOffset(next), m_sectorBytes, listing.data())) return false;
        for (std::size_t i = 0; i + 1 < perSector && tableAt.size() < tableSectors; ++i)
            tableAt.push_back(Get32(&listing[4 * i]));
        next = Get32(&listing[m_sectorBytes - 4]);
    }
    return ReadTable(tableAt, m_table);
}

bool Container::ReadTable(const Sectors& sectors, Sectors& table) const {
    std::vector<std::uint8_t> bytes(m_sectorBytes);
    table.reserve(sectors.size() * (m_sectorBytes / 4));
    for (std::uint32_t sector : sectors) {
        if (sector >= m_sectorCount || !ReadBytes(SectorOffset(sector), m_sectorBytes, bytes.data()))
            return false;
        for (std::size_t at = 0; at < m_sectorBytes; at += 4) table.push_back(Get32(&bytes[at]));
    }
    return true;
}

std::optional<Sectors> Container::Chain(const Sectors& table, std::uint32_t first, std::size_t count) {
    count = (std::min)(count, table.size());
    Sectors chain;
    std::vector<bool> passed(count);
    for (std::uint32_t sector = first; sector != kEndOfChain; sector = table[sector]) {
        if (sector >= count || passed[sector]) return std::nullopt;
        passed[sector] = true;
        chain.push_back(sector);
    }
    return chain;
}

bool Container::ReadSectors(const Sectors& sectors, std::size_t size, std::uint8_t* into) const {
    std::size_t done = 0;
    for (std::size_t i = 0; done < size;) {
        std::size_t run = 1;
        while (i + run < sectors.size() && sectors[i + run] == sectors[i] + run) ++run;
        const std::size_t part = (std::min)(size - done, run * m_sectorBytes);
        if (!ReadBytes(SectorOffset(sectors[i]), part, into + done)) return false;
        done += part;
        i += run;
    }
    return true;
}

bool Container::ReadStream(std::wstring_view name, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    const std::optional<Sectors> directoryAt = Chain(m_table, Get32(m_header + 48), m_sectorCount);
    if (!directoryAt || directoryAt->empty()) return false;
    std::vector<std::uint8_t> directory(directoryAt->size() * m_sectorBytes);
    if (!ReadSectors(*directoryAt, directory.size(), directory.data())) return false;
    const std::size_t entries = directory.size() / kEntryBytes;
    const std::uint8_t* root = directory.data();
    if (root[66] != kRootEntry) return false;

    // The root's children form a tree through their left and right links; each entry is visited
    // once, however the links are set.
    const std::uint8_t* found = nullptr;
    std::vector<bool> seen(entries);
    std::vector<std::uint32_t> pending{Get32(root + 76)};
    while (!pending.empty() && found == nullptr) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoEntry) continue;
        if (id >= entries || seen[id]) return false;
        seen[id] = true;
        const std::uint8_t* entry = &directory[id * kEntryBytes];
        if (entry[66] == kStreamEntry && SameName(entry, name)) found = entry;
        pending.push_back(Get32(entry + 68));
        pending.push_back(Get32(entry + 72));
    }
    if (found == nullptr) return false;

    const std::uint64_t size = StreamSize(found);
    if (size > maxBytes) return false;
    const std::uint32_t first = Get32(found + 116);
    if (size == 0) {
        bytes.clear();
        return true;
    }
    if (size >= Get32(m_header + 56)) {
        const std::optional<Sectors> chain = Chain(m_table, first, m_sectorCount);
        if (!chain || chain->size() < (size + m_sectorBytes - 1) / m_sectorBytes) return false;
        bytes.resize(static_cast<std::size_t>(size));
        return ReadSectors(*chain, bytes.size(), bytes.data());
    }

    // A small stream lies in 64-byte pieces of the mini stream, which is the root's own data,
    // chained by the mini table.
    const std::optional<Sectors> miniStream = Chain(m_table, Get32(root + 116), m_sectorCount);
    const std::optional<Sectors> miniTableAt = Chain(m_table, Get32(m_header + 60), m_sectorCount);
    if (!miniStream || !miniTableAt || StreamSize(root) > miniStream->size() * m_sectorBytes) return false;
    Sectors miniTable;
    if (!ReadTable(*miniTableAt, miniTable)) return false;
    const std::size_t miniCount = static_cast<std::size_t>(StreamSize(root) / kMiniSectorBytes);
    const std::optional<Sectors> chain = Chain(miniTable, first, miniCount);
    if (!chain || chain->size() < (size + kMiniSectorBytes - 1) / kMiniSectorBytes) return false;
    bytes.resize(static_cast<std::size_t>(size));
    for (std::size_t i = 0, done = 0; done < bytes.size(); ++i) {
        const std::size_t at = (*chain)[i] * kMiniSectorBytes;
        const std::size_t part = (std::min)(bytes.size() - done, kMiniSectorBytes);
        const std::uint64_t offset = SectorOffset((*miniStream)[at / m_sectorBytes]) + at % m_sectorBytes;
        if (!ReadBytes(offset, part, bytes.data() + done)) return false;
        done += part;
    }
    return true;
}

}  // namespace

bool ReadCompoundStream(std::uint64_t fileSize, const CompoundReadAt& readAt, std::wstring_view name,
                        std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
    Container container(fileSize, readAt);
    return container.Open() && container.ReadStream(name, maxBytes, bytes);
}
