/*
 * Checks how a command id finds its handler, through a window's message map, through CCmdUI and
 * from a document on to its template. Handlers leave a trace in a log, so a test sees both what
 * ran and what did not. A command's update handler is asked before its command handler, and a
 * disabled answer stops the command. Passing an AFX_CMDHANDLERINFO turns a dispatch into a
 * question about who would handle it.
 */
#include <afxres.h>

#include "WindowFixture.h"

namespace {

enum : UINT { ID_SAVE = 1001, ID_PEN_FIRST = 1100, ID_PEN_LAST = 1107, ID_DISABLED = 1200, ID_NOBODY = 1300 };

class CCommandWnd : public CLogWnd {
public:
    // Read by OnUpdateSave each time it runs, so a test can disable the command between two
    // messages.
    BOOL saveEnabled = TRUE;

protected:
    afx_msg void OnSave() { Note(L"Save"); }
    // Logs the offset in the range: 1107 - 1100 gives Pen(7) for the last id.
    afx_msg void OnPen(UINT id) { Note(L"Pen(%u)", id - ID_PEN_FIRST); }
    afx_msg void OnDisabled() { Note(L"Disabled"); }
    // Sets state, check mark and text together, so one DoUpdate call can be checked for the three
    // effects.
    afx_msg void OnUpdateSave(CCmdUI* ui) {
        ui->Enable(saveEnabled);
        ui->SetCheck(1);
        ui->SetText(L"Save now");
    }
    // ID_DISABLED has a command handler too, so an empty log for it proves that this answer was
    // respected.
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWnd, CLogWnd)
ON_COMMAND(ID_SAVE, OnSave)
ON_COMMAND_RANGE(ID_PEN_FIRST, ID_PEN_LAST, OnPen)
ON_COMMAND(ID_DISABLED, OnDisabled)
ON_UPDATE_COMMAND_UI(ID_SAVE, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

TEST(CommandRouting, MenuCommandsRunUnlessTheirUpdateHandlerDisablesThem) {
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    struct Case {
        UINT id;
        const wchar_t* logged;  // null: nothing runs
    } const kCases[] = {
        {ID_SAVE, L"Save"},         {ID_PEN_FIRST, L"Pen(0)"}, {ID_PEN_LAST, L"Pen(7)"},
        {ID_PEN_LAST + 1, nullptr}, {ID_DISABLED, nullptr},    {ID_NOBODY, nullptr},
    };
    for (const Case& c : kCases) {
        wnd.log.clear();
        // A zero high word and a null window handle mark the message as coming from a menu.
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        if (c.logged) {
            EXPECT_EQ((std::vector<std::wstring>{c.logged}), wnd.log) << c.id;
        } else {
            EXPECT_TRUE(wnd.log.empty()) << c.id;
        }
    }
    // Disabled at run time, the command no longer runs.
    wnd.saveEnabled = FALSE;
    wnd.log.clear();
    // The high word 1 marks an accelerator, so the run-time check covers the keyboard route as
    // well.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SAVE, 1), 0);
    EXPECT_TRUE(wnd.log.empty());
    // OnCmdMsg says who handles a command without running it.
    AFX_CMDHANDLERINFO info{};
    // 1103 lies inside the range 1100 to 1107; with info given, the target is filled in and OnPen
    // is not run, as the empty log below confirms.
    EXPECT_TRUE(wnd.OnCmdMsg(ID_PEN_FIRST + 3, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(&wnd, info.pTarget);
    EXPECT_FALSE(wnd.OnCmdMsg(ID_NOBODY, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(wnd.log.empty());
}

TEST(CCmdUI, DoUpdateAppliesTheAnswerToTheItemsWindow) {
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CWnd box;
    ASSERT_TRUE(box.Create(L"BUTTON", L"save", WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &wnd, 5));

    struct Case {
        UINT id;
        BOOL saveEnabled;
        BOOL answered;
        BOOL enabled;
    } const kCases[] = {
        {ID_SAVE, TRUE, TRUE, TRUE},
        {ID_SAVE, FALSE, TRUE, FALSE},
        {ID_PEN_FIRST, TRUE, FALSE, TRUE},  // no update handler, but a command handler
        {ID_NOBODY, TRUE, FALSE, FALSE},    // nobody handles it: disabled
    };
    for (const Case& c : kCases) {
        // Starts from the opposite of the expected state, so DoUpdate has to change the box for
        // the case to pass.
        box.EnableWindow(!c.enabled);
        wnd.saveEnabled = c.saveEnabled;
        CCmdUI ui;
        ui.m_nID = c.id;
        ui.m_pOther = &box;
        // The result tells whether an update handler answered, not whether the item ended up
        // enabled: ID_PEN_FIRST gives FALSE and still enables the box.
        EXPECT_EQ(c.answered, ui.DoUpdate(&wnd, TRUE)) << c.id;
        EXPECT_EQ(c.enabled, box.IsWindowEnabled()) << c.id;
    }
    // The check mark and the text date from the ID_SAVE cases; the later cases ran no update
    // handler and left them alone.
    EXPECT_EQ(BST_CHECKED, box.SendMessage(BM_GETCHECK));
    CString text;
    box.GetWindowText(text);
    EXPECT_EQ(CString(L"Save now"), text);

    // Without bDisableIfNoHndler a command without handlers keeps its state.
    box.EnableWindow(TRUE);
    CCmdUI ui;
    ui.m_nID = ID_NOBODY;
    ui.m_pOther = &box;
    EXPECT_FALSE(ui.DoUpdate(&wnd, FALSE));
    EXPECT_TRUE(box.IsWindowEnabled());
}

enum : UINT { ID_DOC_ONLY = 1400, ID_TEMPLATE_ONLY = 1401 };

class CRoutedDoc : public CDocument {
public:
    std::vector<std::wstring> log;

protected:
    afx_msg void OnDocOnly() { log.push_back(L"Doc"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutedDoc, CDocument)
ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
END_MESSAGE_MAP()

class CRoutedTemplate : public CMultiDocTemplate {
public:
    CRoutedTemplate() : CMultiDocTemplate(0, RUNTIME_CLASS(CDocument), nullptr, nullptr) {}
    std::vector<std::wstring> log;

protected:
    afx_msg void OnTemplateOnly() { log.push_back(L"Template"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutedTemplate, CMultiDocTemplate)
ON_COMMAND(ID_TEMPLATE_ONLY, OnTemplateOnly)
END_MESSAGE_MAP()

TEST(CommandRouting, ADocumentPassesWhatItDoesNotHandleToItsTemplate) {
    CRoutedTemplate docTemplate;
    // On the heap because the close command at the end deletes it.
    auto* doc = new CRoutedDoc;
    docTemplate.AddDocument(doc);
    EXPECT_TRUE(doc->OnCmdMsg(ID_DOC_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(doc->OnCmdMsg(ID_TEMPLATE_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(doc->OnCmdMsg(ID_NOBODY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::wstring>{L"Doc"}), doc->log);
    EXPECT_EQ((std::vector<std::wstring>{L"Template"}), docTemplate.log);

    // The File menu's commands are the document's own.
    for (UINT id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE}) {
        // The info keeps these commands from running, so the loop neither saves nor closes the
        // document.
        AFX_CMDHANDLERINFO info{};
        EXPECT_TRUE(doc->OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << id;
        EXPECT_EQ(doc, info.pTarget);
    }
    // Closing an unmodified document through its command deletes it and leaves the template.
    EXPECT_TRUE(doc->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    // A null position means the template's list is empty. The document pointer is dangling by now
    // and must not be used.
    EXPECT_EQ(nullptr, docTemplate.GetFirstDocPosition());
}

}  // namespace
