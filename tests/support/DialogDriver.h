// Works the dialogs that the calling thread shows, one step at a time, from a thread timer: a
// modal dialog runs its own loop, and the test gets control back only when the dialog ends.
//
//   DialogDriver driver;
//   driver.Then([](HWND dlg) { SetDlgItemTextW(dlg, IDC_NAME, L"pen 1"); });
//   driver.Then([](HWND dlg) { PressButton(dlg, IDOK); });
//   EXPECT_EQ(IDOK, dialog.DoModal());
//
// Each tick takes the thread's enabled, visible dialog window (the one in front: an owner is
// disabled while its modal dialog runs) and gives it the next step. One driver per thread.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>

class DialogDriver {
public:
    using Step = std::function<void(HWND dialog)>;

    explicit DialogDriver(UINT intervalMs = 30) {
        Current() = this;
        m_timer = SetTimer(nullptr, 0, intervalMs, &OnTimer);
    }
    ~DialogDriver() {
        KillTimer(nullptr, m_timer);
        Current() = nullptr;
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    size_t Pending() const { return m_steps.size(); }

    // The thread's dialog in front, or null.
    static HWND FrontDialog() {
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &TakeDialog, reinterpret_cast<LPARAM>(&found));
        return found;
    }

private:
    static BOOL CALLBACK TakeDialog(HWND window, LPARAM out) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
            *reinterpret_cast<HWND*>(out) = window;
            return FALSE;
        }
        return TRUE;
    }
    static DialogDriver*& Current() {
        thread_local DialogDriver* current = nullptr;
        return current;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        DialogDriver* driver = Current();
        if (!driver || driver->m_steps.empty() || driver->m_busy) return;
        HWND dialog = FrontDialog();
        if (!dialog) return;
        Step step = std::move(driver->m_steps.front());
        driver->m_steps.pop_front();
        // A step may open another modal loop, whose ticks must not run the next step inside it.
        driver->m_busy = true;
        step(dialog);
        driver->m_busy = false;
    }

    UINT_PTR m_timer = 0;
    bool m_busy = false;
    std::deque<Step> m_steps;
};

// Presses a dialog's button as a click would: the dialog receives BN_CLICKED from it.
inline void PressButton(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
