/*
 * Holds the dialog colour as process-wide values, 185, 208, 237 at the start with an equal old
 * copy, and a check of the Windows version; colour messages go straight on to CDialogEx.
 */
#include "ui/UIColorDialog.h"

IMPLEMENT_DYNAMIC(UIColorDialog, CDialogEx)

int UIColorDialog::s_color_r = 185;
int UIColorDialog::s_color_g = 208;
int UIColorDialog::s_color_b = 237;
int UIColorDialog::s_color_r_old = 185;
int UIColorDialog::s_color_g_old = 208;
int UIColorDialog::s_color_b_old = 237;
bool UIColorDialog::m_isWinxp = false;

BEGIN_MESSAGE_MAP(UIColorDialog, CDialogEx)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

UIColorDialog::UIColorDialog() = default;

// Only this constructor takes the snapshot. The old values are static too, so a second dialog made
// from an id replaces the first one's.
UIColorDialog::UIColorDialog(UINT nIDTemplate, CWnd* pParent) : CDialogEx(nIDTemplate, pParent) {
    s_color_r_old = s_color_r;
    s_color_g_old = s_color_g;
    s_color_b_old = s_color_b;
}

UIColorDialog::UIColorDialog(const wchar_t* lpszTemplateName, CWnd* pParent)
    : CDialogEx(lpszTemplateName, pParent) {}

UIColorDialog::~UIColorDialog() = default;

// Version 5.1 becomes 5 + 0.1, below 6.0, so true. When the query fails, the flag keeps its
// earlier value.
bool UIColorDialog::GetOSType() {
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version)))
        m_isWinxp = version.dwMajorVersion + version.dwMinorVersion * 0.1 < 6.0;
    return m_isWinxp;
}

// The host's dialogs fill no members of their own here.
void UIColorDialog::DoDataExchange(CDataExchange*) {}

HBRUSH UIColorDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
}
