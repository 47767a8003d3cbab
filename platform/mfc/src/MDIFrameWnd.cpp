// The MDI frame: its MDI client, the children's activation and arrangement, and what it passes
// to DefFrameProc.
#include <afxcontrolbars.h>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

namespace {

// The commands of a window menu (new window, arrange, cascade, tile) lie in this range.
constexpr UINT kWindowCommandFirst = 0xE130;
constexpr UINT kWindowCommandLast = 0xE13F;

}  // namespace

// The client's handle goes along with each message, so that DefFrameProc can pass on what concerns
// the client or the active child. Plain DefWindowProc would leave out that MDI handling.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// Finds the window menu by its contents, not its title or place. Popups are tried from right to
// left and the first one holding a command in the range wins: with File, Edit, Window and Help,
// Help is tried at 3 and Window returned at 2.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    if (!hMenuBar) return nullptr;
    for (int i = GetMenuItemCount(hMenuBar) - 1; i >= 0; --i) {
        HMENU popup = GetSubMenu(hMenuBar, i);
        if (!popup) continue;
        for (int j = 0, n = GetMenuItemCount(popup); j < n; ++j) {
            // A separator gives 0 here and an item that opens a submenu gives 0xFFFFFFFF; both lie
            // outside the range, so neither needs a test of its own.
            UINT id = GetMenuItemID(popup, j);
            if (id >= kWindowCommandFirst && id <= kWindowCommandLast) return popup;
        }
    }
    return nullptr;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    // The client lists its children at the end of this popup and numbers them upwards from
    // AFX_IDM_FIRST_MDICHILD. Without a window menu the handle is null.
    CLIENTCREATESTRUCT ccs{GetWindowMenuPopup(::GetMenu(m_hWnd)), AFX_IDM_FIRST_MDICHILD};
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                                            WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES,
                                        0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST),
                                        AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    BOOL maximized = FALSE;
    auto child = m_hWndMDIClient
                     ? reinterpret_cast<HWND>(::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                             reinterpret_cast<LPARAM>(&maximized)))
                     : nullptr;
    // The caller's flag is written even when no child is active, and is then FALSE.
    if (pbMaximized) *pbMaximized = child && maximized;
    CWnd* wnd = FromHandlePermanent(child);
    // FromHandlePermanent finds existing objects and makes no temporary one. The class is tested
    // before the cast, so a child window of another class gives null.
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(wnd) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(daxmfc::SafeHwnd(pWndActivate)),
                   0);
}
void CMDIFrameWnd::MDITile() { ::SendMessageW(m_hWndMDIClient, WM_MDITILE, 0, 0); }
void CMDIFrameWnd::MDITile(int nType) {
    ::SendMessageW(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

// Windows itself shows a maximised child's title beside the frame's.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    CDocument* document = child ? child->GetActiveDocument() : nullptr;
    // While the child is maximised the document's name is left out, since it would otherwise
    // appear twice.
    if (bAddToTitle && document && !maximized)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active child sees a command before the frame does; a command it handles never reaches
    // the frame's own handlers.
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        // The MDI keys, such as Ctrl+F4 and Ctrl+F6, come before the frame's accelerators. While a
        // child is active, an accelerator on one of those keys is therefore not reached.
        if (MDIGetActive() && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
        if (m_hAccelTable && ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg)) return TRUE;
    }
    return FALSE;
}
