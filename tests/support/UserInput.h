// Real mouse and keyboard input for tests that drive a window's own message loop.
//
// Under Xvfb without a window manager, SetCursorPos followed by SendInput reaches the window
// under the pointer (or the one that captured the mouse) as real WM_MOUSEMOVE and button
// messages, in order, even while that window's thread sits in a modal loop of its own. So a
// second thread plays the gestures (InputPlayer) while the test thread is blocked in the
// code under test. Keyboard input goes to the focus window of the foreground thread; a test
// makes its window the foreground one first. Tests that move the pointer need the display to
// themselves (the suites take turns through CTest's desktop lock).
#pragma once

#include <windows.h>

#include <functional>
#include <thread>

// Moves the pointer to a screen point and sends one real move there, at an absolute position.
void MouseMoveTo(POINT screen);
void MouseButton(DWORD flags);  // MOUSEEVENTF_LEFTDOWN, _LEFTUP, _RIGHTDOWN, _RIGHTUP
void KeyPress(WORD vk);

// Runs a gesture on a thread of its own, so that the caller can enter a modal loop meanwhile;
// the destructor waits for it.
class InputPlayer {
public:
    explicit InputPlayer(std::function<void()> gesture) : m_thread(std::move(gesture)) {}
    ~InputPlayer() { m_thread.join(); }
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

private:
    std::thread m_thread;
};

// For controls driven by the test's own loop: Click and PressKey return once the thread has
// taken what they sent from its queue (thread hooks see it), and the loop offers each message
// to the window objects' PreTranslateMessage first, as the application's loop does.
namespace control_input {

enum class Button { Left, Right, Middle };

// Makes the window the foreground window with the keyboard focus in it; false when Wine refused.
bool BringToFront(HWND window);
// A click (or a double click) at a point of the window's client area.
void Click(HWND window, POINT client, Button button = Button::Left, bool doubleClick = false);
// Presses and releases a virtual key.
void PressKey(WORD virtualKey);

// Dispatches this thread's messages until done() holds or timeoutMs passes; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 2000);
// Dispatches this thread's messages for a while: for effects that must not happen.
void PumpFor(int milliseconds);

}  // namespace control_input
