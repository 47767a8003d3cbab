// The order of a block of rows in the report list: a quicksort over row numbers, with a
// comparison that answers -1, 0 or 1 for two rows.
//
// The comparison of cell texts is not a consistent order over a mixed column (a < b < c < a is
// possible), so nothing here may rely on one: both scans stop at the ends of the range, the
// range shrinks on every pass, and the smaller part is sorted by recursion and the larger by
// the loop, which bounds the depth by log2 of the count. The result is always a permutation of
// the input; with a consistent comparison it is sorted. Rows that compare equal may change order.
#pragma once

#include <span>
#include <utility>

template <typename Compare>
void QuickSortRows(std::span<int> rows, bool ascending, Compare&& compare) {
    // The direction exchanges the signs rather than the arguments: an inconsistent comparison
    // need not be antisymmetric.
    auto before = [&](int row, int pivot) {
        const int c = compare(row, pivot);
        return ascending ? c < 0 : c > 0;
    };
    auto after = [&](int row, int pivot) {
        const int c = compare(row, pivot);
        return ascending ? c > 0 : c < 0;
    };
    std::ptrdiff_t lo = 0, hi = static_cast<std::ptrdiff_t>(rows.size()) - 1;
    while (lo < hi) {
        const int pivot = rows[lo + (hi - lo) / 2];
        std::ptrdiff_t i = lo, j = hi;
        while (i <= j) {
            while (i < hi && before(rows[i], pivot)) ++i;
            while (j > lo && after(rows[j], pivot)) --j;
            if (j < i) break;
            if (i != j) std::swap(rows[i], rows[j]);
            ++i;
            --j;
        }
        // lo..j and i..hi are both shorter than lo..hi: j < hi and i > lo.
        if (j - lo < hi - i) {
            if (lo < j) QuickSortRows(rows.subspan(lo, j - lo + 1), ascending, compare);
            lo = i;
        } else {
            if (i < hi) QuickSortRows(rows.subspan(i, hi - i + 1), ascending, compare);
            hi = j;
        }
    }
}
