// Reads the cells of an .xls workbook (the BIFF8 format that spreadsheet programs have written
// since 1997) into memory.
//
//   XlsWorkbook book;
//   if (!book.Load(L"C:\\data\\parts.xls")) return false;   // the reason is not reported
//   const XlsSheet* sheet = book.Worksheet(0);              // the first worksheet, or null
//   for (std::size_t row = 0; row < sheet->RowCount(); ++row) Use(sheet->Cell(row, 2));
//
// Indexes count worksheets only: chart sheets, macro sheets and module sheets are passed over,
// so worksheet 0 is the first worksheet of the workbook even when a chart sheet comes before it.
//
// Load fails, leaving the workbook empty, for a file that is no compound file (an HTML page named
// .xls), one without a "Workbook" stream (an older format keeps a "Book" stream instead), one of
// an older record format, an encrypted one, and one whose records are cut short or contradict
// each other. Every length in the file is checked against the bytes that are there; nothing is
// allocated because a file claims a size.
//
// The workbook owns its sheets and every cell's text. One thread at a time; loading again
// invalidates the sheets and cells handed out before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/xls/XlsCell.h"

// The stored form of one cell; the reader's own.
struct XlsStoredCell {
    std::uint16_t row = 0;
    std::uint16_t column = 0;
    XlsCellType type = XlsCellType::Undefined;
    XlsFormulaResult result = XlsFormulaResult::None;
    std::uint32_t text = 0;  // index into the workbook's texts; 0 is the empty text
    double number = 0.0;
};

class XlsSheet {
public:
    // One past the last row that holds a cell record, blank cells included.
    std::size_t RowCount() const { return m_rowCount; }
    // The cell at a zero-based row and column; an undefined cell where there is none.
    XlsCell Cell(std::size_t row, std::size_t column) const;

private:
    friend class BiffSheetBuilder;
    friend class XlsWorkbook;
    // Sorted by row, then column; one per place. Only the cells that hold something are kept, so
    // a sheet takes memory by its cells, whatever rows they claim.
    std::vector<XlsStoredCell> m_cells;
    std::size_t m_rowCount = 0;
    const std::vector<std::wstring>* m_texts = nullptr;
};

class XlsWorkbook {
public:
    XlsWorkbook() = default;
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    // Opens the file's compound storage and reads its "Workbook" stream. Windows only.
    bool Load(const wchar_t* fileName);
    // Reads the bytes of a "Workbook" stream.
    bool LoadBytes(std::span<const std::uint8_t> stream);

    std::size_t WorksheetCount() const { return m_sheets.size(); }
    // The worksheet at a zero-based index, or null when there is none.
    const XlsSheet* Worksheet(std::size_t index) const;

private:
    void Clear();

    std::vector<std::wstring> m_texts;
    std::vector<XlsSheet> m_sheets;
};
