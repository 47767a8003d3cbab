// The document through real files: the drawing body's bytes, reopening it, damaged bodies,
// failed saves, and autosave into the Autosave folder beside the executable.
#include "DocFixtures.h"
#include "support/MessageBoxHook.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// A line of length 7, a dot of colour 0x00AABBCC, a line of length 9 and the first line again.
// Classes and objects share one numbering: CTestLine 1, line 7 is 2, CTestDot 3, the dot 4.
const std::string kBody =
    "\x04\x00"s  // four elements
    "\xFF\xFF\x01\x00\x09\x00"s
    "CTestLine"
    "\x07\x00"s  // new class, schema 1, name; length 7
    "\xFF\xFF\x02\x00\x08\x00"s
    "CTestDot"
    "\xCC\xBB\xAA\x00"s
    "\x01\x80\x09\x00"s  // the known class 1; length 9
    "\x02\x00"s;         // the object numbered 2 again

// One line of length 7, its class new: the first class and object of a body.
const std::string kLine7 =
    "\xFF\xFF\x01\x00\x09\x00"s
    "CTestLine"
    "\x07\x00"s;

void FillDrawing(CTestDoc& doc) {
    CTestLine* first = doc.Add(new CTestLine(7));
    doc.Add(new CTestDot(0x00AABBCC));
    doc.Add(new CTestLine(9));
    doc.m_ShapeList.AddTail(first);
}

// Loads bytes into the document's list through an archive; the exception's cause, or -1.
int LoadBody(CBaseDoc& doc, const std::string& bytes) {
    CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        doc.Serialize(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

std::string TodaysLog() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[64];
    swprintf(name, 64, L"Log\\%04d%02d%02d\\run.log", now.wYear, now.wMonth, now.wDay);
    return FileBytes(name).value_or("");
}

std::string Narrow(const CString& s) { return std::string(CStringA(s).GetString()); }

class DocFiles : public testing::Test {
protected:
    void SetUp() override {
        RemoveTree(L"Autosave");
        RemovePath(L"drawing.qorx");
    }
    void TearDown() override { EXPECT_EQ(0, g_liveShapes); }
};

}  // namespace

TEST_F(DocFiles, SavedBodyIsTheArchiveOfTheShapeList) {
    CTestDoc doc;
    FillDrawing(doc);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnSaveDocument(SuiteFolder() + L"drawing.qorx"));
    EXPECT_EQ(kBody, FileBytes(L"drawing.qorx"));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocFiles, ReopenedDrawingHasTheSameShapesAndSharing) {
    PutFile(L"drawing.qorx", kBody);
    CTestDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(SuiteFolder() + L"drawing.qorx"));
    ASSERT_EQ(4, doc.m_ShapeList.GetCount());
    POSITION pos = doc.m_ShapeList.GetHeadPosition();
    CBaseShape* shapes[4];
    for (CBaseShape*& s : shapes) s = doc.m_ShapeList.GetNext(pos);
    ASSERT_TRUE(shapes[0]->IsKindOf(RUNTIME_CLASS(CTestLine)));
    ASSERT_TRUE(shapes[1]->IsKindOf(RUNTIME_CLASS(CTestDot)));
    ASSERT_TRUE(shapes[2]->IsKindOf(RUNTIME_CLASS(CTestLine)));
    EXPECT_EQ(7, static_cast<CTestLine*>(shapes[0])->m_length);
    EXPECT_EQ(0x00AABBCCu, static_cast<CTestDot*>(shapes[1])->m_colour);
    EXPECT_EQ(9, static_cast<CTestLine*>(shapes[2])->m_length);
    EXPECT_EQ(shapes[0], shapes[3]);
    EXPECT_EQ(3, g_liveShapes);

    // The base's own opening loads nothing: the host's document reads its drawing.
    CTestDoc other;
    EXPECT_TRUE(other.CBaseDoc::OnOpenDocument(SuiteFolder() + L"drawing.qorx"));
    EXPECT_TRUE(other.m_ShapeList.IsEmpty());
}

TEST_F(DocFiles, DamagedBodyThrowsAndFreesWhatItRead) {
    struct Case {
        const char* what;
        std::string bytes;
        int cause;
    } cases[] = {
        {"cut after the count", "\x02\x00"s + kLine7, CArchiveException::endOfFile},
        {"cut inside a shape", "\x01\x00"s + kLine7.substr(0, kLine7.size() - 1),
         CArchiveException::endOfFile},
        {"cut inside a class name",
         "\x01\x00\xFF\xFF\x01\x00\x09\x00"
         "CTest"s,
         CArchiveException::endOfFile},
        {"unknown class",
         "\x01\x00\xFF\xFF\x01\x00\x05\x00"
         "Nopes"s,
         CArchiveException::badClass},
        {"class that is no shape",
         "\x02\x00"s + kLine7 +
             "\xFF\xFF\x01\x00\x09\x00"
             "CTestNote"s,
         CArchiveException::badClass},
        {"wild count", "\xFF\xFF\xFF\xFF\xFF\x7F"s + kLine7, CArchiveException::endOfFile},
        {"wild back reference", "\x02\x00"s + kLine7 + "\x63\x00"s, CArchiveException::badIndex},
        {"back reference to a class", "\x02\x00"s + kLine7 + "\x01\x00"s, CArchiveException::badIndex},
        {"wrong schema",
         "\x01\x00\xFF\xFF\x07\x00\x09\x00"
         "CTestLine\x07\x00"s,
         CArchiveException::badSchema},
        {"shared shape, then cut", "\x04\x00"s + kLine7 + "\x02\x00\x02\x00"s, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CTestDoc doc;
        CTestLine* kept = doc.Add(new CTestLine(1));
        EXPECT_EQ(c.cause, LoadBody(doc, c.bytes)) << c.what;
        EXPECT_EQ(1, g_liveShapes) << c.what;
        ASSERT_EQ(1, doc.m_ShapeList.GetCount()) << c.what;
        EXPECT_EQ(kept, doc.m_ShapeList.GetHead()) << c.what;
    }
}

TEST_F(DocFiles, NullEntriesAreNeitherWrittenNorKept) {
    // A null in the list is left out of the body, so that what was written reads back.
    {
        CTestDoc doc;
        doc.m_ShapeList.AddTail(static_cast<CBaseShape*>(nullptr));
        FillDrawing(doc);
        doc.m_ShapeList.InsertAfter(doc.m_ShapeList.FindIndex(2), static_cast<CBaseShape*>(nullptr));
        doc.m_ShapeList.AddTail(static_cast<CBaseShape*>(nullptr));
        ASSERT_TRUE(doc.OnSaveDocument(SuiteFolder() + L"drawing.qorx"));
        EXPECT_EQ(kBody, FileBytes(L"drawing.qorx"));
        EXPECT_EQ(7, doc.m_ShapeList.GetCount());  // saving leaves the list as it was
    }
    MessageBoxHook boxes;  // a body that cannot be read is reported in a box
    CTestDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(SuiteFolder() + L"drawing.qorx"));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(4, reopened.m_ShapeList.GetCount());
    EXPECT_EQ(3, g_liveShapes);

    // A null met in an older body takes no place in the numbering and is passed over.
    const std::string null = "\x00\x00"s;
    struct Case {
        const char* what;
        std::string bytes;
        int count;
    } cases[] = {
        {"only nulls", "\x02\x00"s + null + null, 0},
        {"null first", "\x02\x00"s + null + kLine7, 1},
        {"null between a shape and its back reference", "\x03\x00"s + kLine7 + null + "\x02\x00"s, 2},
        {"null last", "\x02\x00"s + kLine7 + null, 1},
    };
    for (const Case& c : cases) {
        CTestDoc doc;
        EXPECT_EQ(-1, LoadBody(doc, c.bytes)) << c.what;
        ASSERT_EQ(c.count, doc.m_ShapeList.GetCount()) << c.what;
        for (POSITION pos = doc.m_ShapeList.GetHeadPosition(); pos;)
            EXPECT_EQ(7, static_cast<CTestLine*>(doc.m_ShapeList.GetNext(pos))->m_length) << c.what;
        if (c.count > 0) delete doc.m_ShapeList.GetHead();  // the host's until it is handed over
    }
}

TEST_F(DocFiles, FailedSaveKeepsTheEarlierFile) {
    PutFile(L"drawing.qorx", "earlier");
    CTestDoc doc;
    doc.Add(new CTestLine(1));
    doc.Add(new CTestLine(2))->m_failOnStore = true;
    doc.SetModifiedFlag();
    MessageBoxHook boxes;
    EXPECT_FALSE(doc.OnSaveDocument(SuiteFolder() + L"drawing.qorx"));
    EXPECT_EQ("earlier", FileBytes(L"drawing.qorx"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(1u, boxes.Shown().size());  // an ordinary save tells the user
}

TEST_F(DocFiles, AutosaveNamesTheCopyAfterTheTitle) {
    struct Case {
        const wchar_t* title;
        const wchar_t* file;  // in the Autosave folder
    } cases[] = {
        {L"Part7", L"Part7.qorx"},
        {L"Part7.qorx", L"Part7.qorx"},
        {L"Part7.QORX", L"Part7.QORX.qorx"},
        {L"..\\..\\escape", L".._.._escape.qorx"},
        {L"../up.qorx", L".._up.qorx"},
        {L"..", L"...qorx"},
        {L"C:\\Windows\\x", L"C__Windows_x.qorx"},
        {L"D:x", L"D_x.qorx"},
        {L"\\\\server\\share\\x", L"__server_share_x.qorx"},
        {L"what?*|<>\"", L"what______.qorx"},
        {L"con", L"_con.qorx"},
        {L"LPT1.txt", L"_LPT1.txt.qorx"},
        {L"CONTRACT", L"CONTRACT.qorx"},
    };
    for (const Case& c : cases) {
        RemoveTree(L"Autosave");
        CTestDoc doc;
        FillDrawing(doc);
        doc.SetTitle(c.title);
        doc.m_bNeedAutoSave = 1;
        doc.CheckAutoSave();
        EXPECT_EQ(0, doc.m_bNeedAutoSave) << Narrow(c.title);
        EXPECT_EQ(kBody, FileBytes(CString(L"Autosave\\") + c.file)) << Narrow(c.title);
        EXPECT_EQ(CString(c.title), doc.GetTitle());
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
    }
    EXPECT_FALSE(FileBytes(L"escape.qorx"));
    EXPECT_FALSE(FileBytes(L"up.qorx"));
}

TEST_F(DocFiles, AutosaveKeepsTheModifiedFlagAndRunsOnlyWhenPending) {
    for (BOOL modified : {TRUE, FALSE}) {
        CTestDoc doc;
        FillDrawing(doc);
        doc.SetTitle(L"flag");
        doc.SetModifiedFlag(modified);
        doc.CheckAutoSave();  // nothing pending
        EXPECT_EQ(0, doc.m_bAutoSaving);
        EXPECT_FALSE(FileBytes(L"Autosave\\flag.qorx"));

        doc.m_bNeedAutoSave = 1;
        doc.CheckAutoSave();
        EXPECT_EQ(kBody, FileBytes(L"Autosave\\flag.qorx"));
        EXPECT_EQ(modified, doc.IsModified());
        EXPECT_EQ(1, doc.m_bAutoSaving);  // left for the host
        RemoveTree(L"Autosave");
    }
}

TEST_F(DocFiles, FailedAutosaveIsLoggedNeverShown) {
    const CString folder = SuiteFolder() + L"Autosave\\";
    MessageBoxHook boxes;

    // No folder can be made where a file of its name lies.
    PutFile(L"Autosave", "a file");
    CTestDoc doc;
    FillDrawing(doc);
    doc.SetTitle(L"50%s off");
    doc.m_bNeedAutoSave = 1;
    size_t logged = TodaysLog().size();
    doc.CheckAutoSave();
    EXPECT_EQ(1, doc.m_bNeedAutoSave);
    EXPECT_NE(std::string::npos, TodaysLog().find("Failed to autosave file(Can't create autosave folder):" +
                                                      Narrow(folder) + "50%s off.qorx\r\n",
                                                  logged));
    RemovePath(L"Autosave");

    // A save that breaks half-way leaves the earlier copy whole.
    PutFile(L"Autosave\\50%s off.qorx", "earlier");
    doc.Add(new CTestLine(3))->m_failOnStore = true;
    logged = TodaysLog().size();
    doc.CheckAutoSave();
    EXPECT_EQ(1, doc.m_bNeedAutoSave);
    EXPECT_EQ("earlier", FileBytes(L"Autosave\\50%s off.qorx"));
    EXPECT_NE(
        std::string::npos,
        TodaysLog().find("Failed to autosave file(Can't save file):" + Narrow(folder) + "50%s off.qorx\r\n",
                         logged));
    EXPECT_TRUE(boxes.Shown().empty());

    // Once the drawing can be saved, the pending copy is written.
    doc.m_ShapeList.RemoveTail();
    doc.CheckAutoSave();
    EXPECT_EQ(0, doc.m_bNeedAutoSave);
    EXPECT_EQ(kBody, FileBytes(L"Autosave\\50%s off.qorx"));
}
