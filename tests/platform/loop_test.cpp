#include "WindowFixture.h"

namespace {

// Eats the key given to it, so that the window it is for never sees it.
class CFilterWnd : public CLogWnd {
public:
    UINT eats = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message != WM_KEYDOWN) return FALSE;
        Note(L"Pre(%u)", static_cast<unsigned>(msg->wParam));
        return msg->wParam == eats;
    }

protected:
    afx_msg void OnKeyDown(UINT ch, UINT, UINT) { Note(L"Key(%u)", ch); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFilterWnd, CLogWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(L"Loop") {}
    std::vector<std::wstring> seen;
    std::vector<LONG> idleCounts;
    std::vector<BOOL> idleAnswers;
    BOOL initResult = TRUE;
    CFilterWnd* frameToMake = nullptr;

    BOOL InitInstance() override {
        if (frameToMake && CreateTopLevel(*frameToMake)) m_pMainWnd = frameToMake;
        return initResult;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (CWinApp::PreTranslateMessage(msg)) return TRUE;
        if (msg->message == WM_KEYDOWN) seen.push_back(L"App(" + std::to_wstring(msg->wParam) + L")");
        return FALSE;
    }
    BOOL OnIdle(LONG count) override {
        idleCounts.push_back(count);
        idleAnswers.push_back(CWinApp::OnIdle(count));
        return idleAnswers.back();
    }
};

TEST(CWinApp, RunOffersEachMessageToTheWindowChainThenTheApplication) {
    CTestApp app;
    CFilterWnd frame, child;
    ASSERT_TRUE(CreateTopLevel(frame));
    ASSERT_TRUE(child.Create(nullptr, L"child", WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 7));
    app.m_pMainWnd = &frame;
    frame.eats = 'F';
    child.eats = 'C';

    for (WPARAM key : {'C', 'F', 'X'}) child.PostMessage(WM_KEYDOWN, key, 0);
    // A message for a foreign top-level window is still offered to the main window.
    CFilterWnd other;
    ASSERT_TRUE(CreateTopLevel(other, L"other"));
    other.PostMessage(WM_KEYDOWN, 'F', 0);
    // Destroying the main window ends the loop with exit code 0.
    frame.PostMessage(WM_CLOSE);

    EXPECT_EQ(0, app.Run());
    // The child eats C; F passes the child and is eaten by the frame; X reaches the handler.
    EXPECT_EQ((std::vector<std::wstring>{L"Pre(67)", L"Pre(70)", L"Pre(88)", L"Key(88)"}), child.log);
    EXPECT_EQ((std::vector<std::wstring>{L"Pre(70)", L"Pre(88)", L"Pre(70)"}), frame.log);
    EXPECT_EQ((std::vector<std::wstring>{L"Pre(70)"}), other.log);
    EXPECT_EQ((std::vector<std::wstring>{L"App(88)"}), app.seen);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    EXPECT_EQ(nullptr, frame.m_hWnd);
}

void CALLBACK QuitWithSeven(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostQuitMessage(7);
}

TEST(CWinApp, IdleTimeRunsOnceAQueueEmptiesAndTheQuitCodeIsTheExitCode) {
    CTestApp app;
    // A timer message comes only once the queue is empty, so idle time has passed by then.
    SetTimer(nullptr, 0, 1, &QuitWithSeven);
    EXPECT_EQ(7, app.Run());
    // Count 0 updates commands and asks for more; count 1 cleans the temporary objects and
    // asks for no more until the next message.
    ASSERT_GE(app.idleCounts.size(), 2u);
    EXPECT_EQ(0, app.idleCounts[0]);
    EXPECT_EQ(1, app.idleCounts[1]);
    EXPECT_TRUE(app.idleAnswers[0]);
    EXPECT_FALSE(app.idleAnswers[1]);
}

TEST(AfxWinMain, RunsTheApplicationOrEndsAFailedStart) {
    {
        CTestApp app;
        CFilterWnd frame;
        app.frameToMake = &frame;
        app.initResult = FALSE;
        EXPECT_EQ(0, AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(L"-x"), SW_HIDE));
        EXPECT_EQ(nullptr, frame.m_hWnd);  // the main window of a failed start is destroyed
        EXPECT_STREQ(L"-x", app.m_lpCmdLine);
        EXPECT_EQ(SW_HIDE, app.m_nCmdShow);
    }
    {
        CTestApp app;
        CFilterWnd frame;
        app.frameToMake = &frame;
        PostQuitMessage(3);
        EXPECT_EQ(3, AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(L""), SW_SHOW));
        frame.DestroyWindow();
    }
    EXPECT_EQ(-1, AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(L""), SW_SHOW));
}

}  // namespace
