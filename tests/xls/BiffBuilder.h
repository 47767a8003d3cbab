// Workbook streams built by hand, record by record, and compound files that hold them, written
// through Windows' own structured storage: so each test states the exact bytes it feeds the reader.
#pragma once

#include <afx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace biffbuild {

std::string U8(unsigned value);
std::string U16(unsigned value);
std::string U32(std::uint32_t value);
std::string F64(double value);
// 8-bit characters, or UTF-16 little-endian ones.
std::string Narrow(std::string_view text);
std::string Wide(std::wstring_view text);

std::string Record(std::uint16_t id, std::string_view data);
// A cell record's row, column and format index.
std::string Place(unsigned row, unsigned column);

constexpr std::uint8_t kWorksheet = 0, kMacroSheet = 1, kChart = 2;

struct Sheet {
    std::uint8_t kind = kWorksheet;
    std::string records;  // between the sheet's BOF and EOF
};

// The globals (BOF, extra records, one BOUNDSHEET per sheet, EOF), then each sheet's substream.
std::string Stream(const std::vector<Sheet>& sheets, std::string_view globalRecords = {},
                   std::uint16_t version = 0x0600);

// Writes a compound file holding one stream of the given name; true when it worked.
bool WriteCompound(const CString& path, const wchar_t* streamName, std::string_view bytes);

// The same container laid out byte by byte, so that a test can damage one field of it: 512-byte
// sectors, the sector table in sector 0, the directory in sector 1, the stream from sector 2 on,
// each sector chained to the next. The stream is padded with zero bytes to the 4096 bytes from
// which a stream is kept in sectors of its own; it takes at most 126 sectors.
std::string CompoundBytes(std::string_view stream, const wchar_t* streamName = L"Workbook");
constexpr std::size_t kSectorTableCount = 0x2C;  // in the header: sectors of the sector table
constexpr std::size_t kSectorTable = 512;        // the table's first entry, for sector 0
constexpr std::uint32_t kFirstStreamSector = 2;

}  // namespace biffbuild
