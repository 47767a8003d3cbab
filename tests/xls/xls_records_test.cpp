// Records that the fixture writers do not produce, or not at the places that matter, built by
// hand and read back through a compound file on disk.
#include <gtest/gtest.h>

#include "platform/xls/XlsWorkbook.h"
#include "support/TestFiles.h"
#include "xls/BiffBuilder.h"

using namespace biffbuild;

namespace {

constexpr std::uint16_t kSst = 0x00FC, kContinue = 0x003C, kLabelSst = 0x00FD, kLabel = 0x0204,
                        kFormula = 0x0006, kString = 0x0207, kNumber = 0x0203, kRk = 0x027E;

bool LoadStream(XlsWorkbook& book, const std::string& stream, const wchar_t* streamName = L"Workbook") {
    const CString path = SuiteFolder() + L"hand.xls";
    EXPECT_TRUE(WriteCompound(path, streamName, stream));
    return book.Load(path);
}

std::string LabelSst(unsigned row, unsigned index) { return Record(kLabelSst, Place(row, 0) + U32(index)); }

TEST(XlsRecords, SharedStringsAcrossContinueRecords) {
    // Each string's characters or its trailing data are cut by a CONTINUE record. Where characters
    // go on, the CONTINUE starts with a byte that gives their width from there on.
    const std::string sst =
        Record(kSst, U32(4) + U32(4) +
                         // 1: 8-bit "abc", then 16-bit "ДЖ"
                         U16(5) + U8(0) + "abc") +
        Record(kContinue, U8(1) + Wide(L"\u0414\u0416") +
                              // 2: 16-bit "日本", then 8-bit "xy"
                              U16(4) + U8(1) + Wide(L"\u65e5\u672c")) +
        Record(kContinue, U8(0) + "xy" +
                              // 3: two formatting runs and 6 bytes of phonetic
                              // data, the runs cut in the middle
                              U16(3) + U8(0x0C) + U16(2) + U32(6) + "run" + U16(0) + U16(1)) +
        Record(kContinue, U16(1) + U16(2) + "\x01\x02\x03\x04\x05\x06" +
                              // 4: the phonetic data of a wide string cut
                              U16(1) + U8(0x05) + U32(4) + Wide(L"\u00e9") + "\xAA\xBB") +
        Record(kContinue, "\xCC\xDD");
    std::string cells;
    for (unsigned i = 0; i < 4; ++i) cells += LabelSst(i, i);
    XlsWorkbook book;
    ASSERT_TRUE(LoadStream(book, Stream({{kWorksheet, cells}}, sst)));
    const XlsSheet& sheet = *book.Worksheet(0);
    EXPECT_EQ(sheet.Cell(0, 0).GetWString(), L"abc\u0414\u0416");
    EXPECT_EQ(sheet.Cell(1, 0).GetWString(), L"\u65e5\u672cxy");
    EXPECT_EQ(sheet.Cell(2, 0).GetWString(), L"run");
    EXPECT_EQ(sheet.Cell(3, 0).GetWString(), L"\u00e9");
}

TEST(XlsRecords, ChartAndMacroSheetsAreNotCountedAsWorksheets) {
    const std::string first = Record(kNumber, Place(0, 0) + F64(1.5));
    const std::string second = Record(kNumber, Place(0, 0) + F64(2.5));
    // A chart embedded in a worksheet brings its own BOF and EOF; its records are not cells.
    const std::string embedded = Record(0x0809, U16(0x0600) + U16(0x20) + U32(0) + U32(0) + U32(0)) +
                                 Record(kNumber, Place(5, 5) + F64(9)) + Record(0x000A, "");
    XlsWorkbook book;
    ASSERT_TRUE(LoadStream(
        book,
        Stream(
            {{kChart, first}, {kWorksheet, first + embedded}, {kMacroSheet, first}, {kWorksheet, second}})));
    ASSERT_EQ(book.WorksheetCount(), 2u);
    EXPECT_EQ(book.Worksheet(0)->Cell(0, 0).GetDouble(), 1.5);
    EXPECT_EQ(book.Worksheet(0)->RowCount(), 1u);
    EXPECT_EQ(book.Worksheet(1)->Cell(0, 0).GetDouble(), 2.5);
}

TEST(XlsRecords, LabelsRkValuesAndContinuedFormulaText) {
    const std::string records =
        Record(kLabel, Place(0, 0) + U16(2) + U8(1) + Wide(L"\u4e2d\u6587")) +
        // RK: integer 25 divided by 100; the top of the double -2.5; integer -3.
        Record(kRk, Place(1, 0) + U32((25u << 2) | 3)) + Record(kRk, Place(1, 1) + U32(0xC0040000u)) +
        Record(kRk, Place(1, 2) + U32((static_cast<std::uint32_t>(-3) << 2) | 2)) +
        // A formula with a text result, its STRING cut with a change to 16-bit characters.
        Record(kFormula, Place(2, 0) + U8(0) + U8(0) + U8(0) + U8(0) + U8(0) + U8(0) + U16(0xFFFF) + U16(0) +
                             U32(0) + U16(0)) +
        Record(kString, U16(4) + U8(0) + "ab") + Record(kContinue, U8(1) + Wide(L"\u00e7\u0414")) +
        // Two records for one cell: the later one counts.
        Record(kNumber, Place(3, 0) + F64(1)) + Record(kNumber, Place(3, 0) + F64(2));
    XlsWorkbook book;
    ASSERT_TRUE(LoadStream(book, Stream({{kWorksheet, records}})));
    const XlsSheet& sheet = *book.Worksheet(0);
    EXPECT_EQ(sheet.Cell(0, 0).GetWString(), L"\u4e2d\u6587");
    EXPECT_EQ(sheet.Cell(1, 0).Type(), XlsCellType::Double);
    EXPECT_EQ(sheet.Cell(1, 0).GetDouble(), 0.25);
    EXPECT_EQ(sheet.Cell(1, 1).GetDouble(), -2.5);
    EXPECT_EQ(sheet.Cell(1, 2).Type(), XlsCellType::Integer);
    EXPECT_EQ(sheet.Cell(1, 2).GetInteger(), -3);
    EXPECT_EQ(sheet.Cell(2, 0).GetWString(), L"ab\u00e7\u0414");
    EXPECT_EQ(sheet.Cell(3, 0).GetDouble(), 2.0);
}

TEST(XlsRecords, IntegerOfLargeAndOddNumbersStaysInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double number;
        int integer;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {1e300, INT_MAX}, {-1e300, INT_MIN}, {nan, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(XlsCell(XlsCellType::Double, XlsFormulaResult::None, c.number, L"").GetInteger(), c.integer)
            << c.number;
}

}  // namespace
