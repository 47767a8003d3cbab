// The example's marking cycle on a serial-number plate: numbers go on by one, a piece that the
// device fails to mark leaves its number to the next piece, and a drawing saved and read back
// goes on after the last number marked.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "HeldVehicleNumber.h"
#include "MarkCycle.h"
#include "TextShape.h"

namespace {

// Keeps what it marks, and fails the pieces it is told to (counted from 1 over its life).
class FlakyManager : public CBaseMarkMgr {
public:
    explicit FlakyManager(std::set<int> failing) : m_failing(std::move(failing)) {}
    bool DoMark(const std::vector<tagDevDocs>&, const tagMarkCtlData*, void* user, bool) override {
        if (m_failing.count(++asked)) return false;
        for (const CString& text : *static_cast<const std::vector<CString>*>(user)) marked.push_back(text);
        return true;
    }
    std::vector<CString> marked;
    int asked = 0;

private:
    std::set<int> m_failing;
};

// The serial number at the end of a plate's text "PART-<year>-<serial>".
int Serial(const CString& text) {
    const std::wstring s = text.Std();
    return std::stoi(s.substr(s.rfind(L'-') + 1));
}

std::vector<int> Serials(const std::vector<CString>& texts) {
    std::vector<int> serials;
    for (const CString& text : texts) serials.push_back(Serial(text));
    return serials;
}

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
    EXPECT_EQ(c.serials, Serials(manager.marked));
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

// Held at its end, a vehicle number is marked once: the pieces after it are not marked, the
// device is not asked for them, and they use up no serial number of the plate beside it. Once
// the operator starts the vehicle number again, marking goes on.
TEST(MarkCycle, AVehicleNumberHeldAtItsEndIsMarkedOnce) {
    FlakyManager manager({});
    CDrawingDoc* doc = NewDrawing();
    auto* plate = new CTextShape(0, 10, 5);
    plate->m_VarText.DeleteAllItems();
    plate->m_VarText.vecTextElement = {HeldVehicleNumber()};
    doc->Add(plate);
    ASSERT_EQ(2u, MarkPiece(*doc, manager).size());  // the serial plate and this one
    for (int piece = 2; piece <= 4; ++piece) EXPECT_TRUE(MarkPiece(*doc, manager).empty()) << piece;
    EXPECT_EQ(1, manager.asked);
    ASSERT_EQ(2u, manager.marked.size());
    EXPECT_EQ(1, Serial(manager.marked[0]));
    EXPECT_EQ(L"ABC123452DE000002", manager.marked[1]);

    plate->m_VarText.VarChangeSn(2);
    ASSERT_EQ(2u, MarkPiece(*doc, manager).size());
    ASSERT_EQ(4u, manager.marked.size());
    EXPECT_EQ(2, Serial(manager.marked[2]));
    EXPECT_EQ(L"ABC123450DE000001", manager.marked[3]);
    delete doc;
}

}  // namespace
