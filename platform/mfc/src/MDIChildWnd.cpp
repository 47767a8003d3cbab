// An MDI child: made through its MDI frame's client, destroyed through it, and telling its
// view and its frame's title when it is activated.
#include <afxwin.h>

#include "ResourceString.h"
#include "WndCreateHook.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

CMDIFrameWnd* AsMDIFrame(CWnd* wnd) {
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(wnd) : nullptr;
}

}  // namespace

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    CMDIFrameWnd* frame = pParentWnd ? pParentWnd : AsMDIFrame(AfxGetMainWnd());
    if (!frame || !frame->m_hWndMDIClient || m_hWnd) return FALSE;
    CREATESTRUCT cs{};
    cs.lpszClass = lpszClassName;
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    if (!PreCreateWindow(cs)) return FALSE;
    m_strTitle = lpszWindowName;

    bool placed = rect.left != CW_USEDEFAULT;
    MDICREATESTRUCTW mcs{};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = lpszWindowName;
    mcs.hOwner = AfxGetInstanceHandle();
    mcs.x = placed ? rect.left : CW_USEDEFAULT;
    mcs.y = placed ? rect.top : CW_USEDEFAULT;
    mcs.cx = placed ? rect.right - rect.left : CW_USEDEFAULT;
    mcs.cy = placed ? rect.bottom - rect.top : CW_USEDEFAULT;
    // The client shows the child itself once it is made and activated.
    mcs.style = static_cast<DWORD>(cs.style) & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(pContext);
    HWND hWnd = nullptr;
    {
        WndCreateHook hook(this);
        hWnd = reinterpret_cast<HWND>(
            ::SendMessageW(frame->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    }
    if (!hWnd || hWnd != m_hWnd) return FALSE;
    if (cs.style & WS_VISIBLE) {
        ::ShowWindow(hWnd, cs.style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        MDIActivate();
    }
    return TRUE;
}

// The child keeps the main window's menu; its title comes from its document.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    const CString title = LoadResourceTitle(nIDResource);
    // Visible only once InitialUpdateFrame has made it ready.
    return Create(nullptr, title, dwDefaultStyle & ~WS_VISIBLE, rectDefault, AsMDIFrame(pParentWnd),
                  pContext);
}

// What the frame's context is for a child: MDI children receive it inside an MDICREATESTRUCT.
int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    auto* mcs = static_cast<MDICREATESTRUCTW*>(lpCreateStruct->lpCreateParams);
    return OnCreateHelper(lpCreateStruct, mcs ? reinterpret_cast<CCreateContext*>(mcs->lParam) : nullptr);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    MDIDestroy();
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    HWND client = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    return AsMDIFrame(FromHandlePermanent(client ? ::GetParent(client) : nullptr));
}

void CMDIChildWnd::MDIDestroy() {
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIActivate() {
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
void CMDIChildWnd::MDIMaximize() {
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) nCmdShow = ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    MDIActivate();
}

// The document's name (":n" for one of several frames), then the MDI frame's title.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (GetStyle() & FWS_ADDTOTITLE) {
        CDocument* document = GetActiveDocument();
        if (bAddToTitle && document) {
            CString title = document->GetTitle();
            if (m_nWindow > 0) title.AppendFormat(L":%d", m_nWindow);
            SetWindowText(title);
        }
    }
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
    Default();
    if (CView* view = GetActiveView()) view->OnActivateView(bActivate, view, view);
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);
}

// Maximising or restoring changes whether the MDI frame's title names the document.
void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    Default();
    CFrameWnd::OnSize(nType, cx, cy);
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAcceleratorW(GetMDIFrame() ? GetMDIFrame()->m_hWnd : m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}
