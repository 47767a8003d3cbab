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
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;  // zero relative motion: a move at the new position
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
