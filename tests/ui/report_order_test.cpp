// How the report list orders cell texts, and the quicksort that puts a block of rows in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "ui/ReportCompare.h"
#include "ui/ReportQuickSort.h"

namespace {

struct TextCase {
    const wchar_t* left;
    const wchar_t* right;
    int expected;
    const char* why;
};

TEST(ReportTextOrder, FirstRuleThatFitsBothTextsDecides) {
    const TextCase cases[] = {
        {L"9", L"A", -1, "hexadecimal 9 and 10"},
        {L"A", L"10", -1, "hexadecimal 10 and 16"},
        {L"B", L"a", 1, "hexadecimal 11 and 10, not text order"},
        {L"ff", L"FF", 0, "hexadecimal digits of either case"},
        {L"1.5", L"1.25", 1, "decimal numbers"},
        {L"50%", L"7.5%", 1, "percentages"},
        {L"7.5%", L"8", -1, "a percentage and a number"},
        {L"5%%", L"10", 1, "two percent signs make a text"},
        {L"-1", L"1", -1, "a sign makes a decimal number"},
        {L"1", L"-1", 1, "a sign makes a decimal number"},
        {L"+5", L"3", 1, "a plus sign too"},
        {L"-2", L"-10", 1, "negative numbers"},
        {L"100000001", L"100000002", -1, "too large for 32 bits: decimal"},
        {L"FFFFFFFF", L"FFFFFFFE", 1, "the largest 32-bit numbers are still hexadecimal"},
        {L"2023-12-31", L"2024-01-05", -1, "dates"},
        {L"2024-01-05 08:00", L"2024-01-05 07:59", 1, "dates with times"},
        {L"Zebra", L"apple", -1, "case-sensitive text order"},
        {L"abc", L"abd", -1, "text order"},
        {L"", L"a", -1, "an empty text is a text"},
        {L"", L"", 0, "two empty texts"},
        {L"x1", L"x1", 0, "equal texts"},
        {L"nan", L"1", 1, "not-a-number is a text"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.expected, CompareReportTexts(c.left, c.right))
            << c.why << ": " << testing::PrintToString(c.left) << " against "
            << testing::PrintToString(c.right);
}

// Rows 0 .. n-1 inside a larger array whose other slots hold -1: a scan that leaves the block
// hands -1 to the comparison.
struct Fenced {
    explicit Fenced(int n) : slots(static_cast<size_t>(n) + 8, -1) {
        std::iota(slots.begin() + 4, slots.end() - 4, 0);
    }
    std::span<int> Block() { return std::span<int>(slots).subspan(4, slots.size() - 8); }
    bool IsPermutation() {
        std::vector<int> rows(Block().begin(), Block().end());
        std::sort(rows.begin(), rows.end());
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] != static_cast<int>(i)) return false;
        return std::count(slots.begin(), slots.end(), -1) == 8;
    }
    std::vector<int> slots;
};

TEST(ReportRowOrder, SortsByAConsistentComparisonBothWays) {
    std::mt19937 random(7);
    for (int n : {2, 3, 17, 1000}) {
        std::vector<int> value(static_cast<size_t>(n));
        for (int& v : value) v = static_cast<int>(random() % 50);
        for (bool ascending : {true, false}) {
            Fenced rows(n);
            QuickSortRows(rows.Block(), ascending, [&](int a, int b) {
                const int x = value[static_cast<size_t>(a)], y = value[static_cast<size_t>(b)];
                return x < y ? -1 : x > y ? 1 : 0;
            });
            ASSERT_TRUE(rows.IsPermutation());
            auto block = rows.Block();
            for (size_t i = 1; i < block.size(); ++i) {
                const int before = value[static_cast<size_t>(block[i - 1])],
                          after = value[static_cast<size_t>(block[i])];
                ASSERT_TRUE(ascending ? before <= after : before >= after) << n << " rows, at " << i;
            }
        }
    }
}

// A mixed column's texts need not be ordered consistently: here every pair gets any answer.
TEST(ReportRowOrder, AnInconsistentComparisonLosesNoRowAndStaysInTheBlock) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + round % 40;
        Fenced rows(n);
        bool leftBlock = false;
        QuickSortRows(rows.Block(), round % 2 == 0, [&](int a, int b) {
            if (a < 0 || b < 0) leftBlock = true;
            return static_cast<int>(random() % 3) - 1;
        });
        ASSERT_FALSE(leftBlock) << "round " << round;
        ASSERT_TRUE(rows.IsPermutation()) << "round " << round;
    }
    // The texts of a real mixed column, which make a cycle: A < 10 by number, 10 < 9.5a and
    // 9.5a < A by text.
    const wchar_t* texts[] = {L"A", L"10", L"9.5a", L"A", L"10", L"9.5a", L"-1", L"2024-01-01"};
    Fenced rows(8);
    QuickSortRows(rows.Block(), true, [&](int a, int b) { return CompareReportTexts(texts[a], texts[b]); });
    EXPECT_TRUE(rows.IsPermutation());
}

// Where every row is "smaller" than every other, one part of each pass is empty: sorting the
// other by recursion would nest once per row.
TEST(ReportRowOrder, DepthStaysSmallWhenEveryPassSplitsOffOneRow) {
    for (int answer : {-1, 1}) {
        Fenced rows(3000);
        char base = 0;
        std::ptrdiff_t deepest = 0;
        QuickSortRows(rows.Block(), true, [&](int, int) {
            char here = 0;
            deepest = (std::max)(deepest, &base - &here);
            return answer;
        });
        EXPECT_TRUE(rows.IsPermutation());
        EXPECT_LT(deepest, 16 * 1024) << "stack bytes, answering " << answer;
    }
}

}  // namespace
