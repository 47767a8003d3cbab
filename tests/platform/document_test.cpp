#include <afxres.h>
#include <afxtempl.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ArchiveFixtures.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxHook.h"
#include "support/Screenshot.h"
#include "support/UserInput.h"

namespace {

int g_liveDocuments = 0;

// A document of dots, the way a drawing keeps its shapes: it owns them.
class CDotDoc : public CDocument {
    DECLARE_DYNCREATE(CDotDoc)
public:
    CDotDoc() { ++g_liveDocuments; }
    ~CDotDoc() override {
        DeleteContents();
        --g_liveDocuments;
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring() && m_failAfterDots) {
            m_dots.Serialize(ar);
            AfxThrowArchiveException(CArchiveException::genericException);
        }
        try {
            m_dots.Serialize(ar);
        } catch (CException*) {
            DeleteContents();  // what a failed load read is ours to free
            throw;
        }
    }
    void DeleteContents() override { DeleteDistinct(m_dots); }
    void Add(WORD x) { m_dots.AddTail(new CDot(x)); }

    using CDocument::OnFileClose;
    using CDocument::OnFileSave;
    using CDocument::OnFileSaveAs;

    CTypedPtrList<CObList, CDot*> m_dots;
    bool m_failAfterDots = false;

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CDotDoc, CDocument)
BEGIN_MESSAGE_MAP(CDotDoc, CDocument)
END_MESSAGE_MAP()

const Bytes kTwoDots = {0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'C',
                        'D',  'o',  't',  0x07, 0x00, 0x01, 0x80, 0x09, 0x00};

Bytes ReadBytes(LPCWSTR path) {
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void WriteBytes(LPCWSTR path, const Bytes& bytes) {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// The names in a folder, to see that no temporary file is left behind.
int CountFiles(LPCWSTR folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((CString(folder) + L"\\*").GetString(), &found);
    int n = 0;
    if (find == INVALID_HANDLE_VALUE) return 0;
    do {
        n += found.cFileName[0] != L'.';
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return n;
}

class CDocumentFiles : public testing::Test {
protected:
    void SetUp() override {
        CreateDirectoryW(L"docs", nullptr);
        SetFileAttributesW(L"docs\\part.qorx", FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(L"docs\\part.qorx");
    }
};

}  // namespace

TEST_F(CDocumentFiles, SavesItsArchiveAndOpensItAgain) {
    CDotDoc doc;
    doc.Add(7);
    doc.Add(9);
    doc.SetModifiedFlag();
    const int files = CountFiles(L"docs");
    ASSERT_TRUE(doc.OnSaveDocument(L"docs\\part.qorx"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(kTwoDots, ReadBytes(L"docs\\part.qorx"));
    EXPECT_EQ(files + 1, CountFiles(L"docs"));  // the file, and no temporary one beside it

    CDotDoc back;
    back.Add(1);  // replaced by what the file holds
    ASSERT_TRUE(back.OnOpenDocument(L"docs\\part.qorx"));
    EXPECT_FALSE(back.IsModified());
    ASSERT_EQ(2, back.m_dots.GetCount());
    EXPECT_EQ(7, back.m_dots.GetHead()->m_x);
    EXPECT_EQ(9, back.m_dots.GetTail()->m_x);
}

TEST_F(CDocumentFiles, AFailedSaveLeavesTheEarlierFileWhole) {
    const Bytes earlier = {'o', 'l', 'd'};
    struct Case {
        const char* what;
        LPCWSTR path;
        bool readOnly;
        bool failInSerialize;
    } const kCases[] = {
        {"archive fails half way", L"docs\\part.qorx", false, true},
        {"target is read-only", L"docs\\part.qorx", true, false},
        {"target is a folder", L"docs\\sub", false, false},
        {"folder missing", L"docs\\missing\\part.qorx", false, false},
    };
    CreateDirectoryW(L"docs\\sub", nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetFileAttributesW(L"docs\\part.qorx", FILE_ATTRIBUTE_NORMAL);
        WriteBytes(L"docs\\part.qorx", earlier);
        if (c.readOnly) SetFileAttributesW(L"docs\\part.qorx", FILE_ATTRIBUTE_READONLY);
        const int files = CountFiles(L"docs");

        CDotDoc doc;
        doc.Add(7);
        doc.m_failAfterDots = c.failInSerialize;
        doc.SetModifiedFlag();
        MessageBoxHook boxes(IDOK);
        EXPECT_FALSE(doc.OnSaveDocument(c.path));
        EXPECT_TRUE(doc.IsModified());
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"could not be saved"));
        EXPECT_EQ(earlier, ReadBytes(L"docs\\part.qorx"));
        EXPECT_EQ(files, CountFiles(L"docs"));
    }
}

TEST_F(CDocumentFiles, ADamagedFileOpensNothingAndLeaksNothing) {
    const int before = g_liveObjects;
    for (size_t cut = 1; cut < kTwoDots.size(); ++cut) {
        WriteBytes(L"docs\\part.qorx",
                   Bytes(kTwoDots.begin(), kTwoDots.begin() + static_cast<ptrdiff_t>(cut)));
        CDotDoc doc;
        MessageBoxHook boxes(IDOK);
        EXPECT_FALSE(doc.OnOpenDocument(L"docs\\part.qorx"));
        EXPECT_EQ(0, doc.m_dots.GetCount());
        EXPECT_EQ(before, g_liveObjects);
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"part.qorx ended before its content did."));
    }
    CDotDoc doc;
    MessageBoxHook boxes(IDOK);
    EXPECT_FALSE(doc.OnOpenDocument(L"docs\\absent.qorx"));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"could not be opened"));
}

TEST_F(CDocumentFiles, SaveTakesThePathAndWithoutAnApplicationAsksForNone) {
    CDotDoc doc;
    doc.Add(7);
    doc.SetModifiedFlag();
    doc.OnFileSave();  // no path yet, and no application to ask for one through
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.DoSave(nullptr));

    ASSERT_TRUE(doc.DoSave(L"docs\\part.qorx"));
    EXPECT_TRUE(doc.GetTitle() == L"part.qorx");
    wchar_t full[MAX_PATH];
    GetFullPathNameW(L"docs\\part.qorx", MAX_PATH, full, nullptr);
    EXPECT_TRUE(doc.GetPathName() == full);
    EXPECT_FALSE(doc.IsModified());

    doc.Add(9);
    doc.SetModifiedFlag();
    doc.OnFileSave();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(kTwoDots, ReadBytes(L"docs\\part.qorx"));

    doc.SetModifiedFlag();
    doc.OnFileSaveAs();
    EXPECT_TRUE(doc.IsModified());
    SetFileAttributesW(L"docs\\part.qorx", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(doc.DoFileSave());
}

TEST_F(CDocumentFiles, ClosingAsksAboutChangesAndDeletesTheDocument) {
    struct Case {
        int answer;
        bool closed;
        bool saved;
    } const kCases[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.answer);
        DeleteFileW(L"docs\\part.qorx");
        const int before = g_liveDocuments;
        auto* doc = new CDotDoc;
        doc->SetPathName(L"docs\\part.qorx");
        WriteBytes(L"docs\\part.qorx", {0x00, 0x00});
        doc->Add(7);
        doc->SetModifiedFlag();
        MessageBoxHook boxes(c.answer);
        doc->OnFileClose();
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(L"Save the changes to part.qorx?", boxes.Shown()[0].text);
        EXPECT_EQ(c.closed ? before : before + 1, g_liveDocuments);
        EXPECT_EQ(c.saved ? 14u : 2u, ReadBytes(L"docs\\part.qorx").size());
        if (!c.closed) delete doc;
    }
    auto* unchanged = new CDotDoc;
    MessageBoxHook boxes(IDOK);
    unchanged->OnFileClose();  // nothing to ask
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(CDocument, NewDocumentForgetsItsPathAndContent) {
    CDotDoc doc;
    doc.SetPathName(L"part.qorx");
    doc.Add(1);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(0, doc.m_dots.GetCount());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(nullptr, doc.GetFirstViewPosition());
}

TEST(CDocument, MessageMapsChainToTheirBase) {
    CDotDoc doc;
    const AFX_MSGMAP* map = static_cast<const CCmdTarget&>(doc).GetMessageMap();
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(0u, map->lpEntries[0].nMessage);
    const AFX_MSGMAP* documentMap = map->pfnGetBaseMap();
    ASSERT_NE(nullptr, documentMap);
    EXPECT_EQ(CCmdTarget::GetThisMessageMap(), documentMap->pfnGetBaseMap());
    EXPECT_EQ(nullptr, CCmdTarget::GetThisMessageMap()->pfnGetBaseMap);
}

TEST_F(CDocumentFiles, TemplatesMakeNumberedDocumentsAndOpenFiles) {
    CMultiDocTemplate drawings(200, RUNTIME_CLASS(CDotDoc), nullptr, nullptr);
    CString name;
    EXPECT_TRUE(drawings.GetDocString(name, CDocTemplate::docName));
    EXPECT_TRUE(name == L"Drawing");
    EXPECT_TRUE(drawings.GetDocString(name, CDocTemplate::filterExt));
    EXPECT_TRUE(name == L".qorx");
    EXPECT_FALSE(drawings.GetDocString(name, CDocTemplate::regFileTypeName));

    CDocument* first = drawings.OpenDocumentFile(nullptr);
    CDocument* second = drawings.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CDotDoc)));
    EXPECT_TRUE(first->GetTitle() == L"Drawing1");
    EXPECT_TRUE(second->GetTitle() == L"Drawing2");
    EXPECT_EQ(&drawings, first->GetDocTemplate());

    WriteBytes(L"docs\\part.qorx", kTwoDots);
    auto* opened = static_cast<CDotDoc*>(drawings.OpenDocumentFile(L"docs\\part.qorx"));
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(2, opened->m_dots.GetCount());
    EXPECT_TRUE(opened->GetTitle() == L"part.qorx");

    const int before = g_liveDocuments;
    {
        MessageBoxHook boxes(IDOK);
        EXPECT_EQ(nullptr, drawings.OpenDocumentFile(L"docs\\absent.qorx"));
        EXPECT_EQ(1u, boxes.Shown().size());
    }
    EXPECT_EQ(before, g_liveDocuments);  // the document made for it is gone again

    POSITION p = drawings.GetFirstDocPosition();
    EXPECT_EQ(first, drawings.GetNextDoc(p));
    EXPECT_EQ(second, drawings.GetNextDoc(p));
    EXPECT_EQ(opened, drawings.GetNextDoc(p));
    EXPECT_EQ(nullptr, p);
    delete second;
    EXPECT_EQ(2, drawings.m_docList.GetCount());
    delete first;
    delete opened;

    CMultiDocTemplate unnamed(0, RUNTIME_CLASS(CDotDoc), nullptr, nullptr);
    CDocument* untitled = unnamed.OpenDocumentFile(nullptr);
    ASSERT_NE(nullptr, untitled);
    EXPECT_TRUE(untitled->GetTitle() == L"Untitled");
    delete untitled;
    CMultiDocTemplate notADocument(0, RUNTIME_CLASS(CDot), nullptr, nullptr);
    EXPECT_EQ(nullptr, notADocument.CreateNewDocument());
}

namespace {

// A view of the dots, which shows nothing: the windows are there so that commands and closing
// take the application's roads.
class CDotView : public CView {
    DECLARE_DYNCREATE(CDotView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CDotView, CView)

// What a step saw of the file dialog.
struct SeenDialog {
    std::wstring caption;
    HWND owner = nullptr;
    std::wstring proposed;  // the file name box as the dialog opened
    std::wstring filter;    // the file type shown
    bool stuck = false;     // the dialog did not take the answer and had to be cancelled
};

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    if (window) GetWindowTextW(window, text, 512);
    return text;
}

// The file dialog's own controls: the file name box (a combo box, or an edit box in the older
// layout) and the list of file types.
constexpr int kFileNameCombo = 0x47C, kFileNameEdit = 0x480, kFileTypes = 0x470;

HWND FileNameBox(HWND dialog) {
    HWND box = GetDlgItem(dialog, kFileNameCombo);
    return box ? box : GetDlgItem(dialog, kFileNameEdit);
}

// Whether the file exists; reading one that does not would throw.
bool Exists(LPCWSTR path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// A running drawing application: an MDI main frame with the drawing template, whose documents
// open in child frames. The dialogs are worked by real key presses and button clicks.
class FileDialogs : public CDocumentFiles {
protected:
    void SetUp() override {
        CDocumentFiles::SetUp();
        DeleteFileW(L"docs\\saved.qorx");
        auto* frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, L"Drawings", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                                  CRect(20, 20, 620, 470)));
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        app.AddDocTemplate(new CMultiDocTemplate(200, RUNTIME_CLASS(CDotDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                 RUNTIME_CLASS(CDotView)));
    }
    void TearDown() override {
        if (app.m_pMainWnd) {
            MessageBoxHook boxes(IDNO);
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        }
        control_input::PumpFor(50);
    }

    // A new drawing with two dots, changed since it was made.
    CDotDoc* NewDrawing() {
        app.OnFileNew();
        POSITION t = app.GetFirstDocTemplatePosition();
        CDocTemplate* drawings = app.GetNextDocTemplate(t);
        CDocument* last = nullptr;
        for (POSITION d = drawings->GetFirstDocPosition(); d;) last = drawings->GetNextDoc(d);
        auto* doc = static_cast<CDotDoc*>(last);
        doc->Add(7);
        doc->Add(9);
        doc->SetModifiedFlag();
        return doc;
    }

    // The next file dialog: note what it shows, then type the name (a full path, without
    // extension) into its file name box and press its default button once the box shows it;
    // or, without a name, press Cancel.
    void Answer(DialogDriver& driver, SeenDialog& seen, const std::wstring& typed,
                const wchar_t* shot = nullptr) {
        driver.Then([&seen, typed, shot](HWND dialog) {
            seen.caption = TextOf(dialog);
            seen.owner = GetWindow(dialog, GW_OWNER);
            seen.filter = TextOf(GetDlgItem(dialog, kFileTypes));
            HWND name = FileNameBox(dialog);
            seen.proposed = TextOf(name);
            if (shot) SaveClientBitmap(dialog, shot);
            if (typed.empty()) {
                PressButton(dialog, IDCANCEL);
                return;
            }
            control_input::BringToFront(name);
            SendMessageW(GetFocus(), EM_SETSEL, 0, -1);  // typing replaces the proposed name
            for (wchar_t c : typed) {
                INPUT key[2] = {};
                key[0].type = key[1].type = INPUT_KEYBOARD;
                key[0].ki.wScan = key[1].ki.wScan = c;
                key[0].ki.dwFlags = KEYEVENTF_UNICODE;
                key[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
                SendInput(2, key, sizeof(INPUT));
            }
        });
        if (!typed.empty())
            WhenReady(
                driver, [typed](HWND dialog) { return TextOf(FileNameBox(dialog)) == typed; },
                [](HWND dialog) { PressButton(dialog, IDOK); });
        // A dialog still up long after its last step is cancelled: a failing test must not hang.
        const ULONGLONG deadline = GetTickCount64() + 30000;
        WhenReady(
            driver, [deadline](HWND) { return GetTickCount64() > deadline; },
            [&seen](HWND dialog) {
                seen.stuck = true;
                PressButton(dialog, IDCANCEL);
            });
    }

    // A step that waits, tick after tick, until ready holds for the dialog in front.
    static void WhenReady(DialogDriver& driver, std::function<bool(HWND)> ready, DialogDriver::Step step) {
        driver.Then([&driver, ready, step](HWND dialog) {
            if (ready(dialog))
                step(dialog);
            else
                WhenReady(driver, ready, step);
        });
    }

    static std::wstring FullPath(LPCWSTR relative) {
        wchar_t full[MAX_PATH];
        GetFullPathNameW(relative, MAX_PATH, full, nullptr);
        return full;
    }

    CWinApp app{L"Drawings"};
};

TEST_F(FileDialogs, SavingANewDrawingAsksForItsNameAndCancelChangesNothing) {
    CDotDoc* doc = NewDrawing();
    ASSERT_NE(nullptr, doc);
    ASSERT_TRUE(doc->GetTitle() == L"Drawing1");
    {
        DialogDriver driver;
        SeenDialog seen;
        const std::wstring shot = FullPath(L"save_as_dialog.bmp");  // the dialog browses other folders
        Answer(driver, seen, FullPath(L"docs\\saved"), shot.c_str());
        app.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_SAVE);  // File, Save (and Ctrl+S)
        EXPECT_FALSE(seen.caption.empty()) << "no file dialog came";
        EXPECT_FALSE(seen.stuck);
        EXPECT_EQ(L"Save As", seen.caption);
        EXPECT_EQ(app.m_pMainWnd->GetSafeHwnd(), seen.owner);
        EXPECT_EQ(L"Drawing1.qorx", seen.proposed);
        EXPECT_EQ(L"Drawings (*.qorx)", seen.filter);
    }
    // The extension came from the template; the document took the new name.
    ASSERT_TRUE(Exists(L"docs\\saved.qorx"));
    EXPECT_EQ(kTwoDots, ReadBytes(L"docs\\saved.qorx"));
    EXPECT_TRUE(doc->GetPathName() == FullPath(L"docs\\saved.qorx").c_str());
    EXPECT_TRUE(doc->GetTitle() == L"saved.qorx");
    EXPECT_FALSE(doc->IsModified());

    // Save As, cancelled: the file, the name and the changes stay as they were.
    doc->Add(11);
    doc->SetModifiedFlag();
    {
        DialogDriver driver;
        SeenDialog seen;
        Answer(driver, seen, L"");
        app.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
        EXPECT_FALSE(seen.caption.empty()) << "no file dialog came";
        EXPECT_FALSE(seen.stuck);
        EXPECT_EQ(L"saved.qorx", seen.proposed);  // shown in the file's folder
    }
    EXPECT_EQ(kTwoDots, ReadBytes(L"docs\\saved.qorx"));
    EXPECT_TRUE(doc->GetTitle() == L"saved.qorx");
    EXPECT_TRUE(doc->IsModified());
}

// "Yes" to the question at exit on a drawing that was never saved asks for a name; Cancel in
// that dialog keeps the application open, a name saves the drawing and lets it close.
TEST_F(FileDialogs, ExitWithYesSavesANewDrawingUnderTheNameAskedFor) {
    struct Case {
        const char* what;
        std::wstring typed;
        bool closes;
    } const kCases[] = {{"Cancel", L"", false}, {"a name", FullPath(L"docs\\saved"), true}};
    CDotDoc* doc = NewDrawing();
    const int live = g_liveDocuments;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        MessageBoxHook boxes(IDYES);
        DialogDriver driver;
        SeenDialog seen;
        Answer(driver, seen, c.typed);
        app.m_pMainWnd->SendMessage(WM_CLOSE);
        ASSERT_FALSE(boxes.Shown().empty());
        EXPECT_EQ(L"Save the changes to Drawing1?", boxes.Shown()[0].text);
        EXPECT_FALSE(seen.caption.empty()) << "no file dialog came";
        EXPECT_FALSE(seen.stuck);
        EXPECT_EQ(L"Drawing1.qorx", seen.proposed);
        EXPECT_EQ(c.closes, app.m_pMainWnd == nullptr);
        EXPECT_EQ(c.closes ? live - 1 : live, g_liveDocuments);
        if (c.closes) {
            ASSERT_TRUE(Exists(L"docs\\saved.qorx"));
            EXPECT_EQ(kTwoDots, ReadBytes(L"docs\\saved.qorx"));
        } else {
            EXPECT_FALSE(Exists(L"docs\\saved.qorx"));
            EXPECT_TRUE(doc->IsModified());
            EXPECT_TRUE(doc->GetPathName().IsEmpty());
        }
    }
}

// Open asks through the same dialog, with the templates' files listed.
TEST_F(FileDialogs, OpenAsksForAFileWithTheSameDialog) {
    WriteBytes(L"docs\\part.qorx", kTwoDots);
    const int live = g_liveDocuments;
    {
        DialogDriver driver;
        SeenDialog seen;
        Answer(driver, seen, L"");
        app.OnFileOpen();
        EXPECT_FALSE(seen.caption.empty()) << "no file dialog came";
        EXPECT_FALSE(seen.stuck);
        EXPECT_EQ(L"Open", seen.caption);
        EXPECT_EQ(L"Drawings (*.qorx)", seen.filter);
    }
    EXPECT_EQ(live, g_liveDocuments);

    DialogDriver driver;
    SeenDialog seen;
    Answer(driver, seen, FullPath(L"docs\\part.qorx"));
    app.OnFileOpen();
    EXPECT_FALSE(seen.caption.empty()) << "no file dialog came";
    EXPECT_FALSE(seen.stuck);
    ASSERT_EQ(live + 1, g_liveDocuments);
    POSITION t = app.GetFirstDocTemplatePosition();
    CDocTemplate* drawings = app.GetNextDocTemplate(t);
    POSITION d = drawings->GetFirstDocPosition();
    auto* opened = static_cast<CDotDoc*>(drawings->GetNextDoc(d));
    EXPECT_TRUE(opened->GetTitle() == L"part.qorx");
    EXPECT_EQ(2, opened->m_dots.GetCount());
}

}  // namespace
