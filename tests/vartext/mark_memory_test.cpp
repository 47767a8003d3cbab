// A long production run must not grow the process: a variable text of a serial number, a date
// and a line of a file, stepped a million times as the marking cycle steps it.
#include <DaxBase.h>

#include <gtest/gtest.h>
#include <psapi.h>

#include <memory>
#include <vector>

#include "support/TestFiles.h"

namespace {

constexpr int kWarmUp = 10000;  // past the first trims of every history
constexpr int kMarks = 1000000;
constexpr SIZE_T kSlack = 1 << 20;  // heap bookkeeping; one small block lost every few marks is far more

// The process's commit charge, its private bytes. Windows reports it in both PagefileUsage and
// PrivateUsage; Wine fills only the first.
SIZE_T PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

// The elements belong to the test: VARTEXT_PAR deletes them only when asked.
struct MarkedText {
    VARTEXT_PAR text;
    MarkedText() {
        PutFile(L"parts.txt", "A-100\r\nA-101\r\nB-200\r\nB-201\r\nC-300");
        auto* sn = new TEXT_SN_PAR;
        sn->m_nElementType = static_cast<int>(TextElementKind::SerialNumber);
        sn->m_nTextWidth = sn->m_nDrawTextWidth = 6;
        sn->m_csEndSn = L"999999";
        sn->m_bFilter = 1;  // the default filter, so skipping runs too
        auto* date = new TEXT_DATE_PAR;
        date->m_nElementType = static_cast<int>(TextElementKind::Date);
        auto* lines = new TEXT_FILES_PAR;
        lines->m_nElementType = static_cast<int>(TextElementKind::FileLines);
        lines->m_iTextadd = 1;
        lines->m_bAutoReset = 1;
        lines->GetTXTStr(SuiteFolder() + L"parts.txt");
        text.vecTextElement = {sn, date, lines};
    }
    ~MarkedText() { text.DeleteAllItems(); }

    // One turn of the marking cycle: step, take the text, report what was sent.
    void Mark(int n) {
        ASSERT_EQ(1, text.GotoNext());
        ASSERT_FALSE(text.GetText(false).IsEmpty());
        for (TEXT_ELEMENT* element : text.vecTextElement) element->SyncAfterMark(n);
    }
};

TEST(MarkMemory, PrivateBytesReadTheHeap) {
    // Without this the test below could not fail: a leak must show in the figure it reads.
    const SIZE_T before = PrivateBytes();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(std::make_unique<char[]>(64 * 1024));
        for (int k = 0; k < 64 * 1024; k += 4096) blocks.back()[k] = 1;
    }
    EXPECT_GE(PrivateBytes(), before + 3 * (1 << 20));
}

TEST(MarkMemory, FlatOverAMillionMarks) {
    MarkedText marked;
    int n = 0;
    for (; n < kWarmUp; ++n) ASSERT_NO_FATAL_FAILURE(marked.Mark(n));
    const SIZE_T warm = PrivateBytes();
    const CString first = marked.text.GetText(false);
    for (; n < kWarmUp + kMarks; ++n) ASSERT_NO_FATAL_FAILURE(marked.Mark(n));
    const SIZE_T end = PrivateBytes();
    EXPECT_LE(end, warm + kSlack) << "grew by " << (end - warm) << " bytes";
    EXPECT_NE(first, marked.text.GetText(false));  // the run moved on
}

}  // namespace
