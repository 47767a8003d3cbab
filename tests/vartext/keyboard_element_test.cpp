// The keyboard element asks the main frame's active document for the operator's input. Without
// a frame or a document the marking goes on; with one, the settings reach it in their order and
// its answer decides.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include "support/CStringPrint.h"
#include "support/MainFrameHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A host's document: records what it was asked and types a chosen text.
class InputDoc : public CBaseDoc {
public:
    int KeyInputMark(int fix, int count, int useMin, std::uint64_t min, int useMax, std::uint64_t max,
                     int setPen, CString& penPara, int port, CString& input) override {
        asked.push_back(
            {fix, count, useMin, min, useMax, max, setPen, std::wstring(penPara.GetString()), port});
        penPara = L"PEN3.SPEED";  // a document may change the pen parameter's name
        if (answer) input = typed;
        return answer;
    }
    struct Asked {
        int fix, count, useMin;
        std::uint64_t min;
        int useMax;
        std::uint64_t max;
        int setPen;
        std::wstring penPara;
        int port;
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked;
    int answer = 1;
    CString typed;
};

TEST(KeyboardElement, WithoutAFrameTheMarkingGoesOn) {
    TEXT_KEYBOARD_PAR e;
    e.m_csCurrentRec = L"last";
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"last", e.GetText());
    EXPECT_TRUE(e.m_vSentString.empty());

    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(1, e.GotoNext());  // a frame without an active document
    EXPECT_EQ(L"last", e.GetText());
    EXPECT_TRUE(e.m_vSentString.empty());
}

TEST(KeyboardElement, TheDocumentGetsTheSettingsAndGivesTheInput) {
    TEXT_KEYBOARD_PAR e;
    e.m_bFix = 1;
    e.m_iTxtNum = 6;
    e.m_bMinValue = 1;
    e.m_ulMinValue = 5000000000ull;
    e.m_bMaxValue = 1;
    e.m_bSetPen = 1;
    e.m_iPortNum = 3;
    InputDoc doc;
    MainFrameHost host;
    ASSERT_TRUE(host.Open());
    host.Frame()->m_pActiveDoc = &doc;
    doc.typed = L"A%s 1";
    EXPECT_EQ(1, e.GotoNext());
    doc.typed = L"B2";
    EXPECT_EQ(1, e.GotoNext());
    ASSERT_EQ(2u, doc.asked.size());
    EXPECT_EQ((InputDoc::Asked{1, 6, 1, 5000000000ull, 1, 999999999999ull, 1, L"PEN0.POWER", 3}),
              doc.asked[0]);
    EXPECT_EQ(L"PEN3.SPEED", doc.asked[1].penPara);
    EXPECT_EQ(L"B2", e.GetText());
    EXPECT_EQ((std::vector<CString>{L"A%s 1", L"B2"}), e.m_vSentString);

    // The text fetched before mark n is entry n - 1.
    e.SyncAfterMark(1);
    EXPECT_EQ(L"A%s 1", e.m_csCurrentRec);

    // No input: the 0 is passed on and nothing is kept.
    doc.answer = 0;
    EXPECT_EQ(0, e.GotoNext());
    EXPECT_EQ(2u, e.m_vSentString.size());
    host.Frame()->m_pActiveDoc = nullptr;
}

TEST(KeyboardElement, TheTipStandsInUntilThereIsInput) {
    TEXT_KEYBOARD_PAR e;
    e.m_nElementType = 8;
    e.m_csTip = L"Scan the part";
    const CString label = CLang::Instance()->GetString(L"IDC_RD_KEY") + L":";
    EXPECT_EQ(L"Scan the part", e.GetText());
    EXPECT_EQ(label + L"Scan the part", e.GetDescription());
    e.m_csCurrentRec = L"42";
    EXPECT_EQ(label + L"42", e.GetDescription());
    // A preview never asks the operator.
    VARTEXT_PAR text;
    text.vecTextElement = {&e};
    EXPECT_EQ(L"TEXT", text.GetText(true));
    EXPECT_EQ(L"42", text.GetText(false));
}

}  // namespace
