/*
 * Keeps m_frame and the application's m_pMainWnd in step as the window opens and closes.
 */
#include "support/MainFrameHost.h"

BEGIN_MESSAGE_MAP(CHostFrame, CBaseFrame)
ON_WM_CREATE()
END_MESSAGE_MAP()

bool MainFrameHost::Open(bool withMarkMgr) {
    auto* frame = new CHostFrame;
    if (withMarkMgr) frame->m_pMarkMgr = new CBaseMarkMgr;
    if (!frame->Create(nullptr, L"Host", WS_OVERLAPPEDWINDOW, CRect(30, 30, 630, 480))) return false;
    m_frame = frame;
    m_app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    return true;
}

void MainFrameHost::Close() {
    // Makes a second Close harmless, such as the destructor's after an explicit one.
    if (!m_frame) return;
    m_frame->DestroyWindow();
    m_frame = nullptr;
    m_app.m_pMainWnd = nullptr;
    PumpHostMessages();
}

void PumpHostMessages() {
    MSG msg;
    // PeekMessageW returns at once on an empty queue, which ends the loop.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
