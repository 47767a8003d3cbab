#include "support/MessageBoxHook.h"

#include <stdexcept>

namespace {

// The hook procedure gets no context of its own: the active hook of each thread is kept here.
thread_local MessageBoxHook* t_active = nullptr;

// The static control that holds a message box's text has this id.
constexpr int kTextControlId = 0xFFFF;
// Marks a box as answered, or a window as there before the hook; the mark goes with the window,
// whose handle may later be reused.
constexpr wchar_t kAnsweredMark[] = L"MessageBoxHook.Answered";

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A dialog that holds a message box's text: other dialogs of the thread (a test's own modal
// dialog, activated again when the box closes) are left alone.
bool IsMessageBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return wcscmp(name, L"#32770") == 0 && GetDlgItem(window, kTextControlId) != nullptr;
}

// A dialog of the test's own that was open before the hook is no box to answer, even where a
// label of it has the box's text id (-1, as unnamed labels have): activated again when a box
// of its own closes, it would be sent the answer.
BOOL CALLBACK MarkAnswered(HWND window, LPARAM) {
    SetPropW(window, kAnsweredMark, reinterpret_cast<HANDLE>(1));
    return TRUE;
}

}  // namespace

MessageBoxHook::MessageBoxHook(int answer) : m_answer(answer) {
    if (t_active) throw std::logic_error("a message box hook is already active on this thread");
    EnumThreadWindows(GetCurrentThreadId(), &MarkAnswered, 0);
    m_hook = SetWindowsHookExW(WH_CBT, &MessageBoxHook::OnCbt, nullptr, GetCurrentThreadId());
    if (!m_hook) throw std::runtime_error("SetWindowsHookEx failed");
    t_active = this;
}

MessageBoxHook::~MessageBoxHook() {
    UnhookWindowsHookEx(m_hook);
    t_active = nullptr;
}

LRESULT CALLBACK MessageBoxHook::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && t_active) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (IsMessageBox(window)) t_active->Answer(window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageBoxHook::Answer(HWND dialog) {
    if (GetPropW(dialog, kAnsweredMark)) return;
    SetPropW(dialog, kAnsweredMark, reinterpret_cast<HANDLE>(1));
    HWND textControl = GetDlgItem(dialog, kTextControlId);
    m_shown.push_back({WindowText(dialog), textControl ? WindowText(textControl) : std::wstring(),
                       GetWindow(dialog, GW_OWNER)});
    if (m_onShown) m_onShown(m_shown.back());
    // Posted: the box is still being set up while it is activated.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(m_answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, m_answer)));
}
