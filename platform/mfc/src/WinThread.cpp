// The message loop of the user-interface thread.
#include <afxwin.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

int CWinThread::Run() {
    bool idle = true;
    LONG idleCount = 0;
    MSG peek;
    for (;;) {
        // Idle work runs only while the queue is empty. With OnIdle below, passes 0 and 1 run, the
        // second returns FALSE, and PumpMessage then waits for a message.
        while (idle && !PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) idle = false;
        }
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage() {
    // WM_QUIT ends the loop here and stays in m_msgCur, from which ExitInstance reads the exit
    // code.
    if (!GetMessageW(&m_msgCur, nullptr, 0, 0)) return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        TranslateMessage(&m_msgCur);
        DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

// The window the message is for and its parents up to the main window see it first; a message
// of another top-level window (a dialog, a tool window) is then offered to the main window.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    CWnd* mainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(mainWnd ? mainWnd->m_hWnd : nullptr, pMsg)) return TRUE;
    if (mainWnd && pMsg->hwnd) {
        // The style test stops the climb at a popup, for which GetParent would return the owner.
        HWND top = pMsg->hwnd;
        while ((GetWindowLongPtrW(top, GWL_STYLE) & WS_CHILD) && GetParent(top)) top = GetParent(top);
        // The main window's own children are left out, as the walk above has already shown it
        // their messages.
        if (top != mainWnd->m_hWnd) return mainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

// Pass 0 updates the command user interface, and pass 1 clears the temporary objects and ends the
// round.
BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        if (CWnd* mainWnd = m_pMainWnd; mainWnd && mainWnd->m_hWnd && IsWindowVisible(mainWnd->m_hWnd)) {
            mainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            mainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    } else {
        // The pair leaves the lock count as it was, so temporary objects survive if an outer lock
        // is held; an unlock alone would use up that lock.
        AfxLockTempMaps();
        AfxUnlockTempMaps(TRUE);
    }
    return lCount < 1;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
    constexpr UINT kCaretBlink = 0x0118;
    // Windows can repeat a mouse move without any movement. Of two equal messages at (10, 20) the
    // first returns TRUE, the second FALSE, so a resting mouse starts no new idle round.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        bool same =
            m_nMsgLast == pMsg->message && m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return !same;
    }
    // A blinking caret would otherwise set off idle work at every blink.
    return pMsg->message != WM_PAINT && pMsg->message != kCaretBlink;
}

int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
    return AfxProcessWndProcException(e, pMsg);
}
