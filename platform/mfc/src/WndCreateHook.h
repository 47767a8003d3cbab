// Joins the object that the thread is creating a window for to the first window created, so
// that WM_NCCREATE and WM_CREATE reach the object's map. Nested creations (a frame making its
// view in WM_CREATE, an MDI client making a child) each set the object they create.
#pragma once

#include <afxwin.h>

#include <utility>

#include "ThreadState.h"

struct WndCreateHook {
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        daxmfc::ThreadState& state = daxmfc::CurrentThread();
        if (code == HCBT_CREATEWND && state.creating) {
            CWnd* wnd = std::exchange(state.creating, nullptr);
            auto hWnd = reinterpret_cast<HWND>(wParam);
            if (wnd->Attach(hWnd)) {
                wnd->PreSubclassWindow();
                auto old = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
                wnd->m_pfnSuper = old != &AfxWndProc ? old : nullptr;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    explicit WndCreateHook(CWnd* wnd) : m_state(daxmfc::CurrentThread()) {
        m_state.creating = wnd;
        if (!m_state.createHook) {
            m_state.createHook = SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId());
            m_installed = true;
        }
    }
    // The outermost creation removes the hook; a nested one leaves it to that one.
    ~WndCreateHook() {
        m_state.creating = nullptr;
        if (m_installed && m_state.createHook)
            UnhookWindowsHookEx(std::exchange(m_state.createHook, nullptr));
    }
    WndCreateHook(const WndCreateHook&) = delete;
    WndCreateHook& operator=(const WndCreateHook&) = delete;

    daxmfc::ThreadState& m_state;
    bool m_installed = false;
};
