// The file-line element as the editor and the marking loop drive it: loading real text files in
// every encoding and real workbooks, then walking the lines across marks.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "xls/BiffBuilder.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::wstring>;

TEXT_FILES_PAR WithLines(Lines lines, int step = 1, bool autoReset = false) {
    TEXT_FILES_PAR e;
    e.m_nElementType = 7;
    e.m_vwTextLines = std::move(lines);
    e.m_iTextLine = 1;
    e.m_iTextadd = step;
    e.m_bAutoReset = autoReset;
    return e;
}

struct FileCase {
    const char* name;
    std::string bytes;
};

// The lines "Aé", "B" and "C", the last one without a line feed, in each encoding.
const FileCase kEncodings[] = {
    {"utf-8 with mark",
     "\xEF\xBB\xBF"
     "A\xC3\xA9\r\nB\r\nC"s},
    {"utf-8", "A\xC3\xA9\r\nB\r\nC"s},
    {"utf-16le",
     "\xFF\xFE"
     "A\0\xE9\0\r\0\n\0B\0\r\0\n\0C\0"s},
    {"utf-16be",
     "\xFE\xFF"
     "\0A\0\xE9\0\r\0\n\0B\0\r\0\n\0C"s},
    {"system code page", "A\xE9\nB\nC"s},
};

TEST(FileLineText, EveryEncodingGivesTheSameLines) {
    for (const FileCase& c : kEncodings) {
        SCOPED_TRACE(c.name);
        PutFile(L"lines.txt", c.bytes);
        TEXT_FILES_PAR e;
        const CString text = e.GetTXTStr(SuiteFolder() + L"lines.txt");
        EXPECT_EQ((Lines{L"A\u00e9", L"B", L"C"}), e.m_vwTextLines);
        EXPECT_EQ(1u, e.m_iTextLine);
        EXPECT_EQ(text, e.m_csAllText);
        EXPECT_EQ(text.Std(), e.m_wstrAllText);
        EXPECT_EQ(L"\r\n", text.Right(2)) << "the text gains a line end";
    }
    // The very last line feed early in the text: nothing is added.
    PutFile(L"short.txt", "AB\nC"s);
    TEXT_FILES_PAR e;
    EXPECT_EQ(L"AB\nC", e.GetTXTStr(SuiteFolder() + L"short.txt"));
    EXPECT_EQ((Lines{L"AB", L"C"}), e.m_vwTextLines);
}

TEST(FileLineText, LinesAreTrimmedAndInnerEmptyOnesKept) {
    PutFile(L"gaps.txt", "\r\n\r\n  one \r\n\r\n\ttwo\r\n\r\n\r\n"s);
    TEXT_FILES_PAR e = WithLines({}, 1);
    e.GetTXTStr(SuiteFolder() + L"gaps.txt");
    EXPECT_EQ((Lines{L"one", L"", L"two"}), e.m_vwTextLines);
    // The empty line's turn gives a space.
    EXPECT_EQ(L"one", e.GetText());
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L" ", e.m_csCurrentRec);
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"two", e.m_csCurrentRec);
}

TEST(FileLineText, MissingFileEmptiesTheLinesAndKeepsTheRest) {
    TEXT_FILES_PAR e = WithLines({L"old"});
    e.m_iTextLine = 4;
    e.m_csAllText = L"old";
    RemovePath(L"none.txt");
    EXPECT_EQ(L"", e.GetTXTStr(SuiteFolder() + L"none.txt"));
    EXPECT_TRUE(e.m_vwTextLines.empty());
    EXPECT_EQ(4u, e.m_iTextLine);
    EXPECT_EQ(L"old", e.m_csAllText);
    // A folder of that name is no file either.
    EXPECT_EQ(L"", e.GetTXTStr(SuiteFolder()));
}

TEST(FileLineText, ReadAllGivesTheWholeTextWithoutMoving) {
    PutFile(L"all.txt", "A\r\nB\r\nC"s);
    TEXT_FILES_PAR e;
    e.m_nTextType = TEXT_FILES_PAR::kTextFile;
    e.m_iTextadd = 1;
    e.m_bReadAll = 1;
    e.GetTXTStr(SuiteFolder() + L"all.txt");
    EXPECT_EQ(L"A\r\nB\r\nC\r\n", e.GetText());
    e.GotoNext();
    EXPECT_EQ(L"A\r\nB\r\nC\r\n", e.m_csCurrentRec);
    EXPECT_EQ(1u, e.m_iTextLine);
}

// Each row: the text after GotoNext and its result, from line 1 of the lines given.
struct WalkCase {
    const char* name;
    Lines lines;
    int step;
    bool autoReset;
    std::vector<std::pair<std::wstring, int>> marks;
};

const WalkCase kWalks[] = {
    {"runs out once, then has no value",
     {L"A", L"B", L"C"},
     1,
     false,
     {{L"B", 1}, {L"C", 1}, {L" ", 1}, {L" ", 0}, {L" ", 0}}},
    {"auto reset starts again",
     {L"A", L"B", L"C"},
     1,
     true,
     {{L"B", 1}, {L"C", 1}, {L"A", 1}, {L"B", 1}, {L"C", 1}, {L"A", 1}}},
    {"step of two", {L"1", L"2", L"3", L"4", L"5"}, 2, false, {{L"3", 1}, {L"5", 1}, {L" ", 1}, {L" ", 0}}},
    {"step of zero stays", {L"A", L"B"}, 0, false, {{L"A", 1}, {L"A", 1}}},
    {"no lines", {}, 1, false, {{L" ", 1}, {L" ", 0}}},
    {"a negative step wraps past every line", {L"A", L"B"}, -1, false, {{L" ", 1}, {L" ", 0}}},
};

TEST(FileLineWalk, AdvancesBeforeTakingALine) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.name);
        TEXT_FILES_PAR e = WithLines(c.lines, c.step, c.autoReset);
        if (!c.lines.empty()) {
            EXPECT_EQ(CString(c.lines[0].c_str()), e.GetText());
        }
        int mark = 0;
        for (const auto& [text, result] : c.marks) {
            SCOPED_TRACE(mark++);
            EXPECT_EQ(result, e.GotoNext());
            EXPECT_EQ(text, e.m_csCurrentRec.Std());
            EXPECT_EQ(CString(text.c_str()), e.GetText());
        }
    }
}

TEST(FileLineWalk, EndIsFlaggedAndReportedOnce) {
    TEXT_FILES_PAR e = WithLines({L"A", L"B", L"C"});
    e.GotoNext();
    EXPECT_FALSE(e.m_bLastLine);
    e.GotoNext();  // C
    EXPECT_FALSE(e.m_bLastLine);
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_TRUE(e.m_bLastLine);
    EXPECT_EQ(3u, e.m_iTextLine);
    // Only texts that were produced go into the history.
    EXPECT_EQ(0, e.GotoNext());
    ASSERT_EQ(3u, e.m_vSentString.size());
    EXPECT_EQ(L" ", e.m_vSentString[2]);
}

TEST(FileLineWalk, SyncReturnsToTheFirstLineOfTheSentText) {
    TEXT_FILES_PAR e = WithLines({L"P", L"Q", L"R", L"S", L"Q"});
    for (int i = 0; i < 4; ++i) e.GotoNext();  // Q R S Q
    EXPECT_EQ(5u, e.m_iTextLine);
    e.SyncAfterMark(0);
    EXPECT_EQ(L"Q", e.m_csCurrentRec);
    EXPECT_EQ(2u, e.m_iTextLine);
    e.SyncAfterMark(1);  // R
    EXPECT_EQ(3u, e.m_iTextLine);
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"S", e.m_csCurrentRec);
    // A text no line equals (case counts) leaves the line where it is.
    e.AddSentStringToVec(L"s");
    e.SyncAfterMark(5);
    EXPECT_EQ(L"s", e.m_csCurrentRec);
    EXPECT_EQ(4u, e.m_iTextLine);
}

TEST(FileLineWalk, UnknownTypeYieldsNothingButKeepsItsHistory) {
    TEXT_FILES_PAR e = WithLines({L"A", L"B"});
    e.m_nTextType = 5;
    e.m_csCurrentRec = L"kept";
    EXPECT_EQ(L"", e.GetText());
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"kept", e.m_csCurrentRec);
    EXPECT_EQ(1u, e.m_iTextLine);
    EXPECT_EQ(L"kept", e.GetSentString(0));
}

TEST(FileLineWalk, VarTextRewindsAndBacksUpTheLine) {
    auto* e = new TEXT_FILES_PAR(WithLines({L"A", L"B", L"C"}));
    VARTEXT_PAR text;
    text.vecTextElement.push_back(e);
    for (int i = 0; i < 4; ++i) e->GotoNext();
    ASSERT_TRUE(e->m_bLastLine);
    text.SaveCurVar();
    EXPECT_EQ(3, e->m_nLineNoBack);
    EXPECT_EQ(1, text.VarChangeSn(0));
    EXPECT_EQ(1u, e->m_iTextLine);
    EXPECT_FALSE(e->m_bLastLine);
    EXPECT_EQ(1, e->GotoNext());
    EXPECT_EQ(L"B", e->m_csCurrentRec);
    text.DeleteAllItems();
}

TEST(FileLineElement, DescriptionTakesTheLanguageTextAsItStands) {
    CString key = L"IDC_RD_FILE", label = L"File %s 100%";
    CLang::Instance()->SetString(key, label);
    TEXT_FILES_PAR e;
    e.m_csFileName = L"C:\\parts\\lot%d.txt";
    EXPECT_EQ(L"File %s 100%:C:\\parts\\lot%d.txt", e.GetDescription());
}

TEST(FileLineElement, CopiesAndClonesTakeEveryFieldButTheEndFlag) {
    TEXT_FILES_PAR e = WithLines({L"A", L"B"}, 3, true);
    e.m_nTextType = 1;
    e.m_csAllText = L"AE$XBE$X";
    e.m_wstrAllText = L"AE$XBE$X";
    e.m_csFileName = L"f.xls";
    e.m_iTextLine = 2;
    e.m_csListName = L"Sheet1";
    e.m_iListNum = 4;
    e.m_bReadAll = 1;
    e.m_bFileEnd = 1;
    e.m_csCurrentRec = L"B";
    e.m_nLineNoBack = 9;
    e.m_bReadReal = 1;
    e.m_bLastLine = true;
    e.AddSentStringToVec(L"B");
    std::unique_ptr<TEXT_ELEMENT> clone(e.Clone());
    auto* copy = dynamic_cast<TEXT_FILES_PAR*>(clone.get());
    ASSERT_NE(nullptr, copy);
    TEXT_FILES_PAR assigned;
    assigned = e;
    for (TEXT_FILES_PAR* c : {copy, &assigned}) {
        EXPECT_EQ(1, c->m_nTextType);
        EXPECT_EQ(L"AE$XBE$X", c->m_csAllText);
        EXPECT_EQ(L"AE$XBE$X", c->m_wstrAllText);
        EXPECT_EQ(e.m_vwTextLines, c->m_vwTextLines);
        EXPECT_EQ(L"f.xls", c->m_csFileName);
        EXPECT_EQ(2u, c->m_iTextLine);
        EXPECT_EQ(3, c->m_iTextadd);
        EXPECT_EQ(L"Sheet1", c->m_csListName);
        EXPECT_EQ(4u, c->m_iListNum);
        EXPECT_EQ(1, c->m_bAutoReset);
        EXPECT_EQ(1, c->m_bReadAll);
        EXPECT_EQ(1, c->m_bFileEnd);
        EXPECT_EQ(L"B", c->m_csCurrentRec);
        EXPECT_EQ(9, c->m_nLineNoBack);
        EXPECT_EQ(1, c->m_bReadReal);
        EXPECT_FALSE(c->m_bLastLine);
        EXPECT_TRUE(c->m_vSentString.empty());
    }
}

}  // namespace
