// The file-line element reading a column of a workbook: the fixtures that independent writers
// made, and workbooks built by hand where a cell type matters.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "xls/BiffBuilder.h"

namespace {

using namespace biffbuild;
using Lines = std::vector<std::wstring>;

constexpr std::uint16_t kFormula = 0x0006, kNumber = 0x0203, kLabel = 0x0204, kString = 0x0207;

CString Fixture(const wchar_t* name) { return SuiteFolder() + L"xls\\" + name; }

std::string Label(unsigned row, std::wstring_view text) {
    return Record(kLabel, Place(row, 0) + U16(static_cast<unsigned>(text.size())) + U8(1) + Wide(text));
}
// A formula's cached result: a number, or a boolean or error marked by 0xFFFF in its top bytes.
std::string NumberFormula(unsigned row, double value) {
    return Record(kFormula, Place(row, 0) + F64(value) + U16(0) + U32(0) + U16(0));
}
std::string OtherFormula(unsigned row, unsigned kind, unsigned value) {
    return Record(kFormula, Place(row, 0) + U8(kind) + U8(0) + U8(value) + U8(0) + U8(0) + U8(0) +
                                U16(0xFFFF) + U16(0) + U32(0) + U16(0));
}

TEST(FileLineSheet, ColumnBelowItsHeaderBecomesTheLines) {
    TEXT_FILES_PAR e;
    e.m_nTextType = TEXT_FILES_PAR::kSpreadsheet;
    e.m_iTextadd = 1;
    e.m_csFileName = L"calc_book.xls";
    const CString text = e.GetEXCELStr(Fixture(L"calc_book.xls"), 1, 0, 1);
    EXPECT_EQ(L"1E$X2.5E$XXE$X", text);
    EXPECT_EQ((Lines{L"1", L"2.5", L"X"}), e.m_vwTextLines);
    EXPECT_EQ(text, e.m_csAllText);
    EXPECT_EQ(text.Std(), e.m_wstrAllText);
    EXPECT_EQ(0u, e.m_iListNum);
    EXPECT_EQ(1u, e.m_iTextLine);
    EXPECT_EQ(L"calc_book.xls", e.m_csFileName);
    // The last cell, with no row after it, is walked like the others.
    EXPECT_EQ(L"1", e.GetText());
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"2.5", e.m_csCurrentRec);
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"X", e.m_csCurrentRec);
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L" ", e.m_csCurrentRec);
    EXPECT_EQ(L" ", e.GetText());
    EXPECT_EQ(0, e.GotoNext());
}

TEST(FileLineSheet, NumbersAndTextsOfEachKind) {
    TEXT_FILES_PAR e;
    e.GetEXCELStr(Fixture(L"xlwt_book.xls"), 1, 0, 2);
    EXPECT_EQ(
        (Lines{L"1", L"-7", L"123456789", L"2.5", L"0.125", L"10000000000", L"-0.01", L"3", L"536870911"}),
        e.m_vwTextLines);
    EXPECT_EQ(1u, e.m_iListNum);
    // Booleans are 1 and 0; the empty rows at the foot of the column are dropped.
    e.GetEXCELStr(Fixture(L"xlwt_book.xls"), 1, 0, 1);
    EXPECT_EQ(
        (Lines{L"plain", L"Gr\u00fc\u00dfe", L"\u65e5\u672c\u8a9e", L"mixed \u00e9 \u4e2d", L"1", L"0"}),
        e.m_vwTextLines);
    // Empty cells between filled ones stay lines of their own; those at the top are dropped.
    e.GetEXCELStr(Fixture(L"xlwt_book.xls"), 1, 0, 4);
    EXPECT_EQ((Lines{L"30", L"", L"", L"", L"", L"", L"", L"", L"last"}), e.m_vwTextLines);
}

TEST(FileLineSheet, FormulaResultsPrintAsTheirValues) {
    // Kinds of a cached result that is no number: 0 text (in the STRING record after it), 1 boolean,
    // 2 error, 3 empty text.
    const std::string cells = Label(0, L"Total") + NumberFormula(1, 2.5) + NumberFormula(2, 3.0) +
                              NumberFormula(3, -0.125) + OtherFormula(4, 1, 1) + OtherFormula(5, 2, 7) +
                              Record(kNumber, Place(6, 0) + F64(1e-13)) + OtherFormula(7, 3, 0) +
                              OtherFormula(8, 0, 0) + Record(kString, U16(0) + U8(0)) +
                              OtherFormula(9, 1, 0) + OtherFormula(10, 0, 0) +
                              Record(kString, U16(2) + U8(0) + "ok") + OtherFormula(11, 2, 0x2A);
    ASSERT_TRUE(WriteCompound(SuiteFolder() + L"formulas.xls", L"Workbook", Stream({{kWorksheet, cells}})));
    TEXT_FILES_PAR e;
    e.GetEXCELStr(SuiteFolder() + L"formulas.xls", 1, 0, 1);
    // A boolean gives 1 or 0; an error value and an empty text give an empty line, as an error cell
    // and an empty text cell do; below twelve decimals a number is 0.
    EXPECT_EQ((Lines{L"2.5", L"3", L"-0.125", L"1", L"", L"0", L"", L"", L"0", L"ok"}), e.m_vwTextLines);
}

TEST(FileLineSheet, UnreadableBooksAndMissingSheetsGiveNoLines) {
    PutFile(L"page.xls", "<html><body><table><tr><td>1</td></tr></table></body></html>");
    const std::pair<CString, int> cases[] = {
        {Fixture(L"calc_book.xls"), 0},      {Fixture(L"calc_book.xls"), 3},
        {Fixture(L"calc_book.xls"), -1},     {SuiteFolder() + L"page.xls", 1},
        {SuiteFolder() + L"missing.xls", 1},
    };
    for (const auto& [file, sheet] : cases) {
        SCOPED_TRACE(testing::Message() << file.GetString() << " sheet " << sheet);
        TEXT_FILES_PAR e;
        e.m_vwTextLines = {L"old"};
        e.m_csFileName = L"book.xls";
        EXPECT_EQ(L"", e.GetEXCELStr(file, sheet, 0, 1));
        EXPECT_TRUE(e.m_vwTextLines.empty());
        EXPECT_EQ(L"", e.m_csFileName);
        EXPECT_EQ(0u, e.m_iTextLine);
        CString out = L"kept";
        EXPECT_FALSE(e.GetEXCELStrByLib(out, file, sheet, 0, 1));
        EXPECT_EQ(L"kept", out);
    }
    // The second sheet is there; a column left of the first gives empty cells, so no lines.
    TEXT_FILES_PAR e;
    EXPECT_EQ(L"E$XE$XE$X", e.GetEXCELStr(Fixture(L"calc_book.xls"), 1, 0, 0));
    EXPECT_TRUE(e.m_vwTextLines.empty());
}

}  // namespace
