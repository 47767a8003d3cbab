// Windows that the window-layer tests create: a top-level window that lives for one test.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A CWnd that records which handlers ran, as "Name(args)" lines.
class CLogWnd : public CWnd {
public:
    std::vector<std::wstring> log;
    void Note(const wchar_t* format, ...) {
        va_list args;
        va_start(args, format);
        CString line;
        line.FormatV(format, args);
        va_end(args);
        log.emplace_back(line.GetString());
    }
    std::wstring Last() const { return log.empty() ? std::wstring() : log.back(); }
};

// Creates a visible top-level window of the layer's own class.
inline bool CreateTopLevel(CWnd& wnd, const wchar_t* title = L"test", int width = 300, int height = 200) {
    return wnd.CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, width, height, nullptr,
                        nullptr) != FALSE;
}

// Queues key presses for the window's thread: a menu's own loop reads them when it starts.
inline void PostKeys(HWND window, std::initializer_list<WPARAM> keys) {
    for (WPARAM key : keys) {
        PostMessageW(window, WM_KEYDOWN, key, 1);
        PostMessageW(window, WM_KEYUP, key, 0xC0000001);
    }
}

// Dispatches what is queued for this thread.
inline void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
