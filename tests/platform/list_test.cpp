/*
 * Checks the pointer lists by whole sequences: a test edits a list, then reads it from both ends
 * through Forward and Backward. When the two readings agree, an insertion or removal has kept the
 * next and previous links in step. The elements live in the test's own vector or array, and the
 * lists hold just their addresses.
 */
#include <afxtempl.h>
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveFixtures.h"

namespace {

// GetNext returns the element at p and moves p on; p is null after the last element, which ends
// the loop.
template <typename List>
std::vector<WORD> Forward(const List& list) {
    std::vector<WORD> xs;
    for (POSITION p = list.GetHeadPosition(); p;) xs.push_back(list.GetNext(p)->m_x);
    return xs;
}

// Walks from the tail but puts each value at the front, so an intact list gives the same vector as
// Forward.
template <typename List>
std::vector<WORD> Backward(const List& list) {
    std::vector<WORD> xs;
    for (POSITION p = list.GetTailPosition(); p;) xs.insert(xs.begin(), list.GetPrev(p)->m_x);
    return xs;
}

using Dots = CTypedPtrList<CObList, CDot*>;

}  // namespace

TEST(CTypedPtrList, InsertsFindsAndRemovesInPlace) {
    std::vector<CDot> dots;
    // Filled completely before an address is taken, since growing the vector could move its
    // elements.
    for (WORD i = 0; i < 8; ++i) dots.emplace_back(i);
    Dots list(3);  // several blocks of nodes
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());

    list.AddTail(&dots[2]);
    list.AddHead(&dots[1]);
    POSITION three = list.AddTail(&dots[3]);
    list.InsertBefore(list.GetHeadPosition(), &dots[0]);
    list.InsertAfter(three, &dots[5]);
    list.InsertBefore(list.Find(&dots[5]), &dots[4]);
    list.InsertAfter(nullptr, &dots[6]);  // null: at the tail
    EXPECT_EQ((std::vector<WORD>{0, 1, 2, 3, 4, 5, 6}), Forward(list));
    EXPECT_EQ(Forward(list), Backward(list));
    EXPECT_EQ(7, list.GetCount());
    EXPECT_EQ(&dots[0], list.GetHead());
    EXPECT_EQ(&dots[6], list.GetTail());
    EXPECT_EQ(&dots[4], list.GetAt(list.FindIndex(4)));
    EXPECT_EQ(nullptr, list.FindIndex(7));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    EXPECT_EQ(nullptr, list.Find(&dots[7]));

    // Find after a position finds the later occurrence.
    POSITION firstTwo = list.Find(&dots[2]);
    list.AddTail(&dots[2]);
    EXPECT_EQ(list.GetTailPosition(), list.Find(&dots[2], firstTwo));

    // From 0, 1, 2, 3, 4, 5, 6, 2 the replacement and the removals leave 1, 7, 3, 5, 6; assigning
    // through the head then turns the 1 into 5.
    list.SetAt(firstTwo, &dots[7]);
    list.RemoveAt(list.Find(&dots[4]));
    EXPECT_EQ(&dots[0], list.RemoveHead());
    EXPECT_EQ(&dots[2], list.RemoveTail());
    list.GetHead() = &dots[5];  // a reference into the list
    EXPECT_EQ((std::vector<WORD>{5, 7, 3, 5, 6}), Forward(list));
    EXPECT_EQ(Forward(list), Backward(list));

    Dots other;
    other.AddTail(&dots[0]);
    other.AddTail(&dots[1]);
    // Adding a list copies its elements in order and leaves other as it was, so it can serve at
    // both ends.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ((std::vector<WORD>{0, 1, 5, 7, 3, 5, 6, 0, 1}), Forward(list));

    // Emptied one by one, the list takes new elements again from fresh nodes.
    while (!list.IsEmpty()) list.RemoveTail();
    EXPECT_EQ(nullptr, list.GetTailPosition());
    for (CDot& d : dots) list.AddTail(&d);
    EXPECT_EQ((std::vector<WORD>{0, 1, 2, 3, 4, 5, 6, 7}), Forward(list));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(8u, dots.size());  // the list owned none of them
}

TEST(CPtrList, HoldsAnyPointer) {
    int values[3] = {10, 20, 30};
    CPtrList list;
    for (int& v : values) list.AddTail(&v);
    EXPECT_EQ(&values[1], list.GetAt(list.Find(&values[1])));
    // Its neighbours are joined, so the walk below goes from 10 straight to 30.
    list.RemoveAt(list.Find(&values[1]));
    POSITION p = list.GetHeadPosition();
    EXPECT_EQ(10, *static_cast<int*>(list.GetNext(p)));
    EXPECT_EQ(30, *static_cast<int*>(list.GetNext(p)));
    EXPECT_EQ(nullptr, p);
}
