#include <windows.h>

#include <string>
#include <vector>

#include "FrameFixtures.h"
#include "support/MessageBoxHook.h"
#include "support/TestFiles.h"

namespace {

// A running notes application: its main frame and its one template.
class Frames : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.MakeMainFrame());
        notes = new CMultiDocTemplate(IDR_NOTE, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                      RUNTIME_CLASS(CNoteView));
        app.AddDocTemplate(notes);
    }
    void TearDown() override {
        if (app.m_pMainWnd) {
            MessageBoxHook boxes(IDNO);
            app.Main()->SendMessage(WM_CLOSE);
        }
        PumpFrames();
    }

    CNoteDoc* NewNote() {
        app.OnFileNew();
        PumpFrames();
        POSITION pos = notes->GetFirstDocPosition();
        CDocument* last = nullptr;
        while (pos) last = notes->GetNextDoc(pos);
        return static_cast<CNoteDoc*>(last);
    }
    static CNoteView* ViewOf(CDocument* doc) {
        POSITION pos = doc->GetFirstViewPosition();
        return pos ? static_cast<CNoteView*>(doc->GetNextView(pos)) : nullptr;
    }
    static std::wstring TextOf(HWND hWnd) {
        wchar_t text[256] = {};
        GetWindowTextW(hWnd, text, 256);
        return text;
    }

    CNotesApp app;
    CMultiDocTemplate* notes = nullptr;
};

COLORREF PixelAt(CWnd* wnd, int x, int y) {
    wnd->RedrawWindow();
    HDC dc = GetDC(wnd->m_hWnd);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(wnd->m_hWnd, dc);
    return colour;
}

TEST_F(Frames, TwoDocumentsGetAFrameAndAViewEachThatPaintTheirOwnDocument) {
    CNoteDoc* first = NewNote();
    CNoteDoc* second = NewNote();
    ASSERT_NE(first, second);
    first->colour = RGB(0, 0, 255);
    second->colour = RGB(0, 160, 0);

    CNoteView* firstView = ViewOf(first);
    CNoteView* secondView = ViewOf(second);
    ASSERT_TRUE(firstView && secondView);
    EXPECT_EQ(first, firstView->GetDocument());
    EXPECT_EQ(1, firstView->initialUpdates);
    auto* firstFrame = firstView->GetParentFrame();
    auto* secondFrame = secondView->GetParentFrame();
    ASSERT_TRUE(firstFrame->IsKindOf(RUNTIME_CLASS(CNoteFrame)));
    EXPECT_EQ(app.Main()->m_hWndMDIClient, GetParent(firstFrame->m_hWnd));
    EXPECT_EQ(firstView, firstFrame->GetActiveView());
    EXPECT_EQ(app.Main(), firstView->GetTopLevelFrame());

    // The newest is active, and the titles come from the template's document name.
    EXPECT_EQ(secondFrame, app.Main()->MDIGetActive());
    EXPECT_EQ(second, app.Main()->GetActiveDocument());
    EXPECT_EQ(L"Note1", TextOf(firstFrame->m_hWnd));
    EXPECT_EQ(L"Note2", TextOf(secondFrame->m_hWnd));
    EXPECT_EQ(L"Notes - Note2", TextOf(app.Main()->m_hWnd));

    app.Main()->MDITile(MDITILE_VERTICAL);
    PumpFrames();
    EXPECT_EQ(RGB(0, 0, 255), PixelAt(firstView, 5, 5));
    EXPECT_EQ(RGB(0, 160, 0), PixelAt(secondView, 5, 5));

    app.Main()->MDIActivate(firstFrame);
    EXPECT_EQ(first, app.Main()->GetActiveDocument());
    EXPECT_EQ(L"Notes - Note1", TextOf(app.Main()->m_hWnd));
    first->SetTitle(L"Renamed");
    EXPECT_EQ(L"Renamed", TextOf(firstFrame->m_hWnd));
}

TEST_F(Frames, ACommandGoesToTheViewThenDocumentThenChildThenMainFrameThenApplication) {
    NewNote();
    struct Case {
        UINT id;
        const wchar_t* takenBy;
    };
    const Case cases[] = {
        {ID_TO_VIEW, L"view"}, {ID_TO_DOC, L"doc"}, {ID_TO_CHILD, L"child"},
        {ID_TO_MAIN, L"main"}, {ID_TO_APP, L"app"}, {ID_TO_NOBODY, L""},
    };
    for (const Case& c : cases) {
        g_handledBy.clear();
        app.Main()->SendMessage(WM_COMMAND, c.id);
        EXPECT_EQ(c.takenBy, g_handledBy) << c.id;
    }
    // Without a document the route starts at the main frame.
    app.CloseAllDocuments(FALSE);
    g_handledBy.clear();
    app.Main()->SendMessage(WM_COMMAND, ID_TO_VIEW);
    EXPECT_EQ(L"main", g_handledBy);
}

TEST_F(Frames, TheTemplateListIsWalkedInOrderAndAFileOpensWithTheTemplateOfItsExtension) {
    auto* sketches = new CMultiDocTemplate(IDR_SKETCH, RUNTIME_CLASS(CNoteDoc), RUNTIME_CLASS(CNoteFrame),
                                           RUNTIME_CLASS(CNoteView));
    app.AddDocTemplate(sketches);
    std::vector<CDocTemplate*> walked;
    for (POSITION pos = app.GetFirstDocTemplatePosition(); pos;)
        walked.push_back(app.GetNextDocTemplate(pos));
    EXPECT_EQ((std::vector<CDocTemplate*>{notes, sketches}), walked);

    PutFile(L"plan.SKETCH", "");
    PutFile(L"memo.txt", "");
    CDocument* plan = app.OpenDocumentFile(SuiteFolder() + L"\\plan.SKETCH");
    ASSERT_NE(nullptr, plan);
    EXPECT_EQ(sketches, plan->GetDocTemplate());
    EXPECT_EQ(L"plan.SKETCH", plan->GetTitle());
    // The same file again is the document already open; another extension takes the first template.
    EXPECT_EQ(plan, app.OpenDocumentFile(L"plan.SKETCH"));
    CDocument* memo = app.OpenDocumentFile(L"memo.txt");
    ASSERT_NE(nullptr, memo);
    EXPECT_EQ(notes, memo->GetDocTemplate());
    // A file that cannot be opened leaves no document and no frame behind.
    int before = g_liveNotes;
    {
        MessageBoxHook boxes(IDOK);
        EXPECT_EQ(nullptr, app.OpenDocumentFile(L"missing.note"));
        EXPECT_EQ(1u, boxes.Shown().size());
    }
    PumpFrames();
    EXPECT_EQ(before, g_liveNotes);
    EXPECT_EQ(app.Main()->MDIGetActive()->GetActiveDocument(), memo);
}

TEST_F(Frames, ClosingTheLastFrameOfADocumentDeletesItAndClosingTheMainFrameClosesEveryOne) {
    CNoteDoc* kept = NewNote();
    CNoteDoc* closed = NewNote();
    ASSERT_EQ(2, g_liveNotes);
    ViewOf(closed)->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, g_liveNotes);
    EXPECT_EQ(kept, app.Main()->GetActiveDocument());
    POSITION pos = notes->GetFirstDocPosition();
    EXPECT_EQ(kept, notes->GetNextDoc(pos));
    EXPECT_EQ(nullptr, pos);

    // A modified document is asked about; staying keeps everything open.
    kept->SetModifiedFlag();
    {
        MessageBoxHook boxes(IDCANCEL);
        app.Main()->SendMessage(WM_CLOSE);
        EXPECT_EQ(1u, boxes.Shown().size());
    }
    EXPECT_EQ(1, g_liveNotes);
    ASSERT_NE(nullptr, app.m_pMainWnd);
    {
        MessageBoxHook boxes(IDNO);
        app.Main()->SendMessage(WM_CLOSE);
    }
    EXPECT_EQ(0, g_liveNotes);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
}

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND top, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(top, &CountOne, count);
    return TRUE;
}

// Every window of this thread, children included.
int ThreadWindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWithChildren, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(Frames, OpeningAndClosingDocumentsLeavesNoWindowOrObjectBehind) {
    NewNote();
    ViewOf(NewNote())->GetParentFrame()->SendMessage(WM_CLOSE);
    PumpFrames();
    int windows = ThreadWindowCount();
    int gdi = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    for (int i = 0; i < 40; ++i) {
        CNoteDoc* doc = NewNote();
        PixelAt(ViewOf(doc), 2, 2);
        ViewOf(doc)->GetParentFrame()->SendMessage(WM_CLOSE);
        PumpFrames();
    }
    EXPECT_EQ(windows, ThreadWindowCount());
    EXPECT_EQ(gdi, static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)));
    EXPECT_EQ(1, g_liveNotes);
}

}  // namespace
