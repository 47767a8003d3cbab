#include "UiFixture.h"

namespace {

constexpr UINT kButtonId = 31;

class CButtonParent : public CLogWnd {
protected:
    afx_msg void OnColour() { Note(L"Clicked"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CButtonParent, CLogWnd)
ON_BN_CLICKED(kButtonId, OnColour)
END_MESSAGE_MAP()

// The pixels of the button's middle row, from its left edge inwards.
std::vector<COLORREF> MiddleRow(CWnd& button, int count) {
    button.RedrawWindow();
    CRect client;
    button.GetClientRect(client);
    HDC dc = GetDC(button);
    std::vector<COLORREF> row;
    for (int x = 0; x < count; ++x) row.push_back(GetPixel(dc, x, client.Height() / 2));
    ReleaseDC(button, dc);
    return row;
}

struct ColourButtonFixture : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(CreateTopLevel(parent));
        ASSERT_TRUE(button.Create(L"caption", WS_VISIBLE, CRect(20, 20, 120, 50), &parent, kButtonId));
    }
    CButtonParent parent;
    CDaxColorButton button;
};

// The face is the button's raised border (2 pixels), a margin of 2, two frames, then the colour
// up to the middle: no caption and no arrow are drawn over it.
TEST_F(ColourButtonFixture, TheWholeFaceIsTheSwatchInsideTwoFrames) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF outer = GetSysColor(COLOR_BTNSHADOW), inner = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF red = RGB(200, 30, 40);
    struct Case {
        COLORREF colour, automatic;
        BOOL enabled;
        COLORREF fill;  // inside the frames
    } const kCases[] = {
        {red, RGB(0, 0, 255), TRUE, red},
        {CLR_INVALID, RGB(0, 90, 0), TRUE, RGB(0, 90, 0)},  // automatic
        {CLR_INVALID, CLR_INVALID, TRUE, face},             // no colour: no fill
        {red, RGB(0, 0, 255), FALSE, face},                 // disabled: no fill
    };
    for (const Case& c : kCases) {
        button.SetColor(c.colour);
        button.EnableAutomaticButton(L"Automatic", c.automatic);
        button.EnableWindow(c.enabled);
        std::vector<COLORREF> row = MiddleRow(button, 50);
        EXPECT_EQ(face, row[2]);
        EXPECT_EQ(face, row[3]);
        EXPECT_EQ(outer, row[4]);
        EXPECT_EQ(inner, row[5]);
        for (int x = 6; x < 50; ++x) ASSERT_EQ(c.fill, row[x]) << x;
    }
}

// A press is a plain click for the owner to answer; the base's chooser does not open.
TEST_F(ColourButtonFixture, AClickReachesTheOwnerAndOpensNoChooser) {
    CRect rect;
    button.GetWindowRect(rect);
    ClickAt(rect.CenterPoint());
    for (int i = 0; i < 50 && parent.log.empty(); ++i) {
        PumpPending();
        Sleep(10);
    }
    EXPECT_EQ((std::vector<std::wstring>{L"Clicked"}), parent.log);
    EXPECT_EQ(RGB(0, 0, 0), button.GetColor());
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CMFCColorButton)));
}

}  // namespace
