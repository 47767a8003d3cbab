#include "Screenshot.h"
#include "UiFixture.h"
#include "UiIds.h"

namespace {

// A host's dialog: the shared dialog colour as its background, a numeric spin with its edit and
// a colour button, joined to the template's controls by data exchange.
class CPenSpeedDlg : public CDlgRTSBase {
public:
    CPenSpeedDlg() : CDlgRTSBase(IDD_CONTROLS, nullptr) {}

    CNumSpinCtrl m_spin;
    CDaxColorButton m_colour;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_SPIN, m_spin);
        DDX_Control(pDX, IDC_COLOUR, m_colour);
    }
    BOOL OnInitDialog() override {
        CDlgRTSBase::OnInitDialog();
        SetBackgroundColor(RGB(s_color_r, s_color_g, s_color_b));
        m_spin.SetRangeAndDelta(0, 5000, 50);
        m_spin.SetDecimalPlaces(1);
        m_spin.SetPos(1250);
        m_colour.SetColor(RGB(230, 120, 20));
        return TRUE;
    }
};

COLORREF PixelAt(HWND window, POINT at) {
    HDC dc = GetDC(window);
    COLORREF pixel = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return pixel;
}

TEST(ControlsDialog, ShowsTheSpinWithItsBuddyAndTheColourSwatch) {
    CPenSpeedDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpPending();

    EXPECT_EQ(L"1250", TextOf(GetDlgItem(dlg, IDC_VALUE)));
    EXPECT_EQ(GetDlgItem(dlg, IDC_VALUE), dlg.m_spin.GetBuddy()->GetSafeHwnd());
    EXPECT_EQ(25, LOWORD(dlg.m_spin.SendMessage(UDM_GETPOS)));

    CRect swatch;
    dlg.m_colour.GetClientRect(swatch);
    EXPECT_EQ(RGB(230, 120, 20), PixelAt(dlg.m_colour, swatch.CenterPoint()));
    CRect client;
    dlg.GetClientRect(client);
    EXPECT_EQ(RGB(185, 208, 237), PixelAt(dlg, {client.right - 2, client.bottom - 2}));

    EXPECT_TRUE(SaveWindowImage(dlg, L"controls_dialog.bmp"));
    EXPECT_FALSE(dlg.UpdateStatus());
    dlg.DestroyWindow();
}

TEST(UIColorDialog, ATemplateIdKeepsACopyOfTheSharedColour) {
    UIColorDialog::s_color_r = 10;
    UIColorDialog::s_color_g = 20;
    UIColorDialog::s_color_b = 30;
    UIColorDialog byName(MAKEINTRESOURCEW(IDD_CONTROLS), nullptr);
    CDlgRTSBase status(IDD_CONTROLS, nullptr);
    EXPECT_EQ(185, UIColorDialog::s_color_r_old);  // neither of these takes the copy
    UIColorDialog byId(IDD_CONTROLS, nullptr);
    EXPECT_EQ(10, UIColorDialog::s_color_r_old);
    EXPECT_EQ(20, UIColorDialog::s_color_g_old);
    EXPECT_EQ(30, UIColorDialog::s_color_b_old);
    UIColorDialog::s_color_r = 185;
    UIColorDialog::s_color_g = 208;
    UIColorDialog::s_color_b = 237;

    EXPECT_TRUE(status.IsKindOf(RUNTIME_CLASS(UIColorDialog)));
    EXPECT_TRUE(byId.IsKindOf(RUNTIME_CLASS(CDialogEx)));
    // Wine reports a version from 6.0 on.
    EXPECT_FALSE(UIColorDialog::GetOSType());
    EXPECT_FALSE(UIColorDialog::m_isWinxp);
}

}  // namespace
