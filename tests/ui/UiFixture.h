// What the user-interface tests share beside the window layer's fixture: texts and real clicks.
#pragma once

#include <DaxBase.h>
#include <gtest/gtest.h>

#include "platform/WindowFixture.h"

#include <string>
#include <vector>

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
