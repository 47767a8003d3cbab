// Object numbers of the shapes of a process. A suite of its own, so that its shapes are the
// first ones that the process makes.
#include <DaxBase.h>

#include <gtest/gtest.h>

TEST(ObjectNumber, StartsWithAllBitsSetAndWraps) {
    EXPECT_EQ(4294967295ul, CBaseShape::m_nObjectNum);
    CBaseShape first, second, third;
    EXPECT_EQ(4294967295ul, first.GetID());
    EXPECT_EQ(0ul, second.GetID());
    EXPECT_EQ(1ul, third.GetID());
    EXPECT_EQ(2ul, CBaseShape::m_nObjectNum);

    CBaseShape::m_nObjectNum = 500;  // the host may set the counter
    CDocParam table;                 // a pen table is numbered like any shape
    EXPECT_EQ(500ul, table.GetID());
    EXPECT_EQ(501ul, CBaseShape::m_nObjectNum);
}
