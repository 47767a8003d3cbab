#include "xls/BiffBuilder.h"

#include <objbase.h>

#include <cstring>

#include "platform/win/UniqueHandle.h"

namespace biffbuild {

std::string U8(unsigned value) { return std::string(1, static_cast<char>(value & 0xFF)); }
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

std::string Record(std::uint16_t id, std::string_view data) {
    return U16(id) + U16(static_cast<unsigned>(data.size())) + std::string(data);
}
std::string Place(unsigned row, unsigned column) { return U16(row) + U16(column) + U16(15); }

namespace {
std::string Bof(std::uint16_t version, std::uint16_t kind) {
    return Record(0x0809, U16(version) + U16(kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(0x0600));
}
std::string BoundSheet(std::uint32_t offset, std::uint8_t kind) {
    return Record(0x0085, U32(offset) + U8(0) + U8(kind) + U8(1) + U8(0) + "S");
}
const std::string kEof = Record(0x000A, "");
}  // namespace

std::string Stream(const std::vector<Sheet>& sheets, std::string_view globalRecords, std::uint16_t version) {
    const std::size_t globalsSize =
        Bof(version, 5).size() + globalRecords.size() + sheets.size() * BoundSheet(0, 0).size() + kEof.size();
    std::string globals = Bof(version, 5) + std::string(globalRecords);
    std::string substreams;
    for (const Sheet& sheet : sheets) {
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

}  // namespace biffbuild
