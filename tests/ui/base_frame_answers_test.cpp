// What the main frame answers: to the library through the main window, about its users, its
// documents and the installed fonts.
#include <gtest/gtest.h>

#include <thread>

#include "support/CStringPrint.h"
#include "support/MainFrameHost.h"
#include "support/TestFiles.h"
#include "ui/FontFaces.h"

namespace {

class CDrawDoc : public CBaseDoc {
    DECLARE_DYNCREATE(CDrawDoc)
};
IMPLEMENT_DYNCREATE(CDrawDoc, CBaseDoc)

class CPlainDoc : public CDocument {
    DECLARE_DYNCREATE(CPlainDoc)
};
IMPLEMENT_DYNCREATE(CPlainDoc, CDocument)

class CPlainView : public CView {
    DECLARE_DYNCREATE(CPlainView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPlainView, CView)

// A new shape, with what it took from the main window in view.
struct NewShape : CBaseShape {
    using CBaseShape::m_fZoom;
    using CBaseShape::m_pDoc;
};

class Frame : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open()); }
    CHostFrame& F() { return *host.Frame(); }
    MainFrameHost host;
};

TEST_F(Frame, NewShapesTakeTheActiveDocumentsPenAndTheFramesScale) {
    NewShape before;
    EXPECT_EQ(nullptr, before.m_pDoc);
    EXPECT_EQ(1.0f, before.m_fZoom);

    CDrawDoc doc;
    doc.m_DocParam.cDefaultPen = 9;
    F().m_pActiveDoc = &doc;
    F().m_fZoom = 3.5f;
    NewShape shape;
    EXPECT_EQ(&doc, shape.m_pDoc);
    EXPECT_EQ(9, shape.cPenIndex);
    EXPECT_EQ(3.5f, shape.m_fZoom);
    F().m_pActiveDoc = nullptr;
}

// A drawing view made under the frame, constructed without a window.
struct FrameView : CBaseView {};

TEST_F(Frame, ViewsTakeTheFramesZoomSettingsAndFileAndShapesTheirViewsZoom) {
    F().m_fZoom = 3.25f;
    FrameView view;
    EXPECT_EQ(&F(), view.m_pFrame);
    EXPECT_EQ(3.25f, view.m_fViewZoom);
    EXPECT_EQ(F().GetIniFilePtr(), view.m_pIniFile);
    ASSERT_NE(nullptr, view.m_pIniFile);
    tagDrawPar& draw = F().m_pParaMgr->m_DrawPar;
    EXPECT_EQ(&draw.ShowGrid, view.m_pShowGrid);
    EXPECT_EQ(&draw.SnapObject, view.m_pSnapObject);
    EXPECT_EQ(&draw.GridPlex, view.m_pGridPlex);
    EXPECT_EQ(&draw.RGBGUIDESLINE, view.m_pRGBGuidesLine);

    view.m_fViewZoom = 7.5f;
    NewShape shape;
    shape.SetDocView(nullptr, &view);
    EXPECT_EQ(7.5f, shape.m_fZoom);
    shape.SetDocView(nullptr, nullptr);  // no view: the scale stays
    EXPECT_EQ(7.5f, shape.m_fZoom);

    host.Close();
    FrameView orphan;
    EXPECT_EQ(nullptr, orphan.m_pFrame);
    EXPECT_EQ(1.0f, orphan.m_fViewZoom);
    EXPECT_EQ(nullptr, orphan.m_pIniFile);
    EXPECT_EQ(nullptr, orphan.m_pShowGrid);
}

TEST_F(Frame, PenColoursComeFromTheLoadedTable) {
    ASSERT_EQ(256u, F().m_pPenTable->size());
    (*F().m_pPenTable)[255].cPenColor = RGB(1, 2, 3);
    EXPECT_EQ(RGB(1, 2, 3), F().GetPenColor(255));
    CBaseShape shape;  // no document: the frame's table
    EXPECT_EQ(RGB(1, 2, 3), shape.GetPenColor(255));
    host.Close();
    CBaseShape orphan;
    EXPECT_EQ(0u, orphan.GetPenColor(255));
}

TEST_F(Frame, LoginLevelsFollowTheCurrentLanguagesTexts) {
    PutUtf16File(L"lang\\users.ini", L"[ZOVAZA]\r\nIDS_ADMIN=Chef\r\nIDS_DESIN=Designer\r\n");
    CString path = SuiteFolder() + L"lang\\users.ini";
    ASSERT_EQ(0, CLang::Instance()->LoadLangIni(path.GetBuffer()));
    const struct {
        const wchar_t* name;
        int level;
    } cases[] = {{L"Chef", 3},      {L"chef", 0},      {L"Designer", 2},
                 {L"Draftsman", 1}, {L"draftsman", 0}, {L"", 0}};
    for (const auto& c : cases) {
        F().SetLoginUserName(c.name);
        EXPECT_EQ(c.level, F().GetLoginUserLevel()) << c.name;
        EXPECT_EQ(c.name, F().GetLoginUserName());
    }

    // The administrator's text wins over the draftsman's word.
    PutUtf16File(L"lang\\users.ini", L"[ZOVAZA]\r\nIDS_ADMIN=Draftsman\r\n");
    ASSERT_EQ(0, CLang::Instance()->LoadLangIni(path.GetBuffer()));
    F().SetLoginUserName(L"Draftsman");
    EXPECT_EQ(3, F().GetLoginUserLevel());
    // Fixed texts ask the frame for the name each time.
    TEXT_FIXED_PAR fixed;
    fixed.m_nTextType = TEXT_FIXED_PAR::kLoginUser;
    EXPECT_EQ(L"Draftsman", fixed.GetText());
}

TEST(FramePowers, OnlyAnExactOneGrantsAndMissingRowsOrTextsDoNot) {
    CHostFrame frame;
    frame.m_vecUsers = {{L"1", L"0", L"1", L"01", L" 1", L"1", L"1"}, {L"1", L"1"}};
    const struct {
        int allPowers, user, power;
        bool granted;
    } cases[] = {
        {0, 0, 0, true},   {0, 0, 1, false},  {0, 0, 3, false}, {0, 0, 4, false}, {0, 0, 6, true},
        {0, 0, 7, false},  {0, 0, -1, false}, {0, 1, 1, true},  {0, 1, 2, false}, {0, 2, 0, false},
        {0, -1, 0, false}, {1, 2, 7, true},   {1, 0, -1, true}, {2, 0, 1, false},
    };
    for (const auto& c : cases) {
        frame.m_bAllPowers = c.allPowers;
        frame.m_nCurUser = c.user;
        EXPECT_EQ(c.granted, frame.IsHaveUserPower(c.power))
            << c.allPowers << " " << c.user << " " << c.power;
    }
}

TEST_F(Frame, DocumentsAreFoundByIdOverEveryTemplateSkippingOtherClasses) {
    auto* first = new CMultiDocTemplate(600, RUNTIME_CLASS(CDrawDoc), RUNTIME_CLASS(CMDIChildWnd),
                                        RUNTIME_CLASS(CPlainView));
    auto* plain = new CMultiDocTemplate(601, RUNTIME_CLASS(CPlainDoc), RUNTIME_CLASS(CMDIChildWnd),
                                        RUNTIME_CLASS(CPlainView));
    auto* last = new CMultiDocTemplate(602, RUNTIME_CLASS(CDrawDoc), RUNTIME_CLASS(CMDIChildWnd),
                                       RUNTIME_CLASS(CPlainView));
    host.App().AddDocTemplate(first);
    host.App().AddDocTemplate(plain);
    host.App().AddDocTemplate(last);
    auto open = [](CDocTemplate* t, int id, const wchar_t* title) {
        auto* doc = static_cast<CDrawDoc*>(t->OpenDocumentFile(nullptr));
        EXPECT_TRUE(doc);
        if (!doc) return doc;
        doc->m_nDocID = id;
        doc->SetTitle(title);
        return doc;
    };
    CDrawDoc* a = open(first, 4, L"A");
    CDrawDoc* b = open(first, 7, L"B");
    ASSERT_TRUE(plain->OpenDocumentFile(nullptr));  // never a CBaseDoc, whatever its bytes say
    CDrawDoc* c = open(last, 7, L"C");
    CDrawDoc* d = open(last, 9, L"D");
    PumpHostMessages();

    EXPECT_EQ(b, F().GetDocByDocID(7));  // the first in template order
    EXPECT_EQ(d, F().GetDocByDocID(9));
    EXPECT_EQ(nullptr, F().GetDocByDocID(0));
    EXPECT_EQ(L"D", F().GetDocNameByDocID(9));
    EXPECT_EQ(L"", F().GetDocNameByDocID(3));
    EXPECT_EQ((std::vector<CBaseDoc*>{a, b, c, d}), F().GetAllDocs());
    EXPECT_EQ(4u, F().m_vecAllDocs.size());

    EXPECT_EQ(-1, F().GetActiveDocId());
    F().m_pActiveDoc = c;
    EXPECT_EQ(7, F().GetActiveDocId());
    F().m_pActiveDoc = nullptr;
}

TEST(FontFaces, ARunOfOneFaceIsListedOnceAndItsVerticalFaceOnItsOwn) {
    CStringArray names;
    CString last;
    for (const wchar_t* face : {L"Song", L"Song", L"Song", L"@Song", L"Song", L"Arial"})
        AppendFaceOnce(names, last, face);
    ASSERT_EQ(4, names.GetSize());
    EXPECT_EQ(L"Song", names[0]);
    EXPECT_EQ(L"@Song", names[1]);
    EXPECT_EQ(L"Song", names[2]);
    EXPECT_EQ(L"Arial", names[3]);
}

int CALLBACK Collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

TEST_F(Frame, TheFontPreloadListsEveryInstalledFaceOnItsOwnThread) {
    std::vector<std::wstring> enumerated;
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetWindowDC(nullptr);
    EnumFontFamiliesExW(screen, &all, Collect, reinterpret_cast<LPARAM>(&enumerated), 0);
    ReleaseDC(nullptr, screen);
    std::vector<std::wstring> expected;
    for (const std::wstring& face : enumerated)
        if (expected.empty() || expected.back() != face) expected.push_back(face);
    ASSERT_LT(expected.size(), enumerated.size()) << "no face came under several character sets";

    std::thread preload([this] { CHostFrame::ThreadPreloadFonts(&F()); });
    preload.join();
    EXPECT_EQ(1, F().m_bFontsLoaded);
    std::vector<std::wstring> listed;
    for (INT_PTR i = 0; i < F().m_arrFontNames.GetSize(); ++i)
        listed.push_back(F().m_arrFontNames[i].GetString());
    EXPECT_EQ(expected, listed);
}

}  // namespace
