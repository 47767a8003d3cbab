// Turns the records of one worksheet's substream into its cells.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/xls/BiffRecords.h"
#include "platform/xls/XlsWorkbook.h"

class BiffSheetBuilder {
public:
    // Texts of cells are added to texts; shared strings are texts[sstFirst, sstFirst + sstCount).
    BiffSheetBuilder(std::vector<std::wstring>& texts, std::size_t sstFirst, std::size_t sstCount)
        : m_texts(texts), m_sstFirst(sstFirst), m_sstCount(sstCount) {}

    // Reads the substream that begins at offset into sheet. The offset after its end, or nothing
    // when the substream is damaged.
    std::optional<std::size_t> Read(biff::Bytes stream, std::size_t offset, XlsSheet& sheet);

private:
    bool Take(const biff::Record& record, biff::RecordReader& reader);
    bool TakeFormula(biff::Bytes data);
    void Add(biff::Bytes data, XlsCellType type, double number = 0.0, std::uint32_t text = 0);
    void Place(std::uint16_t row);
    std::uint32_t AddText(std::wstring text);
    void Finish(XlsSheet& sheet);

    std::vector<std::wstring>& m_texts;
    std::size_t m_sstFirst;
    std::size_t m_sstCount;
    std::vector<XlsStoredCell> m_cells;
    std::size_t m_rowCount = 0;
    // The formula whose text result the next STRING record holds, if any.
    std::optional<std::size_t> m_pendingString;
};
