#include "platform/xls/XlsWorkbook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/xls/BiffRecords.h"
#include "platform/xls/BiffSheet.h"

using namespace biff;

namespace {

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobals = 0x0005;
constexpr std::uint8_t kWorksheetKind = 0;

struct Globals {
    std::vector<std::size_t> worksheetOffsets;  // in the order of the sheet tabs
    std::size_t end = 0;                        // just after the EOF of the globals
    std::size_t sstCount = 0;
};

// The workbook's own records: the format, the sheets and the shared strings (added to texts).
std::optional<Globals> ReadGlobals(Bytes stream, std::vector<std::wstring>& texts) {
    RecordReader reader(stream, 0);
    Record record;
    if (!reader.Next(record) || record.id != kBof || record.data.size() < 4 ||
        U16(record.data, 0) != kBiff8 || U16(record.data, 2) != kGlobals)
        return std::nullopt;
    Globals globals;
    for (;;) {
        if (!reader.Next(record)) return std::nullopt;
        switch (record.id) {
            case kEof:
                globals.end = reader.position();
                return globals;
            case kFilePass:  // the rest is encrypted
                return std::nullopt;
            case kBoundSheet:
                // Offset of the sheet's BOF, visibility, kind, name.
                if (record.data.size() < 6) return std::nullopt;
                if (record.data[5] == kWorksheetKind) globals.worksheetOffsets.push_back(U32(record.data, 0));
                break;
            case kSst: {
                if (globals.sstCount != 0) return std::nullopt;
                std::vector<Bytes> parts{record.data};
                reader.TakeContinues(parts);
                // Two counts, then the strings. The counts are not trusted: the strings are what the
                // bytes hold, and a reference beyond them is refused when the cells are read.
                ContinuedReader strings(std::move(parts));
                if (!strings.Skip(8)) return std::nullopt;
                while (strings.Remaining() > 0) {
                    std::wstring text;
                    if (!strings.ReadRichString(text)) return std::nullopt;
                    texts.push_back(std::move(text));
                    ++globals.sstCount;
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace

int XlsCell::GetInteger() const {
    if (std::isnan(m_number)) return 0;
    const double whole = std::trunc(m_number);
    if (whole <= static_cast<double>((std::numeric_limits<int>::min)()))
        return (std::numeric_limits<int>::min)();
    if (whole >= static_cast<double>((std::numeric_limits<int>::max)()))
        return (std::numeric_limits<int>::max)();
    return static_cast<int>(whole);
}

XlsCell XlsSheet::Cell(std::size_t row, std::size_t column) const {
    auto it = std::lower_bound(m_cells.begin(), m_cells.end(), std::pair(row, column),
                               [](const XlsStoredCell& cell, std::pair<std::size_t, std::size_t> place) {
                                   return std::pair<std::size_t, std::size_t>(cell.row, cell.column) < place;
                               });
    if (it == m_cells.end() || it->row != row || it->column != column) return {};
    return XlsCell(it->type, it->result, it->number, (*m_texts)[it->text]);
}

const XlsSheet* XlsWorkbook::Worksheet(std::size_t index) const {
    return index < m_sheets.size() ? &m_sheets[index] : nullptr;
}

void XlsWorkbook::Clear() {
    m_sheets.clear();
    m_texts.clear();
}

bool XlsWorkbook::LoadBytes(std::span<const std::uint8_t> stream) {
    Clear();
    try {
        std::vector<std::wstring> texts{std::wstring()};  // index 0: the empty text
        const std::optional<Globals> globals = ReadGlobals(stream, texts);
        if (!globals) return false;

        // Substreams are read in the order in which they lie, and may not overlap: so no byte is
        // read twice, however many sheets a file names.
        const std::vector<std::size_t>& offsets = globals->worksheetOffsets;
        std::vector<std::size_t> order(offsets.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });

        std::vector<XlsSheet> sheets(offsets.size());
        BiffSheetBuilder builder(texts, 1, globals->sstCount);
        std::size_t free = globals->end;
        for (std::size_t index : order) {
            if (offsets[index] < free || offsets[index] >= stream.size()) return false;
            const std::optional<std::size_t> end = builder.Read(stream, offsets[index], sheets[index]);
            if (!end) return false;
            free = *end;
        }
        m_texts = std::move(texts);
        m_sheets = std::move(sheets);
        for (XlsSheet& sheet : m_sheets) sheet.m_texts = &m_texts;
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
}
