// How the file-line element scales with a workbook: loading and walking a column of 60,000 rows
// against one of 6,000, so that linear growth gives 10. The workbooks are written record by
// record with the tests' own writer.
#include <DaxBase.h>

#include <string>

#include "FileLineWalk.h"
#include "xls/BiffBuilder.h"

namespace {

using namespace biffbuild;

constexpr std::uint16_t kNumber = 0x0203, kLabel = 0x0204;

// A heading, then rows that alternate text and number cells, as an exported list does.
std::string Column(unsigned rows) {
    std::string records = Record(kLabel, Place(0, 0) + U16(6) + U8(0) + Narrow("Serial"));
    for (unsigned row = 1; row <= rows; ++row) {
        if (row % 2) {
            const std::string text = "LOT-" + std::to_string(1000000 + row);
            records += Record(kLabel,
                              Place(row, 0) + U16(static_cast<unsigned>(text.size())) + U8(0) + Narrow(text));
        } else {
            records += Record(kNumber, Place(row, 0) + F64(row * 0.5));
        }
    }
    return Stream({{kWorksheet, records}});
}

}  // namespace

int main() {
    constexpr unsigned kLarge = 60000, kSmall = 6000;
    BenchTempFolder folder;
    const CString large = folder.Path(L"large.xls"), small = folder.Path(L"small.xls");
    if (!folder.Made() || !WriteCompound(large, L"Workbook", Column(kLarge)) ||
        !WriteCompound(small, L"Workbook", Column(kSmall)))
        return 1;
    return ReportGrowth([&](TEXT_FILES_PAR& e) { e.GetEXCELStr(large, 1, 0, 1); }, kLarge,
                        [&](TEXT_FILES_PAR& e) { e.GetEXCELStr(small, 1, 0, 1); }, kSmall,
                        TEXT_FILES_PAR::kSpreadsheet);
}
