// An MDI application for the frame tests: a main frame, note documents that remember a
// colour, child frames, and views that paint the colour. Each class notes the commands it
// handles, so that a test sees which one took a command.
#pragma once

#include <afxcontrolbars.h>
#include <gtest/gtest.h>

#include <string>

constexpr UINT IDR_NOTE = 300;
constexpr UINT IDR_SKETCH = 301;

// Which command each kind of target handles: a command goes to the first of them on its route.
enum : UINT {
    ID_TO_VIEW = 40001,   // view, document, child frame, main frame and application handle it
    ID_TO_DOC = 40002,    // all but the view
    ID_TO_CHILD = 40003,  // child frame, main frame, application
    ID_TO_MAIN = 40004,   // main frame, application
    ID_TO_APP = 40005,    // only the application
    ID_TO_NOBODY = 40006,
};

// Who took the last command.
inline std::wstring g_handledBy;
// Note documents alive now.
inline int g_liveNotes = 0;

class CNoteDoc : public CDocument {
    DECLARE_DYNCREATE(CNoteDoc)
public:
    CNoteDoc() { ++g_liveNotes; }
    ~CNoteDoc() override { --g_liveNotes; }
    COLORREF colour = RGB(200, 30, 30);

protected:
    afx_msg void OnView() { g_handledBy = L"doc"; }
    afx_msg void OnDoc() { g_handledBy = L"doc"; }
    DECLARE_MESSAGE_MAP()
};

class CNoteView : public CView {
    DECLARE_DYNCREATE(CNoteView)
public:
    CNoteDoc* GetNote() const { return static_cast<CNoteDoc*>(GetDocument()); }
    void OnDraw(CDC* pDC) override {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, GetNote()->colour);
    }
    int initialUpdates = 0;
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }

protected:
    afx_msg void OnView() { g_handledBy = L"view"; }
    DECLARE_MESSAGE_MAP()
};

class CNoteFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CNoteFrame)
protected:
    afx_msg void OnHandled(UINT) { g_handledBy = L"child"; }
    DECLARE_MESSAGE_MAP()
};

class CMainFrame : public CMDIFrameWndEx {
protected:
    afx_msg void OnHandled(UINT) { g_handledBy = L"main"; }
    DECLARE_MESSAGE_MAP()
};

class CNotesApp : public CWinApp {
public:
    CNotesApp() : CWinApp(L"Notes") {}
    // A shown main frame, made the main window; false when it could not be made.
    bool MakeMainFrame() {
        auto* frame = new CMainFrame;
        if (!frame->Create(nullptr, L"Notes", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CRect(20, 20, 620, 470)))
            return false;
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        return true;
    }
    CMainFrame* Main() const { return static_cast<CMainFrame*>(m_pMainWnd); }

protected:
    afx_msg void OnHandled(UINT) { g_handledBy = L"app"; }
    DECLARE_MESSAGE_MAP()
};

// Dispatches what is queued for this thread.
inline void PumpFrames() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
