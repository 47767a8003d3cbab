/*
 * Checks that message boxes, resource lookups and exception reports take their defaults from the
 * process and the application object. MessageBoxHook stands in for the user: it supplies the
 * answer and records each box's caption, text and owner for the expectations. The application
 * object and the resource handle are process-wide state, so an application lives only inside a
 * test and the resource handle is put back before its test ends.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "support/MessageBoxHook.h"

TEST(AfxMessageBox, WithoutAnApplicationTheExecutableNamesTheBox) {
    ASSERT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxGetInstanceHandle());
    MessageBoxHook boxes(IDOK);
    EXPECT_EQ(IDOK, AfxMessageBox(L"Plain text"));
    ASSERT_EQ(1u, boxes.Shown().size());
    // With no application the caption is the executable's name without its extension, so renaming
    // this test program breaks the check.
    EXPECT_EQ(L"mfc_application_test", boxes.Shown()[0].caption);
    EXPECT_EQ(L"Plain text", boxes.Shown()[0].text);
}

TEST(CWinApp, IsTheApplicationWhileItLivesAndCaptionsItsBoxes) {
    {
        CWinApp app(L"Marking");
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_STREQ(L"Marking", app.m_pszAppName);
        EXPECT_STREQ(L"mfc_application_test", app.m_pszExeName);
        EXPECT_EQ(GetModuleHandleW(nullptr), app.m_hInstance);
        EXPECT_EQ(nullptr, AfxGetMainWnd());

        MessageBoxHook boxes(IDNO);
        EXPECT_EQ(IDNO, AfxMessageBox(L"Overwrite the file?", MB_YESNO | MB_ICONQUESTION));
        boxes.SetAnswer(IDCANCEL);
        EXPECT_EQ(IDCANCEL, AfxMessageBox(L"Second", MB_OKCANCEL));
        ASSERT_EQ(2u, boxes.Shown().size());
        EXPECT_EQ(L"Marking", boxes.Shown()[0].caption);
        EXPECT_EQ(L"Overwrite the file?", boxes.Shown()[0].text);
        EXPECT_EQ(L"Second", boxes.Shown()[1].text);
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    CWinApp unnamed;
    EXPECT_STREQ(L"mfc_application_test", unnamed.m_pszAppName);
}

TEST(AfxMessageBox, TheActiveWindowOwnsTheBox) {
    HWND window = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    SetActiveWindow(window);
    ASSERT_EQ(window, GetActiveWindow());
    MessageBoxHook boxes;
    AfxMessageBox(L"Owned");
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(window, boxes.Shown()[0].owner);
    DestroyWindow(window);
}

TEST(AfxResourceHandle, DefaultsToTheExecutableUntilSet) {
    // GetModuleHandleW finds only modules that are already loaded; a null here would make the
    // check after AfxSetResourceHandle(mfc) fail, since null selects the default.
    HINSTANCE self = GetModuleHandleW(nullptr), mfc = GetModuleHandleW(L"DaxMfc.dll");
    EXPECT_EQ(self, AfxGetResourceHandle());
    AfxSetResourceHandle(mfc);
    EXPECT_EQ(mfc, AfxGetResourceHandle());
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(self, AfxGetResourceHandle());
}

TEST(CException, ReportErrorShowsTheDescription) {
    // A file exception names its file when it was given one and otherwise speaks of an unnamed
    // file; 99 matches no known cause and takes the general wording.
    struct Case {
        CException* e;
        const wchar_t* text;
    } const kCases[] = {
        {new CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"C:\\data\\a.cfg"),
         L"C:\\data\\a.cfg was not found."},
        {new CFileException(CFileException::diskFull), L"The disk is full while writing an unnamed file."},
        {new CFileException(99), L"An unknown error occurred with an unnamed file."},
        {new CInvalidArgException, L"An argument was not valid."},
        {new CNotSupportedException, L"The operation is not supported."},
    };
    MessageBoxHook boxes;
    for (const Case& c : kCases) {
        EXPECT_EQ(IDOK, c.e->ReportError());
        // The table holds heap objects as raw pointers, so each is deleted once here; after this
        // loop only the texts are read.
        c.e->Delete();
    }
    ASSERT_EQ(std::size(kCases), boxes.Shown().size());
    for (size_t i = 0; i < std::size(kCases); ++i) EXPECT_EQ(kCases[i].text, boxes.Shown()[i].text);
}
