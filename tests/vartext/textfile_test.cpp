// The text-file element: its walks over lines and cells held in the element, the whole-file
// mode, its descriptions and copies.
#include "support/CStringPrint.h"
#include "support/TestFiles.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Walk {
    const char* name;
    int type;
    const wchar_t* text;
    unsigned step;
    bool autoReset;
    std::vector<std::wstring> marks;  // GotoNext then GetText, mark after mark
};

std::unique_ptr<TEXTTXT_PAR> Element(const Walk& w) {
    auto e = std::make_unique<TEXTTXT_PAR>();
    e->m_nTxtType = w.type;
    e->m_csText = w.text;
    e->m_iTextLine = 1;
    e->m_iTextadd = w.step;
    e->m_bAutoReset = w.autoReset;
    return e;
}

class TextWalk : public testing::TestWithParam<Walk> {};

// Each GotoNext yields the piece at the current position and then moves on.
TEST_P(TextWalk, YieldsEachPieceThenTheEndText) {
    const Walk& w = GetParam();
    auto e = Element(w);
    for (std::size_t i = 0; i < w.marks.size(); ++i) {
        ASSERT_EQ(1, e->GotoNext());
        EXPECT_EQ(CString(w.marks[i].c_str()), e->m_csCurrentRec) << "mark " << i;
    }
}

const Walk kWalks[] = {
    {"LinesEndInSpaceInPlaceOfTheLast", 0, L"A\r\nB\r\nC\r\n", 1, false, {L"A", L"B", L" ", L" ", L" "}},
    {"LinesStartAgainWithAutoReset",
     0,
     L"A\r\nB\r\nC\r\n",
     1,
     true,
     {L"A", L"B", L"C", L"A", L"B", L"C", L"A"}},
    {"ALastLineWithoutLineFeedCountsAsEnded", 0, L"A\r\nB\r\nC", 1, true, {L"A", L"B", L"C", L"A"}},
    {"PlainLineFeeds", 0, L"A\nB\nC\n", 1, false, {L"A", L"B", L" "}},
    {"StepTwoOverFiveLines", 0, L"1\n2\n3\n4\n5\n", 2, false, {L"1", L"3", L" ", L" "}},
    {"AnEmptyLineIsEmpty", 0, L"A\n\nC\nD\n", 1, true, {L"A", L"", L"C", L"D", L"A"}},
    {"NoTextGivesTheEndText", 0, L"", 1, false, {L" ", L" "}},
    {"CellsEndInTwoSpaces", 1, L"X1$X2$X3$", 1, false, {L"X1", L"X2", L"  ", L"  "}},
    {"ALastCellWithoutDollarCountsAsEnded", 1, L"X1$X2$X3", 1, true, {L"X1", L"X2", L"X3", L"X1"}},
};

INSTANTIATE_TEST_SUITE_P(Element, TextWalk, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextWalkState, GetTextReadsWithoutMovingOn) {
    TEXTTXT_PAR e;
    e.m_csText = L"A\r\nB\r\nC\r\n";
    e.m_iTextLine = 2;
    e.m_iTextadd = 1;
    EXPECT_EQ(CString(L"B"), e.GetText());
    EXPECT_EQ(CString(L"B"), e.GetText());
    EXPECT_EQ(2u, e.m_iTextLine);
    EXPECT_EQ(0, e.m_bFileEnd);
}

TEST(TextWalkState, TheEndIsMarkedAndClearedByAutoReset) {
    TEXTTXT_PAR e;
    e.m_csText = L"A\nB\nC\n";
    e.m_iTextLine = 3;
    e.m_iTextadd = 1;
    e.GotoNext();
    EXPECT_EQ(1, e.m_bFileEnd);
    EXPECT_EQ(4u, e.m_iTextLine);
    EXPECT_EQ(CString(L" "), e.GetText());
    e.m_iTextLine = 3;  // the marked end shows even where the last line stands
    EXPECT_EQ(CString(L" "), e.GetText());
    e.m_bAutoReset = 1;
    EXPECT_EQ(CString(L"C"), e.GetTxtLine(1));
    EXPECT_EQ(0, e.m_bFileEnd);
    EXPECT_EQ(1u, e.m_iTextLine);
}

// A position far past the end is no reason to walk billions of times.
TEST(TextWalkState, APositionFarPastTheEndEndsAtOnce) {
    TEXTTXT_PAR e;
    e.m_csText = L"A\nB\nC\n";
    e.m_iTextLine = 0xFFFFFFF0u;
    e.m_iTextadd = 100;
    EXPECT_EQ(CString(L" "), e.GetTxtLine(1));
    EXPECT_EQ(1, e.m_bFileEnd);
    e.m_iTextLine = 0xFFFFFFF0u;
    e.m_bFileEnd = 0;
    e.m_bAutoReset = 1;
    EXPECT_EQ(CString(L"A"), e.GetTxtLine(0));
    EXPECT_EQ(1u, e.m_iTextLine);
}

TEST(TextWalkState, ReadAllGivesTheWholeTextWithoutItsLastLineEnd) {
    TEXTTXT_PAR e;
    e.m_csText = L"A\r\nB\r\n\r\n";
    e.m_bReadAll = 1;
    e.m_iTextLine = 1;
    e.m_iTextadd = 1;
    EXPECT_EQ(CString(L"A\r\nB"), e.GetText());
    e.GotoNext();
    EXPECT_EQ(1u, e.m_iTextLine);
}

TEST(TextFileElement, DescriptionNamesTheMode) {
    const std::pair<int, const wchar_t*> cases[] = {{0, L"TXT"},       {1, L"EXCEL"}, {2, L"TXTREAL"},
                                                    {3, L"EXCELREAL"}, {7, L" "},     {-1, L" "}};
    for (auto [type, name] : cases) {
        TEXTTXT_PAR e;
        e.m_nTxtType = type;
        EXPECT_EQ(CString(name), e.GetDescription()) << type;
    }
}

TEST(TextFileElement, AnUnknownModeGivesASpaceAndKeepsTheText) {
    TEXTTXT_PAR e;
    e.m_nTxtType = 7;
    e.m_csCurrentRec = L"kept";
    EXPECT_EQ(CString(L" "), e.GetText());
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(CString(L"kept"), e.m_csCurrentRec);
}

TEST(TextFileElement, GotoNextAddsNothingToTheHistory) {
    TEXTTXT_PAR e;
    e.m_csText = L"A\nB\n";
    e.m_iTextLine = 1;
    e.m_iTextadd = 1;
    e.GotoNext();
    EXPECT_TRUE(e.m_vSentString.empty());
}

TEST(TextFileElement, CopyTakesOnlyTheFileNamesStoredCopyWhileAssignmentTakesThemAll) {
    TEXTTXT_PAR source;
    source.m_nElementType = 10;
    source.m_nTxtType = 1;
    source.m_csText = L"X$";
    source.m_csFileName = L"a.xls";
    source.m_iTextLine = 4;
    source.m_iTextadd = 2;
    source.m_csLimitMarkCount = L"9";
    source.m_iListNum = 3;
    source.m_bAutoReset = 1;
    source.m_bReadAll = 1;
    source.m_bFileEnd = 1;
    source.m_csCurrentRec = L"now";
    source.m_nLineNoBack = 5;
    source.m_ReadReal = 6;
    source.m_wsText = L"stored text";
    source.m_wsFileName = L"stored name";
    source.m_wsLimitMarkCount = L"stored count";
    source.m_wsCurrentRec = L"stored current";

    TEXTTXT_PAR copied;
    copied.Copy(source);
    TEXTTXT_PAR assigned;
    assigned = source;
    const TEXTTXT_PAR constructed(source);
    for (const TEXTTXT_PAR* e : std::initializer_list<const TEXTTXT_PAR*>{&copied, &assigned, &constructed}) {
        EXPECT_EQ(10, e->m_nElementType);
        EXPECT_EQ(1, e->m_nTxtType);
        EXPECT_EQ(CString(L"X$"), e->m_csText);
        EXPECT_EQ(CString(L"a.xls"), e->m_csFileName);
        EXPECT_EQ(4u, e->m_iTextLine);
        EXPECT_EQ(2u, e->m_iTextadd);
        EXPECT_EQ(CString(L"9"), e->m_csLimitMarkCount);
        EXPECT_EQ(3u, e->m_iListNum);
        EXPECT_EQ(1, e->m_bAutoReset);
        EXPECT_EQ(1, e->m_bReadAll);
        EXPECT_EQ(1, e->m_bFileEnd);
        EXPECT_EQ(CString(L"now"), e->m_csCurrentRec);
        EXPECT_EQ(5, e->m_nLineNoBack);
        EXPECT_EQ(6, e->m_ReadReal);
        EXPECT_EQ(L"stored name", e->m_wsFileName);
    }
    EXPECT_EQ(L"", copied.m_wsText);
    EXPECT_EQ(L"", copied.m_wsCurrentRec);
    for (const TEXTTXT_PAR* e : std::initializer_list<const TEXTTXT_PAR*>{&assigned, &constructed}) {
        EXPECT_EQ(L"stored text", e->m_wsText);
        EXPECT_EQ(L"stored count", e->m_wsLimitMarkCount);
        EXPECT_EQ(L"stored current", e->m_wsCurrentRec);
    }

    std::unique_ptr<TEXT_ELEMENT> clone(source.Clone());
    auto* typed = dynamic_cast<TEXTTXT_PAR*>(clone.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ(CString(L"now"), typed->m_csCurrentRec);
}

// The whole file, read anew at every GetText.
TEST(TextFileWhole, ReadsAUtf16FileWithoutItsMarkAndFollowsChanges) {
    PutUtf16File(L"whole16.txt", L"Line 1\r\nZeile \u00e4\r\n");
    TEXTTXT_PAR e;
    e.m_nTxtType = TEXTTXT_PAR::kTxtReal;
    e.m_csFileName = SuiteFolder() + L"whole16.txt";
    EXPECT_EQ(CString(L"Line 1\r\nZeile \u00e4\r\n"), e.GetText());
    PutFile(L"whole16.txt", "\xEF\xBB\xBFnew\xC3\xA9");
    EXPECT_EQ(CString(L"new\u00e9"), e.GetText());
    EXPECT_EQ(CString(L"new\u00e9"), e.m_csCurrentRec);
    EXPECT_EQ(1, e.GotoNext());
    RemovePath(L"whole16.txt");
}

TEST(TextFileWhole, AMissingFileGivesAnEmptyTextAndALogLine) {
    const CString log = L"Log\\" + CTime::GetCurrentTime().Format(L"%Y%m%d") + L"\\run.log";
    const std::size_t before = FileBytes(log).value_or("").size();
    TEXTTXT_PAR e;
    e.m_nTxtType = TEXTTXT_PAR::kTxtReal;
    e.m_csFileName = SuiteFolder() + L"no such file.txt";
    e.m_csCurrentRec = L"old";
    EXPECT_EQ(CString(), e.GetText());
    const std::string added = FileBytes(log).value_or("").substr(before);
    // Two attempts, each with the system's error code for a missing file.
    std::size_t first = added.find("SetFonts TEXTTXT_PAR::GetTxtAll fail err=2");
    ASSERT_NE(std::string::npos, first) << added;
    EXPECT_NE(std::string::npos, added.find("SetFonts TEXTTXT_PAR::GetTxtAll fail err=2", first + 1))
        << added;
}

}  // namespace
