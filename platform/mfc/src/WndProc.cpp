// The layer's window procedure: every message of a window that has a permanent object goes
// through that object's WindowProc, and no exception gets out.
#include <afxwin.h>

#include <exception>

#include "ThreadState.h"

namespace {

// The message a handler threw on gets a result that cannot make things worse: a window that
// failed in WM_CREATE is not created, and a failed paint is not asked for again at once.
LRESULT SafeResult(const MSG& msg) {
    if (msg.message == WM_CREATE) return -1;
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    return 0;
}

void ReportUnknown(const char* what) {
    CString text(L"An unexpected error stopped the handling of a message");
    if (what && *what) text += L": " + CString(what);
    AfxMessageBox(text + L".", MB_ICONEXCLAMATION);
}

// What the window layer does with an exception that a handler let through: a CException* is
// reported by the thread object, anything else by a message box with what it says.
LRESULT HandleException(const MSG& msg, std::exception_ptr failure) {
    LRESULT result = SafeResult(msg);
    try {
        try {
            std::rethrow_exception(failure);
        } catch (CException* e) {
            CWinThread* thread = AfxGetThread();
            result = thread ? thread->ProcessWndProcException(e, &msg) : AfxProcessWndProcException(e, &msg);
            e->Delete();
        } catch (const std::exception& e) {
            ReportUnknown(e.what());
        } catch (...) {
            ReportUnknown(nullptr);
        }
    } catch (...) {
        // Reporting failed as well: the message's safe result is all that is left to give.
    }
    return result;
}

// Ends the object's hold on a window that is going away: the last message it sees.
void EndWindow(CWnd& wnd, WNDPROC super) {
    HWND h = wnd.m_hWnd;
    auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(h, GWLP_WNDPROC));
    if (super && current == &AfxWndProc)
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(super));
    wnd.Detach();
}

}  // namespace

LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg) {
    MSG msg = pMsg ? *pMsg : MSG{};
    LRESULT result = SafeResult(msg);
    e->ReportError(MB_ICONEXCLAMATION);
    return result;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);

    daxmfc::ThreadState& state = daxmfc::CurrentThread();
    MSG saved = state.lastSentMsg;
    state.lastSentMsg = {hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    WNDPROC super = wnd->m_pfnSuper;
    try {
        result = wnd->WindowProc(nMsg, wParam, lParam);
    } catch (...) {
        result = HandleException(state.lastSentMsg, std::current_exception());
    }
    // The handler may have let the window go already (Detach, UnsubclassWindow).
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == wnd) {
        EndWindow(*wnd, super);
        wnd->m_pfnSuper = nullptr;  // the object may be created again, with another window
        try {
            wnd->PostNcDestroy();
        } catch (...) {
            HandleException(state.lastSentMsg, std::current_exception());
        }
    }
    state.lastSentMsg = saved;
    return result;
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return &daxmfc::CurrentThread().lastSentMsg; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG* msg = GetCurrentMessage();
    return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}
