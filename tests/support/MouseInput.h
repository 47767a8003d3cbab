// Gestures of real input on one window's client points, queued through the system's input
// queue (UserInput.h) as a user's would be. They are queued, not dispatched: pump the thread's
// messages (or let a modal loop do it) to have them handled.
#pragma once

#include "support/UserInput.h"

#include <windows.h>

namespace input {

// Puts the pointer on the client point and queues a move there.
inline void PointerTo(HWND wnd, POINT client) {
    ClientToScreen(wnd, &client);
    MouseMoveTo(client);
}

inline void LeftDown() { MouseButton(MOUSEEVENTF_LEFTDOWN); }
inline void LeftUp() { MouseButton(MOUSEEVENTF_LEFTUP); }

// A key held down (or let go) across other input, as Ctrl during a click.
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
