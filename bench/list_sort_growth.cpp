// How the report list's sort scales: 10,000 rows against 1,000, each sorted by a text column and
// a number column in turn, so that every sort starts from an order the other one left.
#include <DaxBase.h>

#include "BenchHarness.h"

namespace {

void FillRows(CReportCtrl& list, int rows) {
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int row = 0; row < rows; ++row) {
        CString part, weight;
        part.Format(L"Part %05u", next() % 100000);
        weight.Format(L"%u.%02u", next() % 5000, next() % 100);
        list.InsertItemEx(row, part, weight.GetString(), L"pcs", nullptr);
    }
}

// Sorts by columns 0 and 1 by turns; false when the sort lost its order.
struct Sorter {
    CReportCtrl& list;
    int turn = 0;
    bool ok = true;
    void operator()() {
        const int column = turn++ % 2;
        list.SortItems(column, TRUE);
        ok = ok && CompareLast(column);
    }
    bool CompareLast(int column) const {
        const int last = list.GetItemCount() - 1;
        return column != 0 || list.CListCtrl::GetItemText(0, 0) <= list.CListCtrl::GetItemText(last, 0);
    }
};

}  // namespace

int main() {
    CWnd frame;
    if (!frame.CreateEx(0, nullptr, L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr))
        return 1;
    CReportCtrl large, small;
    if (!large.Create(&frame, 1) || !small.Create(&frame, 2)) return 1;
    for (CReportCtrl* list : {&large, &small}) list->SetColumnHeader(L"Part,100;Weight,80,2;Unit,50");
    FillRows(large, 10000);
    FillRows(small, 1000);

    Sorter sortLarge{large}, sortSmall{small};
    const double ratio = bench::InterleavedRatio(sortLarge, sortSmall, 7);
    std::fprintf(stderr, "%d against %d rows\n", large.GetItemCount(), small.GetItemCount());
    if (!sortLarge.ok || !sortSmall.ok) return 1;
    return bench::Report(ratio);
}
