// The shape base: what a new shape holds, what it stores, its defaults and its lock.
#include "ExpectedRecord.h"
#include "support/MessageBoxHook.h"

#include <DaxBase.h>
#include <afxwin.h>
#include <afxcoll.h>
#include <common/Lang.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace {

// Opens the protected state of the base to the tests.
class TestShape : public CBaseShape {
public:
    using CBaseShape::m_csCaption;
    using CBaseShape::m_fZoom;
    using CBaseShape::m_nShapeKind;
    using CBaseShape::m_pDoc;
    using CBaseShape::m_pView;
    using CBaseShape::m_rcShape;
    int IsSelectedFlag() const { return m_bSelected; }
};

// A shape with a rectangle and a pen of its own, and paths to mark.
class BoxShape : public TestShape {
public:
    int GetRectangle(Gdiplus::RectF& r) override {
        r = Gdiplus::RectF(1, 5, 3, 2);
        return 1;
    }
    unsigned char GetPenIndex() const override { return 7; }
    bool GetMarkData(tagMarkDataPar& data) override {
        data.vecPaths.resize(2);
        data.vecPaths2.resize(1);
        return false;
    }
};

bool SameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

GUID MakeGuid(unsigned char seed) {
    GUID g;
    for (size_t i = 0; i < sizeof g; ++i)
        reinterpret_cast<unsigned char*>(&g)[i] = static_cast<unsigned char>(seed + i);
    return g;
}

// One stored property of every shape: its key, its stored value, a change, and a comparison.
struct ShapeField {
    const char* name;
    std::function<std::string(CBaseShape&)> stored;
    std::function<void(CBaseShape&)> change;
    std::function<bool(CBaseShape&, CBaseShape&)> same;
};

template <class T>
std::function<bool(CBaseShape&, CBaseShape&)> Same(T CBaseShape::*member) {
    return [member](CBaseShape& a, CBaseShape& b) { return a.*member == b.*member; };
}

const std::vector<ShapeField>& ShapeFields() {
    using namespace expected;
    static const std::vector<ShapeField> fields = {
        {"cPenIndex", [](CBaseShape& s) { return Byte(s.cPenIndex); },
         [](CBaseShape& s) { s.cPenIndex = 200; }, Same(&CBaseShape::cPenIndex)},
        {"iWidth", [](CBaseShape& s) { return Int(s.iWidth); }, [](CBaseShape& s) { s.iWidth = 3; },
         Same(&CBaseShape::iWidth)},
        {"iPenStyle", [](CBaseShape& s) { return Int(s.iPenStyle); }, [](CBaseShape& s) { s.iPenStyle = -2; },
         Same(&CBaseShape::iPenStyle)},
        {"strCaption", [](CBaseShape& s) { return Wstring(s.strCaption); },
         [](CBaseShape& s) { s.SetCaption(L"Serial 7"); }, Same(&CBaseShape::strCaption)},
        {"bLock", [](CBaseShape& s) { return Int(s.bLock); }, [](CBaseShape& s) { s.SetLock(1); },
         Same(&CBaseShape::bLock)},
        {"fZ", [](CBaseShape& s) { return Float(s.fZ); }, [](CBaseShape& s) { s.fZ = 1.25f; },
         Same(&CBaseShape::fZ)},
        {"fZSize", [](CBaseShape& s) { return Float(s.fZSize); }, [](CBaseShape& s) { s.fZSize = -4.5f; },
         Same(&CBaseShape::fZSize)},
        {"ParentBaseID", [](CBaseShape& s) { return Uuid(s.ParentBaseID); },
         [](CBaseShape& s) { s.SetParentBaseID(MakeGuid(0x40)); },
         [](CBaseShape& a, CBaseShape& b) { return SameGuid(a.ParentBaseID, b.ParentBaseID); }},
        {"BaseID", [](CBaseShape& s) { return Uuid(s.BaseID); },
         [](CBaseShape& s) { s.BaseID = MakeGuid(0x80); },
         [](CBaseShape& a, CBaseShape& b) { return SameGuid(a.BaseID, b.BaseID); }},
        {"m_bVisible", [](CBaseShape& s) { return Bool(s.m_bVisible); },
         [](CBaseShape& s) { s.SetVisible(false); }, Same(&CBaseShape::m_bVisible)},
        {"m_bAutoChangeAry", [](CBaseShape& s) { return Bool(s.m_bAutoChangeAry); },
         [](CBaseShape& s) { s.m_bAutoChangeAry = true; }, Same(&CBaseShape::m_bAutoChangeAry)},
        {"m_Arr_ArrShape", [](CBaseShape& s) { return Uuids(s.m_Arr_ArrShape); },
         [](CBaseShape& s) {
             s.m_Arr_ArrShape = {MakeGuid(1), MakeGuid(2)};
         },
         [](CBaseShape& a, CBaseShape& b) {
             return a.m_Arr_ArrShape.size() == b.m_Arr_ArrShape.size() &&
                    std::equal(a.m_Arr_ArrShape.begin(), a.m_Arr_ArrShape.end(), b.m_Arr_ArrShape.begin(),
                               SameGuid);
         }},
        {"m_bArraySubset", [](CBaseShape& s) { return Int(s.m_bArraySubset); },
         [](CBaseShape& s) { s.m_bArraySubset = 1; }, Same(&CBaseShape::m_bArraySubset)},
    };
    return fields;
}

std::string ExpectedShapeRecord(CBaseShape& shape, bool keyMode) {
    expected::Record record(keyMode);
    for (const ShapeField& f : ShapeFields()) record.Add(f.name, f.stored(shape));
    return record.Bytes();
}

}  // namespace

TEST(Shape, NewShapeWithoutFrameTakesTheFallBack) {
    TestShape plain;
    CWinApp app;  // an application whose main window is not the library's frame
    TestShape inApp;
    for (TestShape* s : {&plain, &inApp}) {
        EXPECT_EQ(0, s->GetPenIndex());
        EXPECT_EQ(nullptr, s->GetShapeDoc());
        EXPECT_EQ(nullptr, s->GetShapeView());
        EXPECT_EQ(1.0f, s->m_fZoom);
    }
}

TEST(Shape, DefaultsOfANewShape) {
    TestShape s;
    EXPECT_EQ(L"No Name", std::wstring(s.m_csCaption.GetString()));
    EXPECT_EQ(L"No Name", s.strCaption);
    EXPECT_EQ(SHAPE_KIND_BASE, s.GetShapeKind());
    EXPECT_TRUE(s.m_bVisible);
    EXPECT_TRUE(s.IsVisible());
    EXPECT_FALSE(s.m_bAutoChangeAry);
    EXPECT_TRUE(s.m_Arr_ArrShape.empty());
    EXPECT_EQ(0, s.IsSelected());
    EXPECT_EQ(0, s.IsLocked());
    EXPECT_EQ(0, s.IsAntiPath());
    EXPECT_TRUE(SameGuid(GUID{}, s.GetParentBaseID()));
    EXPECT_FALSE(SameGuid(GUID{}, s.GetBaseID()));
    const tagMarkDataPar& mark = s.m_MarkData;
    EXPECT_FALSE(mark.bFlag);
    EXPECT_EQ(1, mark.nValue1);
    EXPECT_EQ(0, mark.nValue2);
    EXPECT_EQ(1, mark.nValue3);
    EXPECT_TRUE(mark.vecPaths.empty() && mark.vecPaths2.empty());
    EXPECT_EQ(0.0f, mark.rcRect.Width);
    TestShape other;
    EXPECT_FALSE(SameGuid(s.GetBaseID(), other.GetBaseID()));
    EXPECT_EQ(s.GetID() + 1, other.GetID());
}

TEST(Shape, SavesExactlyItsThirteenPropertiesInKeyOrder) {
    for (bool keyMode : {true, false}) {
        TestShape s;
        EXPECT_EQ(ExpectedShapeRecord(s, keyMode), expected::Save(s, keyMode)) << "key mode " << keyMode;
        for (const ShapeField& f : ShapeFields()) f.change(s);
        EXPECT_EQ(ExpectedShapeRecord(s, keyMode), expected::Save(s, keyMode)) << "key mode " << keyMode;
    }
}

TEST(Shape, RoundTripCarriesEveryChangedProperty) {
    for (bool keyMode : {true, false}) {
        TestShape written, read;
        for (const ShapeField& f : ShapeFields()) {
            f.change(written);
            EXPECT_FALSE(f.same(written, read)) << f.name << ": the change must differ from the default";
        }
        ASSERT_EQ(SRI_OK, expected::Read(read, keyMode, expected::Save(written, keyMode)));
        for (const ShapeField& f : ShapeFields()) EXPECT_TRUE(f.same(written, read)) << f.name;
        // Reading fills the stored caption only; the owner copies it back.
        EXPECT_EQ(L"No Name", std::wstring(read.m_csCaption.GetString()));
    }
}

TEST(Shape, ReadingARecordWithoutSomeKeysLeavesThoseMembers) {
    TestShape s;
    s.iWidth = 9;
    s.fZ = 2.5f;
    expected::Record partial(true);
    partial.Add("iWidth", expected::Int(4));
    ASSERT_EQ(SRI_OK, expected::Read(s, true, partial.Bytes()));
    EXPECT_EQ(4, s.iWidth);
    EXPECT_EQ(2.5f, s.fZ);
}

TEST(Shape, CaptionIsKeptInBothCopies) {
    TestShape s;
    EXPECT_EQ(0, s.SetCaption(L"A"));
    EXPECT_EQ(L"A", std::wstring(s.GetCaption().GetString()));
    EXPECT_EQ(L"A", s.strCaption);
    s.m_csCaption = L"B";
    s.UpdatePropsValue();
    EXPECT_EQ(L"B", s.strCaption);
}

TEST(Shape, VisibilityIsTheTopAncestors) {
    TestShape top, middle, leaf;
    middle.SetParentZhenLie(&top);
    leaf.SetParentZhenLie(&middle);
    leaf.SetVisible(false);
    middle.SetVisible(false);
    EXPECT_TRUE(leaf.IsVisible());
    top.SetVisible(false);
    leaf.SetVisible(true);
    EXPECT_FALSE(leaf.IsVisible());
}

TEST(Shape, SelectionAndFlags) {
    TestShape s;
    s.m_bArraySubset = 1;
    EXPECT_EQ(0, s.SetSelectFlag(1, true));
    EXPECT_EQ(0, s.IsSelected());
    s.m_bArraySubset = 0;
    s.SetSelectFlag(1, true);
    EXPECT_EQ(1, s.IsSelected());
    s.SetSelectFlag(0, false);
    EXPECT_EQ(0, s.IsSelected());

    s.SetPathState();
    EXPECT_EQ(1, s.IsAntiPath());
    s.SetPathState();
    EXPECT_EQ(0, s.IsAntiPath());
    EXPECT_EQ(0, s.SetMirrorFlag(3));
    EXPECT_EQ(3, s.GetMirrorFlag());
    EXPECT_EQ(0, s.SetPen(42));
    EXPECT_EQ(42, s.GetPenIndex());
}

TEST(Shape, RealShapeKinds) {
    TestShape s;
    for (int kind = -1; kind <= 22; ++kind) {
        s.m_nShapeKind = static_cast<CAD_SHAPE_TYPE>(kind);
        const bool real = (kind >= 3 && kind <= 9) || (kind >= 11 && kind <= 16);
        EXPECT_EQ(real ? 1 : 0, s.IsRealShape()) << kind;
    }
}

TEST(Shape, FillOfTheBaseIsTheDefaultSet) {
    TestShape s;
    FILLED_PARS changed;
    changed.bOutLine = 0;
    changed.m_FillerParams[2].bEnable = 1;
    s.FillShape(changed);  // the base keeps no fill to change
    const FILLED_PARS fill = s.GetFillParam();
    EXPECT_EQ(1, fill.bOutLine);
    EXPECT_EQ(1, fill.bOutLineFirst);
    EXPECT_EQ(0, fill.bKeepSeperate);
    EXPECT_EQ(1, fill.m_FillerParams[0].bEnable);
    EXPECT_EQ(0, fill.m_FillerParams[2].bEnable);
}

TEST(Shape, SaveShapeChildTakesTheParentsIdentity) {
    TestShape parent, child, orphan;
    std::list<CBaseShape*> list;
    child.SaveShapeChild(&parent, list, false);
    orphan.SaveShapeChild(nullptr, list, true);
    EXPECT_TRUE(SameGuid(parent.GetBaseID(), child.GetParentBaseID()));
    EXPECT_TRUE(SameGuid(GUID{}, orphan.GetParentBaseID()));
    EXPECT_EQ((std::list<CBaseShape*>{&child, &orphan}), list);
}

TEST(Shape, SetDocViewWithoutViewKeepsTheScale) {
    TestShape s;
    s.m_fZoom = 3.0f;
    auto* doc = reinterpret_cast<CBaseDoc*>(&s);  // never dereferenced by the base
    s.SetDocView(doc, nullptr);
    EXPECT_EQ(doc, s.GetShapeDoc());
    EXPECT_EQ(nullptr, s.GetShapeView());
    EXPECT_EQ(3.0f, s.m_fZoom);
}

TEST(Shape, OutlinePaths) {
    std::vector<tagPathData> paths(1);
    TestShape base;
    base.SetPen(4);
    EXPECT_TRUE(base.GetOutRectPath(paths));
    ASSERT_EQ(2u, paths.size());
    EXPECT_EQ(4, paths[1].nPenIndex);
    EXPECT_EQ(1, paths[1].nPathFlag);
    ASSERT_EQ(1u, paths[1].vecPolyLines.size());
    ASSERT_EQ(5u, paths[1].vecPolyLines[0].size());
    for (const tagPOINTF& p : paths[1].vecPolyLines[0]) EXPECT_TRUE(p.x == 0 && p.y == 0);

    BoxShape box;  // rectangle (1, 5) 3 wide, 2 high: bottom edge at 3
    std::vector<tagPathData> boxPaths;
    box.GetOutRectPath(boxPaths);
    ASSERT_EQ(1u, boxPaths.size());
    EXPECT_EQ(7, boxPaths[0].nPenIndex);
    const std::vector<std::pair<float, float>> corners = {{1, 5}, {1, 3}, {4, 3}, {4, 5}, {1, 5}};
    ASSERT_EQ(corners.size(), boxPaths[0].vecPolyLines.at(0).size());
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i].first, boxPaths[0].vecPolyLines[0][i].x) << i;
        EXPECT_EQ(corners[i].second, boxPaths[0].vecPolyLines[0][i].y) << i;
    }

    EXPECT_TRUE(base.GetOutLinePath(paths));
    EXPECT_TRUE(paths.empty());
    EXPECT_FALSE(box.GetOutLinePath(paths));  // the first path list only, and GetMarkData's answer
    EXPECT_EQ(2u, paths.size());
}

TEST(Shape, FlattenedFirstPointOfTheBaseTellsTheUser) {
    MessageBoxHook boxes;
    TestShape s;
    tagPOINTF p{3, 4};
    EXPECT_EQ(0, s.GetFlattenPathFirstPoint(p));
    EXPECT_TRUE(p.x == 3 && p.y == 4);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(std::wstring(CLang::Instance()->GetString(L"IDS_FUNC_ERROR").GetString()),
              boxes.Shown()[0].text);
}

TEST(Shape, RunTimeClassIsSerialAndCreatable) {
    CRuntimeClass* cls = CRuntimeClass::FromName("CBaseShape");
    ASSERT_EQ(RUNTIME_CLASS(CBaseShape), cls);
    EXPECT_EQ(0u, cls->m_wSchema);
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    CObject* made = cls->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CBaseShape)));
    EXPECT_TRUE(made->IsSerializable());
    delete made;
}

TEST(Shape, ArchivesAsItsClassAndIsMadeAgainFromIt) {
    CMemFile file;
    {
        CBaseShape shape;
        CArchive store(&file, CArchive::store);
        store << &shape;
        store.Close();
    }
    // A new class tag, schema 0, the class name; the base stores no payload of its own.
    const std::string want = std::string("\xFF\xFF\x00\x00\x0A\x00", 6) + "CBaseShape";
    const auto length = static_cast<size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    EXPECT_EQ(want, std::string(reinterpret_cast<char*>(bytes), length));

    CMemFile in(bytes, static_cast<UINT>(length));
    CArchive load(&in, CArchive::load);
    CBaseShape* read = nullptr;
    load >> read;
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(RUNTIME_CLASS(CBaseShape), read->GetRuntimeClass());
    delete read;
    load.Close();
    free(bytes);
}

TEST(ShapeLock, ClearMarkBuffWaitsForTheHolder) {
    TestShape s;
    s.m_MarkData.vecPaths.resize(3);
    s.m_MarkData.vecPaths2.resize(2);
    s.m_MarkData.nValue2 = 5;
    s.LockHandle();
    std::atomic<bool> cleared{false};
    std::thread other([&] {
        s.ClearMarkBuff();
        cleared = true;
    });
    Sleep(200);
    EXPECT_FALSE(cleared);
    EXPECT_EQ(3u, s.m_MarkData.vecPaths.size());
    s.UnlockHandle();
    other.join();
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(s.m_MarkData.vecPaths.empty());
    EXPECT_TRUE(s.m_MarkData.vecPaths2.empty());
    EXPECT_EQ(5, s.m_MarkData.nValue2);
    // ClearMarkBuff gave the lock back: it can be taken again at once.
    s.LockHandle();
    s.UnlockHandle();
}

TEST(ShapeLock, EachShapeHasItsOwnLock) {
    TestShape a, b;
    a.LockHandle();
    std::thread other([&] { b.ClearMarkBuff(); });
    other.join();  // would hang if b shared a's lock
    a.UnlockHandle();
}
