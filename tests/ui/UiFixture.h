// What the user-interface tests share: a parent window that logs its notifications, and pumping.
#pragma once

#include <DaxBase.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class CNoteWnd : public CWnd {
public:
    std::vector<std::wstring> log;
    void Note(const CString& line) { log.emplace_back(line.GetString()); }
};

inline bool CreateTopLevel(CWnd& wnd, int width = 320, int height = 200) {
    return wnd.CreateEx(0, nullptr, L"ui test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, width, height,
                        nullptr, nullptr) != FALSE;
}

inline void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

inline std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// A real click of the left button at a point of the screen.
inline void ClickAt(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}
