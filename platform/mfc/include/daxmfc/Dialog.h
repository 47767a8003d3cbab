// CDialog: a dialog box made from a dialog template, modal or modeless.
//
//   CSettingsDlg dlg(IDD_SETTINGS, this);    // the template is looked up along the resource
//   if (dlg.DoModal() == IDOK) Apply(dlg);   // chain (AfxFindResourceHandle) when shown
//
// The object joins its window at WM_INITDIALOG, after the template's controls exist; from then
// on the dialog's messages go through its message map. OnInitDialog fills the controls
// (UpdateData(FALSE)); OnOK takes their values back (UpdateData(TRUE)) and ends the dialog
// with IDOK unless a value failed its check; OnCancel ends it with IDCANCEL.
//
// Ownership: the object owns neither its template nor its parent. A modal dialog's window is
// gone when DoModal returns; a modeless one lives until DestroyWindow. Failure: DoModal returns
// -1 when the template cannot be found or the window cannot be made; Create returns FALSE.
// Use on the thread that runs the user interface.
#pragma once

#include "daxmfc/Wnd.h"

class DAXMFC_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Templates held by the caller, which must outlive the dialog's window.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr,
                           void* lpDialogInit = nullptr);

    // Shows the dialog and runs until EndDialog; the value given to EndDialog.
    virtual INT_PTR DoModal();
    // A modeless dialog; the parent is the main window when pParentWnd is null.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

    // TRUE gives the focus to the first control that takes it; FALSE when the handler set it.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Keys go to the dialog manager first, so that a modeless dialog handles Tab and Enter.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;

protected:
    LPCTSTR m_lpszTemplateName = nullptr;  // a resource name or MAKEINTRESOURCE id
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The template to make the window from, and the module its resources belong to.
    LPCDLGTEMPLATE FindTemplate(HINSTANCE& module) const;
    HWND ParentForShowing(CWnd* pParentWnd) const;
};
