// Workbooks as two independent writers make them (the script scripts/make-xls-fixtures.sh and
// the sources in tests/xls/fixture-sources), read cell by cell against the values written there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/xls/XlsWorkbook.h"
#include "support/TestFiles.h"

namespace {

// What one cell must give through each of its getters. Row and column count from 0.
struct Expected {
    std::size_t row, column;
    XlsCellType type;
    double number;
    std::wstring_view text;
};

// Checks all the getters whatever the cell's type, so the tables also fix what the unsuited ones
// return: a text cell has the number 0, and a number cell has an empty text.
void ExpectCells(const XlsSheet& sheet, std::initializer_list<Expected> cells) {
    for (const Expected& e : cells) {
        SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << e.column);
        const XlsCell cell = sheet.Cell(e.row, e.column);
        EXPECT_EQ(cell.Type(), e.type);
        // Compared exactly, without a tolerance: a value such as -0.01 must come out as the very
        // double the literal gives.
        EXPECT_EQ(cell.GetDouble(), e.number);
        EXPECT_EQ(cell.GetWString(), e.text);
    }
}

constexpr auto kUndefined = XlsCellType::Undefined;
constexpr auto kInteger = XlsCellType::Integer;
constexpr auto kDouble = XlsCellType::Double;
constexpr auto kText = XlsCellType::WString;

TEST(XlsFixture, XlwtNumbersTextsBooleansAndBlanks) {
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + L"xls\\xlwt_book.xls"));
    ASSERT_EQ(book.WorksheetCount(), 2u);
    // An index equal to the count gives null instead of a sheet.
    EXPECT_EQ(book.Worksheet(2), nullptr);
    const XlsSheet& sheet = *book.Worksheet(0);
    // The count is the last used row plus one, including empty rows between: the text "last"
    // stands in row 12, and row 13 already reads as undefined.
    EXPECT_EQ(sheet.RowCount(), 13u);
    // Booleans come out as integers 1 and 0, and a cell without a value as undefined even when its
    // neighbours are filled. 536870911 is 2^29 - 1, the largest whole number that fits the
    // format's compact 30-bit form.
    ExpectCells(sheet, {
                           {0, 0, kText, 0, L"Name"},
                           {0, 1, kText, 0, L"Value"},
                           {1, 1, kInteger, 1, L""},
                           {2, 1, kInteger, -7, L""},
                           {3, 1, kInteger, 123456789, L""},
                           {4, 1, kDouble, 2.5, L""},
                           {5, 1, kDouble, 0.125, L""},
                           {7, 1, kDouble, -0.01, L""},
                           {9, 1, kInteger, 536870911, L""},
                           {1, 0, kText, 0, L"plain"},
                           {2, 0, kText, 0, L"Gr\u00fc\u00dfe"},
                           {3, 0, kText, 0, L"\u65e5\u672c\u8a9e"},
                           {4, 0, kText, 0, L"mixed \u00e9 \u4e2d"},
                           {5, 0, kInteger, 1, L""},  // true
                           {6, 0, kInteger, 0, L""},  // false
                           {3, 2, kUndefined, 0, L""},
                           {3, 5, kUndefined, 0, L""},
                           {4, 2, kInteger, 20, L""},
                           {4, 3, kInteger, 30, L""},
                           {4, 5, kInteger, 50, L""},
                           {4, 6, kUndefined, 0, L""},
                           {12, 3, kText, 0, L"last"},
                           {13, 0, kUndefined, 0, L""},
                       });
    // Whole numbers stored as doubles keep their value, whichever record the writer chose.
    EXPECT_EQ(sheet.Cell(6, 1).GetDouble(), 1e10);
    // Here the type is left unchecked, because 3.0 may come back as an integer or a double
    // depending on the record that holds it.
    EXPECT_EQ(sheet.Cell(8, 1).GetDouble(), 3.0);
    EXPECT_EQ(sheet.Cell(8, 1).GetInteger(), 3);
}

// The shared strings are far larger than one record can be, so the table continues over several,
// and a string may be split in the middle. Mixing one-byte and two-byte texts makes the reader
// keep track of the width across such splits.
TEST(XlsFixture, XlwtSharedStringsRunOnAcrossRecords) {
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + L"xls\\xlwt_book.xls"));
    const XlsSheet& sheet = *book.Worksheet(1);
    ASSERT_EQ(sheet.RowCount(), 601u);
    // Every third row is wide because of the Greek letter, which gives 200 wide and 400 narrow
    // texts. The row number makes each text different, so a string table shifted by one entry is
    // noticed.
    for (int row = 0; row < 600; ++row) {
        wchar_t text[80];
        if (row % 3 == 0)
            swprintf(text, 80, L"row %04d \u0394 wide text that needs two bytes a character", row);
        else
            swprintf(text, 80, L"row %04d narrow text stored one byte a character", row);
        // Stops at the first wrong row, since one misread string would usually spoil all that
        // follow.
        ASSERT_EQ(sheet.Cell(row, 0).GetWString(), text) << "row " << row;
    }
    // 9000 characters exceed the 8224 bytes of data a record may hold, so this single string has
    // to be joined from more than one.
    EXPECT_EQ(sheet.Cell(600, 0).GetWString(), std::wstring(9000, L'x'));
}

TEST(XlsFixture, CalcColumnOfHeaderNumbersAndText) {
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + L"xls\\calc_book.xls"));
    ASSERT_EQ(book.WorksheetCount(), 2u);
    const XlsSheet& sheet = *book.Worksheet(0);
    EXPECT_EQ(sheet.RowCount(), 4u);
    // The same getters on another writer's file: a whole number is an integer here too, and 2.5
    // stays a double.
    ExpectCells(sheet, {
                           {0, 0, kText, 0, L"Header"},
                           {1, 0, kInteger, 1, L""},
                           {2, 0, kDouble, 2.5, L""},
                           {3, 0, kText, 0, L"X"},
                       });
}

TEST(XlsFixture, CalcFormulasKeepTheirCachedResults) {
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + L"xls\\calc_book.xls"));
    const XlsSheet& sheet = *book.Worksheet(1);
    // The expected cached result of one formula in row 0. The reader doesn't calculate; it returns
    // what the writer stored.
    struct Case {
        std::size_t column;
        XlsFormulaResult result;
        double number;
        std::wstring text;
    } cases[] = {
        {1, XlsFormulaResult::Number, 2.5, L""},  // =A1/2: the fraction is kept
        {2, XlsFormulaResult::Number, 10, L""},
        {3, XlsFormulaResult::String, 0, L"5cd"},  // text in the STRING record after the formula
        {4, XlsFormulaResult::Boolean, 1, L""},
        {5, XlsFormulaResult::Error, 0, L""},
        {6, XlsFormulaResult::String, 0, L""},
        {7, XlsFormulaResult::String, 0,
         [] {
             std::wstring s;
             for (int i = 0; i < 100; ++i) s += L"long";
             return s;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const XlsCell cell = sheet.Cell(0, c.column);
        // The type stays Formula for every kind of result, so a caller has to ask FormulaResult
        // whether the number or the text counts.
        EXPECT_EQ(cell.Type(), XlsCellType::Formula);
        EXPECT_EQ(cell.FormulaResult(), c.result);
        EXPECT_EQ(cell.GetDouble(), c.number);
        EXPECT_EQ(cell.GetWString(), c.text);
    }
    // Booleans typed into cells are numbers with a format in this writer's files; rich text
    // comes without its formatting runs.
    ExpectCells(sheet, {
                           {1, 0, kInteger, 1, L""},
                           {1, 1, kInteger, 0, L""},
                           {1, 2, kText, 0, L"plain bold and italic"},
                           {1, 3, kText, 0, L"\u6771\u4eac\u30bf\u30ef\u30fc"},
                       });
}

TEST(XlsFixture, LoadingLeavesTheFileAsItWas) {
    // FileBytes takes the name relative to the suite's folder, while Load needs the full path.
    const CString name = L"xls\\calc_book.xls";
    const auto before = FileBytes(name);
    // Makes sure the file was read, since two failed reads could compare as equal.
    ASSERT_TRUE(before);
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + name));
    // The workbook is still alive at this point, so the check also shows that a loaded file can be
    // read by others.
    EXPECT_EQ(FileBytes(name), before);
}

}  // namespace
