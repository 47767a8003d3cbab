// The example's marking cycle on a serial-number plate: numbers go on by one, a piece that the
// device fails to mark leaves its number to the next piece, and a drawing saved and read back
// goes on after the last number marked.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "MarkCycle.h"
#include "TextShape.h"

namespace {

// Keeps what it marks, and fails the pieces it is told to (counted from 1 over its life).
class FlakyManager : public CBaseMarkMgr {
public:
    explicit FlakyManager(std::set<int> failing) : m_failing(std::move(failing)) {}
    bool DoMark(const std::vector<tagDevDocs>&, const tagMarkCtlData*, void* user, bool) override {
        if (m_failing.count(++m_asked)) return false;
        for (const CString& text : *static_cast<const std::vector<CString>*>(user))
            serials.push_back(Serial(text));
        return true;
    }
    std::vector<int> serials;

private:
    static int Serial(const CString& text) {
        const std::wstring s = text.Std();
        return std::stoi(s.substr(s.rfind(L'-') + 1));
    }
    std::set<int> m_failing;
    int m_asked = 0;
};

CDrawingDoc* NewDrawing() {
    auto* doc = static_cast<CDrawingDoc*>(RUNTIME_CLASS(CDrawingDoc)->CreateObject());
    doc->Add(new CTextShape(0, 0, 5));
    return doc;
}

// The drawing through a file's bytes, as saving and opening it would take it.
CDrawingDoc* SavedAndRead(CDrawingDoc& doc) {
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        doc.Serialize(out);
    }
    file.SeekToBegin();
    auto* read = static_cast<CDrawingDoc*>(RUNTIME_CLASS(CDrawingDoc)->CreateObject());
    CArchive in(&file, CArchive::load);
    read->Serialize(in);
    std::vector<CBaseShape*> shapes;
    for (POSITION pos = read->m_ShapeList.GetHeadPosition(); pos;)
        shapes.push_back(read->m_ShapeList.GetNext(pos));
    read->AddNewShapes(shapes);
    return read;
}

struct Case {
    const char* name;
    std::set<int> failing;  // device calls that fail
    int before, after;      // pieces tried before and after the save
    std::vector<int> serials;
};

class MarkCycleRun : public testing::TestWithParam<Case> {};

TEST_P(MarkCycleRun, SerialNumbersGoOnByOne) {
    const Case& c = GetParam();
    FlakyManager manager(c.failing);
    CDrawingDoc* doc = NewDrawing();
    for (int i = 0; i < c.before; ++i) MarkPiece(*doc, manager);
    if (c.after > 0) {
        CDrawingDoc* read = SavedAndRead(*doc);
        delete doc;
        doc = read;
        for (int i = 0; i < c.after; ++i) MarkPiece(*doc, manager);
    }
    EXPECT_EQ(c.serials, manager.serials);
    delete doc;
}

INSTANTIATE_TEST_SUITE_P(Example, MarkCycleRun,
                         testing::Values(Case{"Plain", {}, 4, 0, {1, 2, 3, 4}},
                                         Case{"FailedPieceGivesItsNumberOn", {2}, 4, 0, {1, 2, 3}},
                                         Case{"FailedFirstPiece", {1, 2}, 3, 0, {1}},
                                         Case{"ReadBack", {}, 3, 2, {1, 2, 3, 4, 5}},
                                         Case{"ReadBackAfterAFailure", {3}, 3, 2, {1, 2, 3, 4}}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
