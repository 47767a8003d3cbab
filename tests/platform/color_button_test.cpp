/*
 * Drives a real CMFCColorButton inside a logging parent window and judges it by its style, its
 * stored colour and a pixel read back from the screen. The second test works the colour chooser
 * from queued DialogDriver steps while the mouse message that opened it is still being handled.
 * The click reaches the parent through its message map, which writes to the log the test compares.
 */
#include <afxcolorbutton.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "support/DialogDriver.h"

namespace {

constexpr UINT kButtonId = 77;

class CButtonParent : public CLogWnd {
protected:
    afx_msg void OnColour() { Note(L"Clicked"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CButtonParent, CLogWnd)
ON_BN_CLICKED(kButtonId, OnColour)
END_MESSAGE_MAP()

COLORREF CentrePixel(CWnd& wnd) {
    // Repainting comes first, since a new colour may have only invalidated the window and the
    // pixel read would be the old one.
    wnd.RedrawWindow();
    CRect client;
    wnd.GetClientRect(client);
    HDC dc = GetDC(wnd);
    // Left of the centre: the drop-down arrow sits at the right.
    COLORREF pixel = GetPixel(dc, client.Width() / 3, client.Height() / 2);
    ReleaseDC(wnd, dc);
    return pixel;
}

TEST(CMFCColorButton, ShowsItsColourAndNothingWhenDisabled) {
    CButtonParent parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CMFCColorButton button;
    ASSERT_TRUE(button.Create(L"", WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 110, 40), &parent, kButtonId));
    // Create was given no button type, so the owner-draw type must have been added by the button
    // itself.
    EXPECT_EQ(UINT(BS_OWNERDRAW), button.GetStyle() & BS_TYPEMASK);

    button.SetColor(RGB(200, 30, 40));
    EXPECT_EQ(RGB(200, 30, 40), button.GetColor());
    EXPECT_EQ(RGB(200, 30, 40), CentrePixel(button));

    button.SetColor(static_cast<COLORREF>(-1));  // automatic
    button.EnableAutomaticButton(L"Automatic", RGB(0, 90, 0));
    EXPECT_EQ(RGB(0, 90, 0), CentrePixel(button));

    button.EnableWindow(FALSE);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), CentrePixel(button));
}

// The chooser's three edit boxes of red, green and blue.
constexpr int kRed = 706, kGreen = 707, kBlue = 708;

TEST(CMFCColorButton, PressingOpensTheChooserAndAChosenColourReachesTheParent) {
    CButtonParent parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CMFCColorButton button;
    ASSERT_TRUE(button.Create(L"", WS_VISIBLE, CRect(10, 10, 110, 40), &parent, kButtonId));
    // A known starting colour lets the cancelled round show that nothing was taken over.
    button.SetColor(RGB(1, 2, 3));

    {
        DialogDriver driver;
        // Posted and not sent, so this step returns before the chooser handles the cancel.
        driver.Then([](HWND chooser) { PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0); });
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(0u, driver.Pending());
    }
    // Pumping first gives a wrongly posted click the chance to show up in the log.
    PumpPending();
    EXPECT_TRUE(parent.log.empty());
    EXPECT_EQ(RGB(1, 2, 3), button.GetColor());

    {
        DialogDriver driver;
        driver.Then([](HWND chooser) {
            SetDlgItemInt(chooser, kRed, 10, FALSE);
            SetDlgItemInt(chooser, kGreen, 20, FALSE);
            SetDlgItemInt(chooser, kBlue, 30, FALSE);
        });
        driver.Then([](HWND chooser) { PostMessageW(chooser, WM_COMMAND, IDOK, 0); });
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }
    PumpPending();
    EXPECT_EQ((std::vector<std::wstring>{L"Clicked"}), parent.log);
    EXPECT_EQ(RGB(10, 20, 30), button.GetColor());
    EXPECT_EQ(RGB(10, 20, 30), CentrePixel(button));
}

}  // namespace
