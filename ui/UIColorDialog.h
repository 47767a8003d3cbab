// UIColorDialog: the base of the host's dialogs, carrying the dialog colour that they share and
// a flag for old Windows versions.
//
// The colour statics are plain process-wide values without a lock: read and write them on the
// user-interface thread. A dialog made from a template id keeps a copy of the colour as it was
// (the _old values), so that the host can undo a change made while the dialog was open.
#pragma once

#include <afxdialogex.h>

class AFX_EXT_CLASS UIColorDialog : public CDialogEx {
    DECLARE_DYNAMIC(UIColorDialog)
public:
    UIColorDialog();
    UIColorDialog(UINT nIDTemplate, CWnd* pParent);
    UIColorDialog(const wchar_t* lpszTemplateName, CWnd* pParent);
    ~UIColorDialog() override;

    // Sets m_isWinxp: whether the system is older than version 6.0. Returns it.
    static bool GetOSType();

    static int s_color_r;
    static int s_color_g;
    static int s_color_b;
    static int s_color_r_old;
    static int s_color_g_old;
    static int s_color_b_old;
    static bool m_isWinxp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
