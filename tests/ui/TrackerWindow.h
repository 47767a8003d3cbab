// A real window that runs a tracker's loop when it is pressed, for tests that drag with real
// mouse input.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include "support/UserInput.h"
#include "ui/AdvTracker.h"

#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// Records the preview calls of the tracking loop.
class RecordingTracker : public CAdvTracker {
public:
    struct PreviewCall {
        CRect rect;
        BOOL erase, finalErase;
    };
    using CAdvTracker::CAdvTracker;
    void DrawTrackerRect(const RECT* rect, CWnd*, CDC* dc, CWnd*) override {
        calls.push_back({*rect, m_bErase, m_bFinalErase});
        if (!drawPreview) return;
        // A dotted outline drawn twice takes itself away again.
        CPen pen(PS_DOT, 1, RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
        const int rop = dc->SetROP2(R2_NOTXORPEN);
        CRect r = *rect;
        r.NormalizeRect();
        dc->Rectangle(r);
        dc->SetROP2(rop);
        dc->SelectObject(oldBrush);
        dc->SelectObject(old);
        if (onPreview && !m_bErase) onPreview();
    }
    std::vector<PreviewCall> calls;
    bool drawPreview = false;
    std::function<void()> onPreview;  // after a preview is drawn, while the loop runs
};

class CTrackerWnd : public CWnd {
public:
    RecordingTracker tracker;
    BOOL allowInvert = FALSE;
    bool rubberBand = false;
    int result = -1;  // what Track returned, -1 before any press
    bool pressed = false;

    bool Create(int width = 400, int height = 300) {
        return CreateEx(0, nullptr, L"tracker", WS_POPUP | WS_VISIBLE, 40, 40, width, height, nullptr,
                        nullptr) != FALSE;
    }
    POINT Screen(CPoint client) const {
        ClientToScreen(&client);
        return client;
    }
    // Plays a press at `from`, moves through `path` and ends with `finish` (the left button's
    // release unless another ending is given), and waits until the press was handled.
    void Drag(CPoint from, std::vector<CPoint> path, std::function<void()> finish = {}) {
        pressed = false;
        result = -1;
        std::vector<POINT> screen;
        for (CPoint p : path) screen.push_back(Screen(p));
        const POINT start = Screen(from);
        {
            InputPlayer player([&] {
                MouseMoveTo(start);
                MouseButton(MOUSEEVENTF_LEFTDOWN);
                for (POINT p : screen) MouseMoveTo(p);
                if (finish)
                    finish();
                else
                    MouseButton(MOUSEEVENTF_LEFTUP);
            });
            WaitForPress();
        }
        Settle();
    }
    // Dispatches until the press has been handled (the loop inside it has ended).
    void WaitForPress() {
        const DWORD until = GetTickCount() + 20000;
        while (!pressed && GetTickCount() < until) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Pump();
        }
        ASSERT_TRUE(pressed) << "the press never reached the window";
    }
    // Takes what is still queued (a release after a cancel, for example).
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            Sleep(10);
            Pump();
        }
    }
    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

protected:
    // Presses follow each other quickly and often at one place: the second of two is a double
    // click, and it starts a drag all the same.
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
    afx_msg void OnLButtonDown(UINT, CPoint point) {
        result = rubberBand ? tracker.TrackRubberBand(this, point, allowInvert)
                            : tracker.Track(this, point, allowInvert);
        pressed = true;
    }
    afx_msg BOOL OnEraseBkgnd(CDC* dc) {
        CRect r;
        GetClientRect(&r);
        dc->FillSolidRect(&r, RGB(255, 255, 255));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
