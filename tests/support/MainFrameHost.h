// A host's main frame over the library's CBaseFrame, for suites that need a real main window.
//
// CHostFrame makes the library's part on WM_CREATE, as every host's frame must. MainFrameHost
// is an application whose main window is such a frame while it is open; closing it destroys
// the window, and the frame deletes itself, writing the configuration back.
#pragma once

#include <DaxBase.h>

class CHostFrame : public CBaseFrame {
public:
    using CBaseFrame::ThreadPreloadFonts;
    int OnCreate(LPCREATESTRUCT cs) override { return CBaseFrame::OnCreate(cs); }

protected:
    DECLARE_MESSAGE_MAP()
};

class MainFrameHost {
public:
    MainFrameHost() : m_app(L"Host") {}
    ~MainFrameHost() { Close(); }
    MainFrameHost(const MainFrameHost&) = delete;
    MainFrameHost& operator=(const MainFrameHost&) = delete;

    // Creates and shows the frame, with a plain mark manager unless told otherwise. False when
    // the window could not be made: the frame has then deleted itself.
    bool Open(bool withMarkMgr = true);
    // Destroys the frame window (nothing when none is open).
    void Close();

    CHostFrame* Frame() const { return m_frame; }
    CWinApp& App() { return m_app; }

private:
    CWinApp m_app;
    CHostFrame* m_frame = nullptr;
};

// Dispatches what is queued for this thread.
void PumpHostMessages();
