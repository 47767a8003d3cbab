#include <afxtempl.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ArchiveFixtures.h"
#include "support/MessageBoxHook.h"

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

TEST_F(CDocumentFiles, SaveTakesThePathAndSaveAsNeedsADialog) {
    CDotDoc doc;
    doc.Add(7);
    doc.SetModifiedFlag();
    doc.OnFileSave();  // no path yet: a name would have to be asked for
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
