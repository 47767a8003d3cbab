#include "UserInput.h"

#include <afxwin.h>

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

#include <cstdlib>

namespace control_input {

namespace {

// Thread hooks see each key and mouse message as the thread takes it from its queue, whoever
// takes it (the test's loop or a control's own loop): a press has been dispatched once its
// release has been taken.
thread_local int g_releasesTaken = 0;

LRESULT CALLBACK OnKey(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (lParam & 0x80000000)) ++g_releasesTaken;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnMouse(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam == WM_LBUTTONUP || wParam == WM_RBUTTONUP || wParam == WM_MBUTTONUP))
        ++g_releasesTaken;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs send() and waits until the thread has taken the release it sent.
void SendAndWait(const std::function<void()>& send) {
    thread_local HHOOK keys = SetWindowsHookExW(WH_KEYBOARD, &OnKey, nullptr, GetCurrentThreadId());
    thread_local HHOOK mouse = SetWindowsHookExW(WH_MOUSE, &OnMouse, nullptr, GetCurrentThreadId());
    (void)keys;
    (void)mouse;
    const int before = g_releasesTaken;
    send();
    PumpUntil([&] { return g_releasesTaken > before; }, 5000);
    PumpFor(20);
}

void DispatchPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (CWnd::WalkPreTranslateTree(nullptr, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

bool BringToFront(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    SetForegroundWindow(top);
    SetActiveWindow(top);
    SetFocus(window);
    PumpUntil([&] { return GetForegroundWindow() == top; }, 1000);
    return GetForegroundWindow() == top;
}

// Two single clicks at one place in quick succession would make a double click.
static void AvoidDoubleClick(POINT screen) {
    static ULONGLONG lastTime = 0;
    static POINT lastPoint{};
    const ULONGLONG now = GetTickCount64(), limit = GetDoubleClickTime() + 50;
    const bool samePlace = std::abs(screen.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                           std::abs(screen.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (samePlace && now - lastTime < limit) PumpFor(static_cast<int>(limit - (now - lastTime)));
    lastTime = GetTickCount64();
    lastPoint = screen;
}

void Click(HWND window, POINT client, Button button, bool doubleClick) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    AvoidDoubleClick(screen);
    MouseMoveTo(screen);
    PumpFor(20);
    const DWORD down = button == Button::Left    ? MOUSEEVENTF_LEFTDOWN
                       : button == Button::Right ? MOUSEEVENTF_RIGHTDOWN
                                                 : MOUSEEVENTF_MIDDLEDOWN;
    const DWORD up = down << 1;  // each button's release is the bit above its press
    for (int i = 0; i < (doubleClick ? 2 : 1); ++i)
        SendAndWait([&] {
            MouseButton(down);
            MouseButton(up);
        });
}

void PressKey(WORD virtualKey) {
    SendAndWait([&] { KeyPress(virtualKey); });
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!done()) {
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DispatchPending();
    }
    return true;
}

void PumpFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    do {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DispatchPending();
    } while (GetTickCount64() < end);
}

}  // namespace control_input
