#include "platform/xls/BiffSheet.h"

#include <algorithm>
#include <cstring>

using namespace biff;

namespace {

// A number stored in 30 bits: an integer, or the top 30 bits of a double; either divided by 100.
struct RkValue {
    bool integer;
    double number;
};

RkValue DecodeRk(std::uint32_t rk) {
    double number = 0.0;
    if ((rk & 2) != 0) {
        number = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&number, &bits, sizeof number);
    }
    if ((rk & 1) != 0) return {false, number / 100.0};
    return {(rk & 2) != 0, number};
}

double ReadDouble(Bytes data, std::size_t at) {
    double number = 0.0;
    std::memcpy(&number, data.data() + at, sizeof number);
    return number;
}

}  // namespace

std::optional<std::size_t> BiffSheetBuilder::Read(Bytes stream, std::size_t offset, XlsSheet& sheet) {
    RecordReader reader(stream, offset);
    Record record;
    if (!reader.Next(record) || record.id != kBof) return std::nullopt;
    // An embedded chart brings a substream of its own, BOF to EOF, inside the sheet's.
    int depth = 1;
    while (depth > 0) {
        if (!reader.Next(record)) return std::nullopt;
        if (record.id == kBof) {
            ++depth;
        } else if (record.id == kEof) {
            --depth;
        } else if (depth == 1 && !Take(record, reader)) {
            return std::nullopt;
        }
    }
    Finish(sheet);
    return reader.position();
}

bool BiffSheetBuilder::Take(const Record& record, RecordReader& reader) {
    Bytes data = record.data;
    const bool isCell = record.id == kLabel || record.id == kRString || record.id == kLabelSst ||
                        record.id == kNumber || record.id == kRk || record.id == kMulRk ||
                        record.id == kBlank || record.id == kMulBlank || record.id == kBoolErr ||
                        record.id == kFormula;
    if (isCell) {
        m_pendingString.reset();
        if (data.size() < 6) return false;  // row, column (or first column), format
    }
    switch (record.id) {
        case kLabel:
        case kRString: {
            std::vector<Bytes> parts{data.subspan(6)};
            reader.TakeContinues(parts);
            std::wstring text;
            if (!ContinuedReader(std::move(parts)).ReadString(text)) return false;
            Add(data, XlsCellType::WString, 0.0, AddText(std::move(text)));
            return true;
        }
        case kLabelSst: {
            if (data.size() < 10 || U32(data, 6) >= m_sstCount) return false;
            Add(data, XlsCellType::WString, 0.0, static_cast<std::uint32_t>(m_sstFirst + U32(data, 6)));
            return true;
        }
        case kNumber:
            if (data.size() < 14) return false;
            Add(data, XlsCellType::Double, ReadDouble(data, 6));
            return true;
        case kRk: {
            if (data.size() < 10) return false;
            const RkValue value = DecodeRk(U32(data, 6));
            Add(data, value.integer ? XlsCellType::Integer : XlsCellType::Double, value.number);
            return true;
        }
        case kMulRk:
        case kMulBlank: {
            // Row, first column, one entry per column, last column.
            const std::size_t entry = record.id == kMulRk ? 6 : 2;
            const std::size_t count = (data.size() - 6) / entry;
            const std::uint16_t first = U16(data, 2);
            if (count == 0 || (data.size() - 6) % entry != 0 ||
                U16(data, data.size() - 2) != first + count - 1)
                return false;
            if (record.id == kMulBlank) {
                Place(U16(data, 0));
                return true;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const RkValue value = DecodeRk(U32(data, 4 + i * 6 + 2));
                XlsStoredCell cell;
                cell.row = U16(data, 0);
                cell.column = static_cast<std::uint16_t>(first + i);
                cell.type = value.integer ? XlsCellType::Integer : XlsCellType::Double;
                cell.number = value.number;
                Place(cell.row);
                m_cells.push_back(cell);
            }
            return true;
        }
        case kBlank:
            Place(U16(data, 0));
            return true;
        case kBoolErr:
            if (data.size() < 8) return false;
            if (data[7] == 0)
                Add(data, XlsCellType::Integer, data[6] != 0 ? 1.0 : 0.0);
            else
                Add(data, XlsCellType::Undefined);
            return true;
        case kFormula:
            return TakeFormula(data);
        case kString: {
            if (!m_pendingString) return true;
            std::vector<Bytes> parts{data};
            reader.TakeContinues(parts);
            std::wstring text;
            if (!ContinuedReader(std::move(parts)).ReadString(text)) return false;
            m_cells[*m_pendingString].text = AddText(std::move(text));
            m_pendingString.reset();
            return true;
        }
        default:
            return true;
    }
}

bool BiffSheetBuilder::TakeFormula(Bytes data) {
    // Row, column, format, the cached result (8 bytes), flags, a cache field, then the formula.
    if (data.size() < 20) return false;
    XlsStoredCell cell;
    cell.row = U16(data, 0);
    cell.column = U16(data, 2);
    cell.type = XlsCellType::Formula;
    if (U16(data, 12) != 0xFFFF) {
        cell.result = XlsFormulaResult::Number;
        cell.number = ReadDouble(data, 6);
    } else if (data[6] == 0 || data[6] == 3) {
        // Text: in the STRING record that follows, or empty (type 3).
        cell.result = XlsFormulaResult::String;
        if (data[6] == 0) m_pendingString = m_cells.size();
    } else if (data[6] == 1) {
        cell.result = XlsFormulaResult::Boolean;
        cell.number = data[8] != 0 ? 1.0 : 0.0;
    } else {
        cell.result = XlsFormulaResult::Error;
    }
    Place(cell.row);
    m_cells.push_back(cell);
    return true;
}

void BiffSheetBuilder::Add(Bytes data, XlsCellType type, double number, std::uint32_t text) {
    XlsStoredCell cell;
    cell.row = U16(data, 0);
    cell.column = U16(data, 2);
    cell.type = type;
    cell.number = number;
    cell.text = text;
    Place(cell.row);
    m_cells.push_back(cell);
}

void BiffSheetBuilder::Place(std::uint16_t row) { m_rowCount = (std::max)(m_rowCount, std::size_t{row} + 1); }

std::uint32_t BiffSheetBuilder::AddText(std::wstring text) {
    m_texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(m_texts.size() - 1);
}

void BiffSheetBuilder::Finish(XlsSheet& sheet) {
    auto place = [](const XlsStoredCell& a, const XlsStoredCell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Of two records for one place the later wins, as it would in the program that wrote them.
    std::stable_sort(m_cells.begin(), m_cells.end(), place);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        if (i + 1 == m_cells.size() || place(m_cells[i], m_cells[i + 1])) m_cells[kept++] = m_cells[i];
    m_cells.resize(kept);
    m_cells.shrink_to_fit();
    sheet.m_cells = std::move(m_cells);
    sheet.m_rowCount = m_rowCount;
    m_cells.clear();
    m_rowCount = 0;
}
