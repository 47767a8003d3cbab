// The document base in memory: what a new one holds, its lists and lookups, the selection
// rectangle's handle points, the sort weight, the paste offsets and what it frees.
#include "DocFixtures.h"
#include "support/MessageBoxHook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

// Found by the comparisons of vectors of points, which look in the point's own namespace.
inline bool operator==(const tagPOINTF& a, const tagPOINTF& b) { return a.x == b.x && a.y == b.y; }

namespace {

// The call's parentheses keep the commas of a point list together inside EXPECT_EQ; bare braces
// would be split into several macro arguments.
std::vector<tagPOINTF> Points(std::initializer_list<tagPOINTF> points) { return points; }

// A selection rectangle 10 wide and 4 high whose top-left corner is (2, 10): bottom edge 6.
void SetRect10x4(CBaseDoc& doc) {
    // Y is the top edge and y grows upwards, so the centre is (2 + 10/2, 10 - 4/2) = (7, 8), from
    // which the relative points below are measured.
    Gdiplus::RectF r(2, 10, 10, 4);
    doc.SetShapeRectF(r);
}

// Sets both flags directly, without touching the document's selection list. A shape can thus be
// flagged as selected while the list is empty, which separates the queries that go by the flag
// from those that walk the list.
class CSelectable : public CTestLine {
public:
    CSelectable(int selected, int locked) {
        m_bSelected = selected;
        bLock = locked;
    }
};

}  // namespace

TEST(DocNew, EmptyDrawingWithDefaultPenTable) {
    CTestDoc doc;
    EXPECT_TRUE(doc.m_ShapeList.IsEmpty());
    EXPECT_TRUE(doc.m_SelShapeList.IsEmpty());
    EXPECT_TRUE(doc.m_vecNewShapes.empty());
    EXPECT_EQ(0, doc.HasShape());
    EXPECT_EQ(0, doc.m_bNeedAutoSave);
    EXPECT_EQ(0, doc.m_bAutoSaving);
    ASSERT_EQ(256u, doc.m_DocParam.m_vecPens.size());
    for (const tagPenPar& pen : doc.m_DocParam.m_vecPens) EXPECT_EQ(CString(L"Default"), pen.csName);
    EXPECT_EQ(0, doc.m_DocParam.cDefaultPen);
    // Filled with nines so that the zeros checked below must have been written by the call,
    // although it answers 0.
    Gdiplus::RectF r(9, 9, 9, 9);
    EXPECT_EQ(0, doc.GetShapeRectF(r));
    EXPECT_TRUE(r.X == 0 && r.Y == 0 && r.Width == 0 && r.Height == 0);
    EXPECT_EQ(nullptr, doc.GetView());
    EXPECT_TRUE(doc.OnNewDocument());
}

TEST(DocNew, MadeByItsRunTimeClass) {
    // CreateObject returns null for a class without dynamic creation, so this also checks how
    // CBaseDoc is declared. The caller owns the object; deleting it through CObject works because
    // that destructor is virtual.
    CObject* made = RUNTIME_CLASS(CBaseDoc)->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_STREQ("CBaseDoc", made->GetRuntimeClass()->m_lpszClassName);
    delete made;
}

// The last two cases bracket the limit: a side of 1e-8 counts as no size, while one of 2e-7
// counts. Both sides must pass, so 1 x 0 and 0 x 1 give 0.
TEST(DocRect, SizedOnlyWhenBothSidesExceedEpsilon) {
    struct Case {
        float w, h;
        int sized;
    } cases[] = {{1, 0, 0}, {1, 1, 1}, {0, 1, 0}, {1e-8f, 1, 0}, {1, 2e-7f, 1}};
    for (const Case& c : cases) {
        CTestDoc doc;
        Gdiplus::RectF in(3, 4, c.w, c.h), out;
        doc.SetShapeRectF(in);
        EXPECT_EQ(c.sized, doc.GetShapeRectF(out)) << c.w << " x " << c.h;
        // The rectangle comes back unchanged even when the answer is 0: the result tells whether
        // it has a size, not whether the output was filled.
        EXPECT_TRUE(out.X == 3 && out.Y == 4 && out.Width == c.w && out.Height == c.h);
    }
}

TEST(DocRect, NinePointsAppendAbsoluteAndRelative) {
    CTestDoc doc;
    SetRect10x4(doc);
    tagPOINTF centre{};
    // The answer 0 comes with a filled-in centre, so a caller must not take it for a failure.
    EXPECT_EQ(0, doc.GetShapeCenterPointf(centre));
    EXPECT_TRUE((centre == tagPOINTF{7, 8}));

    // The two points already there must survive, as the nine are appended behind them. They start
    // at the bottom-left corner, go up the left side, along the top, down the right side to the
    // bottom middle, and end with the centre.
    std::vector<tagPOINTF> points = Points({{-1, -1}, {-2, -2}});
    EXPECT_EQ(0, doc.Get9Pointf(points));
    EXPECT_EQ(Points({{-1, -1},
                      {-2, -2},
                      {2, 6},
                      {2, 8},
                      {2, 10},
                      {7, 10},
                      {12, 10},
                      {12, 8},
                      {12, 6},
                      {7, 6},
                      {7, 8}}),
              points);

    std::vector<tagPOINTF> relative;
    EXPECT_EQ(0, doc.Get9PointfRelative(relative));
    // The same nine points in the same order less the centre (7, 8): the first is (2 - 7, 6 - 8) =
    // (-5, -2), and the centre itself becomes (0, 0).
    EXPECT_EQ(Points({{-5, -2}, {-5, 0}, {-5, 2}, {0, 2}, {5, 2}, {5, 0}, {5, -2}, {0, -2}, {0, 0}}),
              relative);
}

TEST(DocRect, OuterNinePointsOverwriteAndGrowShortVectors) {
    CTestDoc doc;
    SetRect10x4(doc);
    const auto absolute =
        Points({{2, 6}, {2, 8}, {2, 10}, {7, 10}, {12, 10}, {12, 8}, {12, 6}, {7, 6}, {7, 8}});
    // The outer offsets span the full width and height on either side of the centre, twice those
    // of Get9PointfRelative: (-10, -4) where that gives (-5, -2). The absolute outer points, in
    // contrast, equal those of Get9Pointf.
    const auto relative =
        Points({{-10, -4}, {-10, 0}, {-10, 4}, {0, 4}, {10, 4}, {10, 0}, {10, -4}, {0, -4}, {0, 0}});
    // Empty, too short, exactly nine and longer. The vector grows to nine but is not cut: 3
    // entries become 9, and 11 stay 11 with the surplus untouched.
    for (size_t before : {0u, 3u, 9u, 11u}) {
        std::vector<tagPOINTF> points(before, tagPOINTF{99, 99});
        EXPECT_EQ(1, doc.GetOuter9Pointf(points));
        ASSERT_EQ((std::max)(before, size_t{9}), points.size());
        EXPECT_EQ(absolute, std::vector<tagPOINTF>(points.begin(), points.begin() + 9));
        if (before > 9) {
            EXPECT_TRUE((points[10] == tagPOINTF{99, 99}));
        }

        // Refilled with the marker value, so that results of the absolute call cannot pass for
        // those of the relative one.
        points.assign(before, tagPOINTF{99, 99});
        EXPECT_EQ(1, doc.GetOuter9PointfRelative(points));
        EXPECT_EQ(relative, std::vector<tagPOINTF>(points.begin(), points.begin() + 9));
    }
}

TEST(DocLists, SelectionQueriesSkipLockedShapes) {
    // Neither answer needs the selection list, as the shapes are merely added to the drawing. In
    // the first case two shapes are selected but one is locked, which leaves exactly one that
    // counts. In the third a single locked, unselected shape is enough for HasMoreOneLock to give
    // 1.
    struct Case {
        std::vector<std::pair<int, int>> shapes;  // selected, locked
        int onlyOne, oneLocked;
    } cases[] = {
        {{{1, 0}, {1, 1}}, 1, 1},
        {{{1, 0}, {1, 0}}, 0, 0},
        {{{0, 0}, {0, 1}}, 0, 1},
        {{{0, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        CTestDoc doc;
        for (auto [selected, locked] : c.shapes) doc.Add(new CSelectable(selected, locked));
        EXPECT_EQ(c.onlyOne, doc.HasOnlyOneSelectedShape());
        EXPECT_EQ(c.oneLocked, doc.HasMoreOneLock());
    }
    // Each document went out of scope at the end of its pass and took its shapes with it.
    EXPECT_EQ(0, g_liveShapes);
}

TEST(DocLists, SelectionArrayHoldsTheUnlockedOnes) {
    CTestDoc doc;
    auto* free = doc.Add(new CSelectable(1, 0));
    auto* locked = doc.Add(new CSelectable(1, 1));
    // Three entries that no correct answer holds, so an untouched vector can be told from a
    // replaced one.
    std::vector<CBaseShape*> out{locked, locked, locked};
    EXPECT_EQ(0, doc.GetSelShapeArray(out));
    EXPECT_EQ(3u, out.size());  // an empty selection leaves it

    EXPECT_TRUE(doc.AddSelShape(free));
    // A second add of the same shape is refused and the count stays 1, so one removal is enough to
    // take it out.
    EXPECT_FALSE(doc.AddSelShape(free));
    EXPECT_EQ(1, doc.m_SelShapeList.GetCount());
    EXPECT_TRUE(doc.AddSelShape(locked));
    // Both shapes are in the selection list, but the locked one is left out of the array, and the
    // three old entries are gone.
    EXPECT_EQ(1, doc.GetSelShapeArray(out));
    EXPECT_EQ(std::vector<CBaseShape*>{free}, out);

    EXPECT_TRUE(doc.DeleteSelShape(free));
    EXPECT_FALSE(doc.DeleteSelShape(free));
    // The locked shape is still listed at this point, so this removal has something to do.
    EXPECT_TRUE(doc.DeleteSelShapeAll());
    EXPECT_TRUE(doc.m_SelShapeList.IsEmpty());
}

TEST(DocLists, ShapesSelectThemselvesIntoTheirDocument) {
    CTestDoc doc;
    auto* line = doc.Add(new CTestLine);
    // The shape has to know its document before the flag is set, since that is where it enters and
    // removes itself. No view is needed for this.
    line->SetDocView(&doc, nullptr);
    line->SetSelectFlag(1, true);
    // Repeated on purpose: selecting a selected shape must not list it twice.
    line->SetSelectFlag(1, true);
    EXPECT_EQ(1, doc.m_SelShapeList.GetCount());
    line->SetSelectFlag(0, true);
    EXPECT_TRUE(doc.m_SelShapeList.IsEmpty());
}

TEST(DocLists, IdArrayFollowsArrayMembersOfTheSameKind) {
    CTestDoc doc;
    auto* lead = doc.Add(new CTestLine);
    auto* sameKind = doc.Add(new CTestLine);
    auto* otherKind = doc.Add(new CTestDot);
    auto* locked = doc.Add(new CTestLine);
    locked->bLock = 1;
    GUID unknown{};
    unknown.Data1 = 0x1234;
    // One member of the lead's own kind, one of another kind, one ID that belongs to no shape
    // here, and the first member again.
    lead->m_Arr_ArrShape = {sameKind->BaseID, otherKind->BaseID, unknown, sameKind->BaseID};
    doc.AddSelShape(lead);
    doc.AddSelShape(locked);
    std::vector<GUID> ids(5);
    doc.GetSelShapeIDArray(ids);
    // The other kind and the unknown ID drop out, while the repeated member stays twice. The
    // locked shape is included, unlike in GetSelShapeArray, and the five blank IDs put in
    // beforehand are replaced.
    const std::vector<GUID> expected{lead->BaseID, sameKind->BaseID, sameKind->BaseID, locked->BaseID};
    ASSERT_EQ(expected.size(), ids.size());
    EXPECT_EQ(0, std::memcmp(expected.data(), ids.data(), ids.size() * sizeof(GUID)));
}

TEST(DocLists, UnlinkingByIdDeletesNothing) {
    {
        CTestDoc doc;
        auto* line = doc.Add(new CTestLine);
        auto* dot = doc.Add(new CTestDot);
        doc.AddSelShape(line);
        EXPECT_EQ(line, doc.GetShapeByUUID(line->BaseID));
        EXPECT_TRUE(doc.DeleteShapeByUUID(line->BaseID));
        EXPECT_FALSE(doc.DeleteShapeByUUID(line->BaseID));
        EXPECT_EQ(nullptr, doc.GetShapeByUUID(line->BaseID));
        EXPECT_EQ(dot, doc.m_ShapeList.GetHead());
        // Removal from the drawing leaves the selection alone, so a caller that wants the shape
        // out of both lists has to make both calls.
        EXPECT_EQ(line, doc.m_SelShapeList.GetHead());
        EXPECT_EQ(2u, doc.m_vecNewShapes.size());
        EXPECT_TRUE(doc.DeleteSelShapeByUUID(line->BaseID));
        EXPECT_TRUE(doc.m_SelShapeList.IsEmpty());
        EXPECT_EQ(2, g_liveShapes);
    }
    EXPECT_EQ(0, g_liveShapes);  // the store still deleted the unlinked one
}

TEST(DocLists, RestoreTakesTheListAndItsSelectedShapes) {
    CTestDoc doc;
    auto* a = doc.Add(new CSelectable(0, 0));
    auto* b = doc.Add(new CSelectable(1, 0));
    CBaseShapeList backup;
    backup.AddTail(a);  // replaced, not kept
    EXPECT_EQ(0, doc.BackupShapeList(backup));
    ASSERT_EQ(2, backup.GetCount());
    EXPECT_EQ(b, backup.GetTail());

    // This drops the pointers and not the shapes; the document's store still owns them, so the
    // backup stays valid.
    doc.m_ShapeList.RemoveAll();
    // Shape a enters the selection although its flag is 0. Restoring rebuilds the selection from
    // the flags, so a must leave it and b, whose flag is 1, must come in.
    doc.AddSelShape(a);
    EXPECT_EQ(0, doc.RestoreShapeList(backup));
    EXPECT_EQ(2, doc.m_ShapeList.GetCount());
    ASSERT_EQ(1, doc.m_SelShapeList.GetCount());
    EXPECT_EQ(b, doc.m_SelShapeList.GetHead());
    EXPECT_EQ(2, g_liveShapes);
}

// A host may leave a null in either list. Every walk passes over it: each answer equals that
// of the same lists without their nulls, with the same three shapes.
TEST(DocLists, WalksPassOverNullEntries) {
    // Owns the three shapes for the whole test. The documents made in the loop below get bare
    // pointers in their lists, not in their stores, so their destruction leaves the shapes alive
    // for the next pass.
    CTestDoc owner;
    CBaseShape* a = owner.Add(new CSelectable(1, 0));
    CBaseShape* b = owner.Add(new CSelectable(1, 1));
    CBaseShape* c = owner.Add(new CSelectable(0, 0));
    // Gives GetSelShapeIDArray a member to look up, so that its search through the drawing list
    // meets the nulls as well.
    a->m_Arr_ArrShape = {c->BaseID};
    GUID unknown{};
    unknown.Data1 = 0x5150;

    const auto name = [&](CBaseShape* s) -> std::string {
        return s == a ? "a" : s == b ? "b" : s == c ? "c" : s ? "?" : "null";
    };
    const auto idName = [&](const GUID& id) {
        for (CBaseShape* s : {a, b, c})
            if (std::memcmp(&s->BaseID, &id, sizeof id) == 0) return name(s);
        return std::string("?");
    };
    // The shapes of a list. A walk that unlinks one shape leaves the host's nulls where they are.
    const auto names = [&](const CBaseShapeList& list) {
        std::string all;
        // GetNext moves the position on before the entry is tested, so a null is skipped without
        // ending the loop.
        for (POSITION pos = list.GetHeadPosition(); pos;)
            if (CBaseShape* s = list.GetNext(pos)) all += name(s) + " ";
        return all;
    };
    // A walk's result and the lists after it; taken as arguments, the result comes first.
    const auto after = [&](int result, CBaseDoc& d) {
        return std::to_string(result) + ": " + names(d.m_ShapeList) + "| " + names(d.m_SelShapeList);
    };

    struct Walk {
        const char* what;
        std::function<std::string(CBaseDoc&)> answer;
    } walks[] = {
        {"GetShapeByUUID", [&](CBaseDoc& d) { return name(d.GetShapeByUUID(c->BaseID)); }},
        {"GetShapeByUUID, unknown", [&](CBaseDoc& d) { return name(d.GetShapeByUUID(unknown)); }},
        {"DeleteShapeByUUID", [&](CBaseDoc& d) { return after(d.DeleteShapeByUUID(c->BaseID), d); }},
        {"DeleteShapeByUUID, unknown", [&](CBaseDoc& d) { return after(d.DeleteShapeByUUID(unknown), d); }},
        {"DeleteSelShapeByUUID", [&](CBaseDoc& d) { return after(d.DeleteSelShapeByUUID(b->BaseID), d); }},
        {"DeleteSelShapeByUUID, unknown",
         [&](CBaseDoc& d) { return after(d.DeleteSelShapeByUUID(unknown), d); }},
        {"GetSelShapeArray",
         [&](CBaseDoc& d) {
             // Filled beforehand because an empty selection leaves the vector as it is. For the
             // layout of nulls alone both documents must answer "0: c c", although one of the
             // lists is not empty in the strict sense.
             std::vector<CBaseShape*> out{c, c};
             std::string answer = std::to_string(d.GetSelShapeArray(out)) + ":";
             for (CBaseShape* s : out) answer += " " + name(s);
             return answer;
         }},
        {"GetSelShapeIDArray",
         [&](CBaseDoc& d) {
             // Three blank IDs, which would show up as "?" in the answer if the call left them
             // there.
             std::vector<GUID> ids(3);
             d.GetSelShapeIDArray(ids);
             std::string answer;
             for (const GUID& id : ids) answer += idName(id) + " ";
             return answer;
         }},
        {"HasShape", [&](CBaseDoc& d) { return std::to_string(d.HasShape()); }},
        {"HasOnlyOneSelectedShape", [&](CBaseDoc& d) { return std::to_string(d.HasOnlyOneSelectedShape()); }},
        {"HasMoreOneLock", [&](CBaseDoc& d) { return std::to_string(d.HasMoreOneLock()); }},
        {"BackupShapeList",
         [&](CBaseDoc& d) {
             CBaseShapeList out;
             // An old entry that the backup has to replace; if it were kept, the answer would name
             // c once more.
             out.AddTail(c);
             const int result = d.BackupShapeList(out);
             return std::to_string(result) + ": " + names(out);
         }},
        {"RestoreShapeList",
         [&](CBaseDoc& d) {
             CBaseShapeList in;
             // Copies the entries, nulls included, so the restore reads from a list that is
             // separate from the one it refills.
             in.AddTail(&d.m_ShapeList);
             return after(d.RestoreShapeList(in), d);
         }},
    };
    struct Layout {
        std::vector<CBaseShape*> shapes, selection;
    } layouts[] = {
        {{nullptr, a, b, c}, {nullptr, a, b}},
        {{a, nullptr, b, c}, {a, nullptr, b}},
        {{a, b, c, nullptr}, {b, a, nullptr}},
        {{nullptr, b, nullptr, c}, {nullptr, b}},
        {{nullptr}, {nullptr}},  // as two empty lists
    };
    for (const Layout& layout : layouts) {
        std::string label;
        for (CBaseShape* s : layout.shapes) label += name(s) + " ";
        for (const Walk& walk : walks) {
            // Made anew for each walk, since some walks unlink shapes or rebuild the selection and
            // would spoil the lists for the next one.
            CTestDoc withNulls, without;
            for (CBaseShape* s : layout.shapes) {
                withNulls.m_ShapeList.AddTail(s);
                if (s) without.m_ShapeList.AddTail(s);
            }
            for (CBaseShape* s : layout.selection) {
                withNulls.m_SelShapeList.AddTail(s);
                if (s) without.m_SelShapeList.AddTail(s);
            }
            // The document without nulls supplies the expected text, so the test compares the two
            // answers instead of spelling out a result for every layout.
            const std::string expected = walk.answer(without);
            EXPECT_EQ(expected, walk.answer(withNulls)) << walk.what << " of " << label;
        }
    }
}

TEST(DocStore, DeletesWhatItOwnsAndFreesItsModule) {
    auto* doc = new CTestDoc;
    doc->AddNewShape(new CTestLine);
    // The null is stored like the others, which makes 1 + 3 = 4 entries. The destructor has to
    // cope with it.
    doc->AddNewShapes({new CTestDot, nullptr, new CTestLine});
    EXPECT_EQ(4u, doc->m_vecNewShapes.size());
    EXPECT_TRUE(doc->m_ShapeList.IsEmpty());  // the store is not the drawing
    // The module must not be loaded yet: a reference held elsewhere in the process would keep it
    // loaded after the document is gone, and the last check would fail.
    ASSERT_EQ(nullptr, GetModuleHandleW(L"msimg32.dll"));
    doc->m_hModule = LoadLibraryW(L"msimg32.dll");
    ASSERT_NE(nullptr, doc->m_hModule);
    delete doc;
    EXPECT_EQ(0, g_liveShapes);
    EXPECT_EQ(nullptr, GetModuleHandleW(L"msimg32.dll"));
}

TEST(DocStore, HoldsAShapeOnce) {
    auto* doc = new CTestDoc;
    auto* line = new CTestLine;
    auto* dot = new CTestDot;
    doc->AddNewShape(line);
    doc->AddNewShape(line);
    // Just the first dot is new here. The line is already held and the second dot repeats the
    // first, so the store keeps the order of first arrival: line, dot.
    doc->AddNewShapes({dot, line, dot});
    EXPECT_EQ((std::vector<CBaseShape*>{line, dot}), doc->m_vecNewShapes);
    delete doc;  // each shape deleted once
    EXPECT_EQ(0, g_liveShapes);
}

TEST(DocSort, WeightOfTheFirstFlattenedPoint) {
    // Fixes the first point at (2, 3). The weight is x times the first factor plus y times the
    // second: -2 - 1.2 = -3.2 for the first pair and 0.8 + 3 = 3.8 for the other.
    class CStartsAt : public CTestLine {
        int GetFlattenPathFirstPoint(tagPOINTF& p) override {
            p = {2, 3};
            return 1;
        }
    } shape;
    CTestDoc doc;
    EXPECT_DOUBLE_EQ(2 * -1.0 + 3 * -0.4, doc.GetWeighting(&shape, -1.0, -0.4));
    EXPECT_DOUBLE_EQ(2 * 0.4 + 3 * 1.0, doc.GetWeighting(&shape, 0.4, 1.0));

    // Has to be in place before the call that shows the box, whose count is checked at the end. A
    // shape without a first point weighs 0.
    MessageBoxHook boxes;  // the base shape cannot say, and tells the user so
    CTestLine plain;
    EXPECT_EQ(0.0, doc.GetWeighting(&plain, 1.0, 0.4));
    EXPECT_EQ(1u, boxes.Shown().size());
}

TEST(DocPaste, OffsetsLiveInTheDrawingSettings) {
    CTestDoc doc;
    float x = 7, y = 8;
    // The answer is 0 with and without settings, so the values alone show whether anything was
    // read: here x and y must keep 7 and 8.
    EXPECT_EQ(0, doc.GetPasteDistance(x, y));  // no settings: nothing
    EXPECT_EQ(0, doc.SetPasteDistance(1, 2));
    EXPECT_TRUE(x == 7 && y == 8);

    tagDrawPar settings;
    settings.PasteOx = 5;
    settings.PasteOy = -3;
    // The document borrows a local object, so it must not delete it.
    doc.m_pDrawPar = &settings;
    EXPECT_EQ(0, doc.GetPasteDistance(x, y));
    EXPECT_TRUE(x == 5 && y == -3);
    // Both numbers are exact in binary, which allows the plain comparison below.
    EXPECT_EQ(0, doc.SetPasteDistance(0.5f, 0.25f));
    EXPECT_TRUE(settings.PasteOx == 0.5f && settings.PasteOy == 0.25f);
    // PasteDx and PasteDy are a separate pair that setting the offsets must not touch.
    EXPECT_TRUE(settings.PasteDx == 0 && settings.PasteDy == 0);
}

TEST(DocPreview, RecordsCopyEveryField) {
    PreviewParam a;
    EXPECT_EQ(0, a.nType);
    a.nType = 3;
    a.vecLines.push_back({1, 2, 3, 4});
    PreviewParam b = a;
    // Emptying the source after the copy shows that the copy has lines of its own and does not
    // share the vector.
    a.vecLines.clear();
    ASSERT_EQ(1u, b.vecLines.size());
    EXPECT_EQ(4, b.vecLines[0].y2);
    DPointNode node;
    EXPECT_TRUE(node.nFlag == 0 && node.x == 0 && node.y == 0 && node.z == 0);
    std::vector<DPointNode> nodes(2);
    CTestDoc doc;
    // The base document has no preview points to give: it answers 0 and leaves the two nodes in
    // place.
    EXPECT_EQ(0, doc.GetPreviewDPointf(nodes));
    EXPECT_EQ(2u, nodes.size());
}
