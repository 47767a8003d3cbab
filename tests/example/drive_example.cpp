// Plays a user's first edit on the example editor that another process runs: on its new
// drawing, a box around the rectangle selects it and a drag of its body moves it (the move's
// preview is drawn with GDI+). Then closes the editor, answering No to saving the change.
// Exits with 0 when every step found its window.
//   drive_example.exe        (the editor runs on the same display)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace {

BOOL CALLBACK TakeEditor(HWND window, LPARAM out) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (wcsncmp(title, L"DaxBase Example", 15) != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(out) = window;
    return FALSE;
}

// The drawing view: the child of the MDI child, which is the child of the MDI client.
HWND DrawingView(HWND frame) {
    HWND client = FindWindowExW(frame, nullptr, L"MDIClient", nullptr);
    HWND child = client ? GetWindow(client, GW_CHILD) : nullptr;
    return child ? GetWindow(child, GW_CHILD) : nullptr;
}

// The editor's frame once it shows its first drawing.
HWND EditorWithin(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        HWND found = nullptr;
        EnumWindows(&TakeEditor, reinterpret_cast<LPARAM>(&found));
        if (found && DrawingView(found)) return found;
        Sleep(100);
    }
    return nullptr;
}

void MoveTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
    Sleep(60);
}

void Button(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
    Sleep(150);
}

void Drag(POINT from, POINT to) {
    MoveTo(from);
    Button(MOUSEEVENTF_LEFTDOWN);
    for (int i = 1; i <= 5; ++i) MoveTo({from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
    Button(MOUSEEVENTF_LEFTUP);
}

}  // namespace

int main() {
    HWND frame = EditorWithin(60000);
    HWND view = frame ? DrawingView(frame) : nullptr;
    if (!view) {
        std::puts("no editor with a new drawing");
        return 1;
    }
    Sleep(1000);  // the first paint
    // A new drawing shows the marking field, 120 x 90 mm around the origin, filling the view;
    // its rectangle spans x -45..-15 and y 5..25 mm.
    RECT client{};
    GetClientRect(view, &client);
    const double zoom = std::min(client.right / 120.0, client.bottom / 90.0);
    auto at = [&](double x, double y) {
        POINT p{static_cast<LONG>(client.right / 2 + x * zoom),
                static_cast<LONG>(client.bottom / 2 - y * zoom)};
        ClientToScreen(view, &p);
        return p;
    };
    Drag(at(-50, 30), at(-10, 1));
    Drag(at(-30, 15), at(-20, 5));

    PostMessageW(frame, WM_CLOSE, 0, 0);
    HWND ask = nullptr;
    for (int waited = 0; waited < 20000 && !ask; waited += 100) {
        Sleep(100);
        HWND box = FindWindowW(L"#32770", nullptr);
        DWORD process = 0, editor = 0;
        GetWindowThreadProcessId(box, &process);
        GetWindowThreadProcessId(frame, &editor);
        if (box && process == editor) ask = box;
    }
    if (!ask) {
        std::puts("the editor did not ask about the moved rectangle");
        return 1;
    }
    PostMessageW(ask, WM_COMMAND, IDNO, 0);
    std::puts("moved the rectangle and closed the editor");
    return 0;
}
