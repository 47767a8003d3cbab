// Making a frame: its window from the resources of an id, and its view from the create context.
#include <afxwin.h>

#include "ResourceString.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

bool HasResource(UINT nID, LPCWSTR type) {
    return AfxFindResourceHandle(MAKEINTRESOURCEW(nID), type) != nullptr;
}

}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    // The frame's views and panes paint themselves.
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU menu = nullptr;
    if (lpszMenuName) {
        HINSTANCE module = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        menu = module ? LoadMenuW(module, lpszMenuName) : nullptr;
    }
    m_strTitle = lpszWindowName;
    bool placed = rect.left != CW_USEDEFAULT;
    BOOL created = CreateEx(
        dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, placed ? rect.top : CW_USEDEFAULT,
        placed ? rect.right - rect.left : CW_USEDEFAULT, placed ? rect.bottom - rect.top : CW_USEDEFAULT,
        pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext);
    if (!created) {
        if (menu) DestroyMenu(menu);
        return FALSE;
    }
    m_hMenuDefault = ::GetMenu(m_hWnd);
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    const CString title = LoadResourceTitle(nIDResource);

    LPCTSTR windowClass = nullptr;
    if (HasResource(nIDResource, RT_GROUP_ICON)) {
        HICON icon = LoadIconW(AfxFindResourceHandle(MAKEINTRESOURCEW(nIDResource), RT_GROUP_ICON),
                               MAKEINTRESOURCEW(nIDResource));
        windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), icon);
    }
    LPCTSTR menu = HasResource(nIDResource, RT_MENU) ? MAKEINTRESOURCEW(nIDResource) : nullptr;
    if (!Create(windowClass, title, dwDefaultStyle, rectDefault, pParentWnd, menu, 0, pContext)) return FALSE;
    if (HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(nIDResource), RT_ACCELERATOR))
        m_hAccelTable = LoadAcceleratorsW(module, MAKEINTRESOURCEW(nIDResource));
    // A frame made without a template's context has its views ready now.
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    if (!OnCreateClient(lpcs, pContext)) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

// A view whose creation fails has deleted itself: its window got WM_NCDESTROY.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CRuntimeClass* viewClass = pContext->m_pNewViewClass;
    if (!viewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) return nullptr;
    auto* view = static_cast<CWnd*>(viewClass->CreateObject());
    if (!view) return nullptr;
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::RecalcLayout(BOOL) {
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (!pane) return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::MoveWindow(pane, 0, 0, client.right, client.bottom, TRUE);
}

void CFrameWnd::OnSize(UINT nType, int, int) {
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

// The focus belongs in the active view (an MDI child's procedure still hears of it first).
void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    if (m_pViewActive && m_pViewActive->m_hWnd) m_pViewActive->SetFocus();
}
