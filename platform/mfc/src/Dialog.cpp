// Dialogs join their window at WM_INITDIALOG: the system's dialog procedure hands the object
// over in lParam, and the object subclasses the window before the message goes on to its map.
#include <afxwin.h>

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every other message, and WM_INITDIALOG once the object holds the window (when its handler
    // calls Default), goes on to the system's dialog handling.
    if (message != WM_INITDIALOG || CWnd::FromHandlePermanent(hWnd)) return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    if (!dialog || !dialog->SubclassWindow(hWnd)) return FALSE;
    return AfxWndProc(hWnd, message, wParam, lParam);
}

// Templates may name any of the common controls, so their classes must exist first.
void RegisterCommonControls() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void*) {
    if (!lpDialogTemplate) return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

LPCDLGTEMPLATE CDialog::FindTemplate(HINSTANCE& module) const {
    module = AfxGetInstanceHandle();
    if (m_lpDialogTemplate) return m_lpDialogTemplate;
    if (!m_lpszTemplateName) return nullptr;
    module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC found = FindResourceW(module, m_lpszTemplateName, RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    return loaded ? static_cast<LPCDLGTEMPLATE>(LockResource(loaded)) : nullptr;
}

HWND CDialog::ParentForShowing(CWnd* pParentWnd) const {
    if (pParentWnd) return pParentWnd->GetSafeHwnd();
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE module = nullptr;
    LPCDLGTEMPLATE dialogTemplate = FindTemplate(module);
    if (!dialogTemplate || m_hWnd) return -1;
    RegisterCommonControls();
    return DialogBoxIndirectParamW(module, dialogTemplate, ParentForShowing(m_pParentWnd), &DialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_lpDialogTemplate = nullptr;
    HINSTANCE module = nullptr;
    LPCDLGTEMPLATE dialogTemplate = FindTemplate(module);
    if (!dialogTemplate || m_hWnd) return FALSE;
    RegisterCommonControls();
    m_pParentWnd = pParentWnd;
    HWND hWnd = CreateDialogIndirectParamW(module, dialogTemplate, ParentForShowing(pParentWnd), &DialogProc,
                                           reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr && hWnd == m_hWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modeless dialog has no loop of its own: Tab, Enter and Escape need the dialog manager.
    bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    return key && ::IsDialogMessageW(m_hWnd, pMsg);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    Default();
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
