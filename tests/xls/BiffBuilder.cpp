/*
 * Builds BIFF workbook streams from small byte strings and packs them into compound files. The
 * number helpers feed Record, Record feeds the BOF, BOUNDSHEET and EOF records, and Stream joins
 * these with the caller's records and works out where each sheet begins. The finished stream goes
 * either to WriteCompound, which lets Windows build the file, or to CompoundBytes, which lays out
 * the container itself. Contents are not checked, so a test can pass in broken records.
 */
#include "xls/BiffBuilder.h"

#include <objbase.h>

#include <cstring>

#include "platform/win/UniqueHandle.h"

namespace biffbuild {

std::string U8(unsigned value) { return std::string(1, static_cast<char>(value & 0xFF)); }
// Low byte first, and higher bits are dropped: 0x0809 becomes 09 08.
std::string U16(unsigned value) { return U8(value) + U8(value >> 8); }
std::string U32(std::uint32_t value) { return U16(value & 0xFFFF) + U16(value >> 16); }
std::string F64(double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}
std::string Narrow(std::string_view text) { return std::string(text); }
std::string Wide(std::wstring_view text) {
    std::string bytes;
    for (wchar_t c : text) bytes += U16(static_cast<unsigned>(c));
    return bytes;
}

// The length field has 16 bits and long data is not split, so a caller has to add continuation
// records itself.
std::string Record(std::uint16_t id, std::string_view data) {
    return U16(id) + U16(static_cast<unsigned>(data.size())) + std::string(data);
}
std::string Place(unsigned row, unsigned column) { return U16(row) + U16(column) + U16(15); }

namespace {
// 20 bytes whatever the arguments are: a 4-byte record header and 16 bytes of data. Stream relies
// on the fixed size.
std::string Bof(std::uint16_t version, std::uint16_t kind) {
    return Record(0x0809, U16(version) + U16(kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(0x0600));
}
std::string BoundSheet(std::uint32_t offset, std::uint8_t kind) {
    return Record(0x0085, U32(offset) + U8(0) + U8(kind) + U8(1) + U8(0) + "S");
}
// Built during program start, so Stream must not be called from the initializer of a global in
// another source file.
const std::string kEof = Record(0x000A, "");
}  // namespace

std::string Stream(const std::vector<Sheet>& sheets, std::string_view globalRecords, std::uint16_t version) {
    // The size is needed before the globals are written, since each BOUNDSHEET holds an absolute
    // offset. With one sheet and no extra records it is 20 + 13 + 4 = 37, where the first sheet's
    // BOF lies.
    const std::size_t globalsSize =
        Bof(version, 5).size() + globalRecords.size() + sheets.size() * BoundSheet(0, 0).size() + kEof.size();
    std::string globals = Bof(version, 5) + std::string(globalRecords);
    std::string substreams;
    for (const Sheet& sheet : sheets) {
        // Taken before the substream is appended, so the offset marks its beginning.
        globals += BoundSheet(static_cast<std::uint32_t>(globalsSize + substreams.size()), sheet.kind);
        substreams += Bof(version, sheet.kind == kChart ? 0x20 : 0x10) + sheet.records + kEof;
    }
    return globals + kEof + substreams;
}

bool WriteCompound(const CString& path, const wchar_t* streamName, std::string_view bytes) {
    UniqueCom<IStorage> storage;
    if (FAILED(StgCreateDocfile(path, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, storage.put())))
        return false;
    UniqueCom<IStream> stream;
    if (FAILED(storage.get()->CreateStream(streamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                           stream.put())))
        return false;
    ULONG written = 0;
    return SUCCEEDED(stream.get()->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
           written == bytes.size() && SUCCEEDED(storage.get()->Commit(STGC_DEFAULT));
}

std::string CompoundBytes(std::string_view stream, const wchar_t* streamName) {
    constexpr std::uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kTableSector = 0xFFFFFFFD;
    std::string data(stream);
    if (data.size() < 4096) data.resize(4096, '\0');
    const std::size_t sectors = (data.size() + 511) / 512;
    // One 512-byte sector table has 128 entries, two of which go to the table and the directory. A
    // longer stream gives an empty result.
    if (kFirstStreamSector + sectors > 128) return {};

    std::string header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(16, '\0');
    header += U16(0x3E) + U16(3) + U16(0xFFFE) + U16(9) + U16(6) + std::string(6, '\0');
    // Directory sectors (none counted in this version), sector-table sectors, first directory
    // sector, transaction, mini stream cutoff, mini table (none), extra table of the table (none).
    header += U32(0) + U32(1) + U32(1) + U32(0) + U32(4096) + U32(kEnd) + U32(0) + U32(kEnd) + U32(0);
    header += U32(0);  // the sector table lies in sector 0
    while (header.size() < 512) header += U32(kFree);

    std::string table = U32(kTableSector) + U32(kEnd);
    // Each entry names the following sector: for 8 stream sectors, entries 2 to 8 hold 3 to 9, and
    // entry 9 ends the chain.
    for (std::size_t i = 1; i < sectors; ++i)
        table += U32(static_cast<std::uint32_t>(kFirstStreamSector + i));
    table += U32(kEnd);
    while (table.size() < 512) table += U32(kFree);

    auto entry = [](std::wstring_view name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                    std::size_t size) {
        std::string e = Wide(name);
        e.resize(64, '\0');
        e += U16(name.empty() ? 0 : static_cast<unsigned>(name.size() + 1) * 2) + U8(type) + U8(1);
        e += U32(0xFFFFFFFF) + U32(0xFFFFFFFF) + U32(child) + std::string(16 + 4 + 16, '\0');
        return e + U32(start) + U32(static_cast<std::uint32_t>(size)) + U32(0);
    };
    // The entry records the size before the data is filled up to whole sectors, so this has to
    // come before the resize below.
    std::string directory =
        entry(L"Root Entry", 5, 1, kEnd, 0) + entry(streamName, 2, 0xFFFFFFFF, 2, data.size());
    while (directory.size() < 512) directory += entry(L"", 0, 0xFFFFFFFF, 0, 0);
    data.resize(sectors * 512, '\0');
    return header + table + directory + data;
}

}  // namespace biffbuild
