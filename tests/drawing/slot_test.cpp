// A host built against the library calls the virtual operations through their slots in the
// table of virtual functions, so their order is part of the interface.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Under the Itanium ABI that MinGW follows, a pointer to a virtual member function holds one
// plus the byte offset of its slot.
template <class F>
std::ptrdiff_t SlotOf(F function) {
    // Mirrors the two words of a member function pointer, so that the first can be read as a
    // number. The second, the adjustment of the object pointer, plays no part in the slot.
    struct {
        std::uintptr_t ptr;
        std::ptrdiff_t adjust;
    } raw;
    // Stops the build where member function pointers have another size, since the copy below would
    // then read the wrong bytes.
    static_assert(sizeof function == sizeof raw);
    std::memcpy(&raw, &function, sizeof raw);
    // Functions that are not virtual store their plain address here, whose low bit is normally
    // clear. The check does not end the function, so a meaningless slot is still returned and the
    // caller's comparison may fail as well.
    EXPECT_EQ(1u, raw.ptr & 1) << "not virtual";
    // With 8-byte pointers, a stored 25 is offset 24 and so slot 3.
    return static_cast<std::ptrdiff_t>((raw.ptr - 1) / sizeof(void*));
}

// CObject's five (its destructor takes two slots) and SriBase's three come first.
constexpr std::ptrdiff_t kFirstOwnSlot = 9;

}  // namespace

// A destructor's address cannot be taken, so its slots 1 and 2 are seen only through Serialize
// standing at 3.
TEST(ShapeSlots, InheritedOperationsComeFirst) {
    EXPECT_EQ(0, SlotOf(&CObject::GetRuntimeClass));
    EXPECT_EQ(3, SlotOf(&CObject::Serialize));
    EXPECT_EQ(5, SlotOf(&CObject::Dump));
    EXPECT_EQ(6, SlotOf(&SriBase::Save));
    EXPECT_EQ(8, SlotOf(&SriBase::AddAllProp));
    // An override keeps the slot of the function it overrides, so slot 8 seen through the shape
    // class shows that its own operations can begin at 9.
    EXPECT_EQ(kFirstOwnSlot - 1, SlotOf(&CBaseShape::AddAllProp));
}

// Position 1 must land in slot 9 and position 65 in slot 73. An operation inserted in the middle
// moves all later ones and fails here, while one added after the last listed goes unnoticed.
TEST(ShapeSlots, OwnOperationsInTheirFixedOrder) {
    using S = CBaseShape;
    struct Case {
        int position;  // 1-based among the class's own virtual operations
        std::ptrdiff_t slot;
    };
    // Draw has three overloads with a slot each, and the casts pick which one a row means.
    const Case cases[] = {
        {1, SlotOf(&S::AllDelCountNum)},
        {2, SlotOf(&S::Clone)},
        {3, SlotOf(&S::ToBezier)},
        {4, SlotOf(&S::LockHandle)},
        {5, SlotOf(&S::UnlockHandle)},
        {6, SlotOf(&S::SetSubPolyType)},
        {7, SlotOf(&S::ToPolyLine)},
        {8, SlotOf(&S::FillShape)},
        {9, SlotOf(&S::GetFillParam)},
        {10, SlotOf(&S::SetPen)},
        {11, SlotOf(&S::DrawEditPoints)},
        {12, SlotOf(&S::ExportGCodeToBuff)},
        {13, SlotOf(&S::GetShapeKind)},
        {14, SlotOf(&S::DrawSlope)},
        {15, SlotOf(&S::DrawReSize)},
        {16, SlotOf(&S::DrawRotate)},
        {17, SlotOf(&S::DrawToGraphics)},
        {18, SlotOf(static_cast<int (S::*)(CDC*, Gdiplus::Rect, float, float)>(&S::Draw))},
        {19, SlotOf(static_cast<int (S::*)(CDC*, int, int, int, int)>(&S::Draw))},
        {20, SlotOf(static_cast<int (S::*)(CDC*, Gdiplus::Graphics*, unsigned long, int, int, int, int, float,
                                           float)>(&S::Draw))},
        {21, SlotOf(&S::DrawWnd)},
        {22, SlotOf(&S::ExportXmlToBuff)},
        {23, SlotOf(&S::GetEditPoint)},
        {24, SlotOf(&S::GetCircleProperty)},
        {25, SlotOf(&S::GetFlattenPathLastPoint)},
        {26, SlotOf(&S::Move)},
        {27, SlotOf(&S::Rotate)},
        {28, SlotOf(&S::Zoom)},
        {29, SlotOf(&S::Slope)},
        {30, SlotOf(&S::Mirror)},
        {31, SlotOf(&S::GetArcPath)},
        {32, SlotOf(&S::IsSelected)},
        {33, SlotOf(&S::SetSelectFlag)},
        {34, SlotOf(&S::GetSnapPoint)},
        {35, SlotOf(&S::IsMe)},
        {36, SlotOf(&S::IsMeNew)},
        {37, SlotOf(&S::IsInClientRectF)},
        {38, SlotOf(&S::GetRectangle)},
        {39, SlotOf(&S::GetOutRectPath)},
        {40, SlotOf(&S::GetOutLinePath)},
        {41, SlotOf(&S::GetArcDegree)},
        {42, SlotOf(&S::SetArcDegree)},
        {43, SlotOf(&S::ModifyEditPoint)},
        {44, SlotOf(&S::SetCircleProperty)},
        {45, SlotOf(&S::GetFlattenPathPoints)},
        {46, SlotOf(&S::GetFlattenPathFirstPoint)},
        {47, SlotOf(&S::IsInRect)},
        {48, SlotOf(&S::GetAngleFrom2Point)},
        {49, SlotOf(&S::GetMarkData)},
        {50, SlotOf(&S::SetGetDataForce)},
        {51, SlotOf(&S::SetDocView)},
        {52, SlotOf(&S::SaveShapeChild)},
        {53, SlotOf(&S::GetShapeDoc)},
        {54, SlotOf(&S::GetShapeView)},
        {55, SlotOf(&S::GetPenIndex)},
        {56, SlotOf(&S::SortPath)},
        {57, SlotOf(&S::SetArcPath)},
        {58, SlotOf(&S::FreeShapePtr)},
        {59, SlotOf(&S::GetShapeRect)},
        {60, SlotOf(&S::IsSelectedForRect)},
        {61, SlotOf(&S::IsIntersectRect)},
        {62, SlotOf(&S::UpdatePropsValue)},
        {63, SlotOf(&S::PrepareBeforeMark)},
        {64, SlotOf(&S::CleanupAfterMark)},
        {65, SlotOf(&S::ClearMarkBuff)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kFirstOwnSlot + c.position - 1, c.slot) << "position " << c.position;
}

// Compares slot 8 and slot 73 through both classes. No number is written here, so a shift common
// to both passes and shows only in the tests above.
TEST(ShapeSlots, PenTableAddsNoOperation) {
    EXPECT_EQ(SlotOf(&CBaseShape::AddAllProp), SlotOf(&CDocParam::AddAllProp));
    EXPECT_EQ(SlotOf(&CBaseShape::ClearMarkBuff), SlotOf(&CDocParam::ClearMarkBuff));
}
