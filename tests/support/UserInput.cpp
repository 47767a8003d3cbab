#include "UserInput.h"

namespace {

// Room for the window's thread to take each event before the next one, so that a test sees
// the same order of moves on a slow, emulated machine.
constexpr DWORD kStepMs = 15;

void Send(INPUT input) {
    SendInput(1, &input, sizeof(input));
    Sleep(kStepMs);
}

}  // namespace

void MouseMoveTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    // The event carries its own position: on a slow machine the warp of SetCursorPos may not
    // have landed when the next button event is made, and that event would take the old place.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(input);
}

void MouseButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    Send(input);
}

void KeyPress(WORD vk) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    Send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(input);
}
