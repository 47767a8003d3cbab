// Answers the message boxes that the calling thread shows, and records what they said.
//
//   MessageBoxHook boxes(IDYES);
//   int answer = AfxMessageBox(L"Overwrite?", MB_YESNO);   // returns IDYES at once
//   EXPECT_EQ(L"Overwrite?", boxes.Shown().at(0).text);
//
// A thread hook: it sees only boxes of the thread that created it, and only one may be active on
// a thread at a time. Each box is answered once, when it is first activated; windows that were
// open before the hook are left alone.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class MessageBoxHook {
public:
    struct Box {
        std::wstring caption;
        std::wstring text;
        HWND owner;
    };

    explicit MessageBoxHook(int answer = IDOK);
    ~MessageBoxHook();
    MessageBoxHook(const MessageBoxHook&) = delete;
    MessageBoxHook& operator=(const MessageBoxHook&) = delete;

    const std::vector<Box>& Shown() const { return m_shown; }
    void SetAnswer(int answer) { m_answer = answer; }
    // Called with each box as it is answered: for code that ends the process once the box closes.
    void OnShown(std::function<void(const Box&)> onShown) { m_onShown = std::move(onShown); }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND dialog);

    HHOOK m_hook = nullptr;
    int m_answer;
    std::vector<Box> m_shown;
    std::function<void(const Box&)> m_onShown;
};
