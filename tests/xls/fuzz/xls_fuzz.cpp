// libFuzzer target: the bytes of a "Workbook" stream, read and walked cell by cell. Built natively
// with AddressSanitizer by scripts/fuzz-xls.sh; the parser is plain standard C++.
#include <cstddef>
#include <cstdint>

#include "platform/xls/XlsWorkbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    XlsWorkbook book;
    if (!book.LoadBytes({data, size})) return 0;
    std::size_t sum = 0;
    for (std::size_t s = 0; s < book.WorksheetCount(); ++s) {
        const XlsSheet& sheet = *book.Worksheet(s);
        for (std::size_t row = 0; row <= sheet.RowCount(); ++row)
            for (std::size_t column = 0; column < 8; ++column) {
                const XlsCell cell = sheet.Cell(row, column);
                sum += cell.GetWString().size() + static_cast<std::size_t>(cell.GetInteger() & 1);
            }
    }
    return sum == static_cast<std::size_t>(-1);
}
