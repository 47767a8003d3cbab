// CFrameWnd: a window that holds a document's views, and CCreateContext, which says what a
// frame makes while it is created.
//
// A frame made by its document template, or by the host with new, deletes itself when its
// window is destroyed (PostNcDestroy); its views are its child windows and go with it. The
// active view is not owned. Commands reach the frame's active view first (the view passes them
// to its document and the document to its template), then the frame's own map, then the
// application. Closing the last frame of a document closes the document; closing the main
// frame asks to save every modified document first, then closes them all. Failure: Create and
// LoadFrame return FALSE, and the object has then been deleted when a window was made.
// Call from the user-interface thread.
#pragma once

#include "afxmfcapi.h"
#include "afxstr.h"
#include "atltypes.h"
#include "daxmfc/Wnd.h"

class CDocTemplate;
class CDocument;
class CView;

// Added to a frame's style: the frame's title names its active document.
#define FWS_ADDTOTITLE 0x00008000L
// With FWS_ADDTOTITLE: the document's name comes before the application's.
#define FWS_PREFIXTITLE 0x00004000L
// The id of a frame's first pane: the view of a document frame, the MDI client of an MDI frame.
#define AFX_IDW_PANE_FIRST 0xE900
// The id of the first MDI child in the window menu.
#define AFX_IDM_FIRST_MDICHILD 0xFF00
// Sent to a frame's views, once the frame is made, to call OnInitialUpdate.
#define WM_INITIALUPDATE 0x0364
// The style of a view in its frame.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// What a frame makes while it is created: the view of this class for this document. The
// pointers are not owned.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class DAXMFC_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    // CW_USEDEFAULT everywhere: Windows places and sizes the frame.
    static const CRect rectDefault;

    CFrameWnd() = default;

    // lpszMenuName null: no menu.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                        LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0,
                        CCreateContext* pContext = nullptr);
    // Takes the title (the text before the first '\n' of string nIDResource), the menu, the
    // icon and the accelerators of nIDResource, each when the resource has it.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    // With bNotify, the views hear of it through OnActivateView.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Shows the frame (nCmdShow -1: as it is, or restored when minimised) and brings it to the top.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Picks the first pane as the active view when there is none; with bMakeVisible sends
    // WM_INITIALUPDATE to the views and shows the frame. Then brings the title up to date.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Puts the first pane over the whole client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The frame's title with the document's name (null: the title alone).
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    // A view of pContext's view class, as the child nID.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HMENU m_hMenuDefault = nullptr;  // the menu the frame was made with
    HACCEL m_hAccelTable = nullptr;  // the frame's accelerators, from LoadFrame
    CString m_strTitle;              // the application's part of the title
    int m_nWindow = 0;               // which of its document's frames (0: the only one)

protected:
    // Makes the view that pContext asks for; FALSE fails the frame's creation.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override { delete this; }
    // True when the frame answers to the application's commands after its own (not an MDI child,
    // whose MDI frame does that after its own map).
    virtual bool RoutesToApp() const { return true; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    CView* m_pViewActive = nullptr;

    DECLARE_MESSAGE_MAP()
};
