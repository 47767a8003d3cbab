// Real input for window tests: the pointer is placed on a window's client point and the button
// and key events go through the system's input queue, as a user's would. They are queued, not
// dispatched: pump the thread's messages (or let a modal loop do it) to have them handled.
// Tests that move the pointer need the display to themselves.
#pragma once

#include <windows.h>

namespace input {

inline void Send(DWORD mouseFlags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = mouseFlags;
    SendInput(1, &in, sizeof in);
}

// Puts the pointer on the client point and queues a move there.
inline void PointerTo(HWND wnd, POINT client) {
    ClientToScreen(wnd, &client);
    SetCursorPos(client.x, client.y);
    Send(MOUSEEVENTF_MOVE);  // a move of nothing: the event carries the new position
}

inline void LeftDown() { Send(MOUSEEVENTF_LEFTDOWN); }
inline void LeftUp() { Send(MOUSEEVENTF_LEFTUP); }

inline void Key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
}

// Presses at `from`, moves in `steps` even steps and releases at `to`.
inline void Drag(HWND wnd, POINT from, POINT to, int steps = 4) {
    PointerTo(wnd, from);
    LeftDown();
    for (int i = 1; i <= steps; ++i)
        PointerTo(wnd, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    LeftUp();
}

inline void Click(HWND wnd, POINT at) {
    PointerTo(wnd, at);
    LeftDown();
    LeftUp();
}

}  // namespace input
