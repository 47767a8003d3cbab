/*
 * Sets up a three-column report list inside a parent window that turns the list's notifications
 * into text lines, and works out where to click in it. The list's messages reach the parent
 * through its message map, and each handler passes its two parameters to Note, so a sort with 1
 * and 1 is heard as "sorted(1,1)". Rows go in through Fill before a point in them can be asked
 * for.
 */
#include "ReportFixture.h"

#include "support/UserInput.h"

BEGIN_MESSAGE_MAP(CReportParent, CWnd)
ON_MESSAGE(WM_REPORT_ITEMCHECKED, OnChecked)
ON_MESSAGE(WM_REPORT_SORTED, OnSorted)
ON_MESSAGE(WM_REPORT_EDITCOMMITTED, OnEdited)
END_MESSAGE_MAP()

std::wstring CReportParent::Heard() const {
    std::wstring all;
    for (const std::wstring& line : heard) all += line + L"\n";
    return all;
}

void CReportParent::Note(const wchar_t* what, WPARAM wParam, LPARAM lParam) {
    heard.push_back(std::wstring(what) + L"(" + std::to_wstring(wParam) + L"," + std::to_wstring(lParam) +
                    L")");
}

LRESULT CReportParent::OnChecked(WPARAM wParam, LPARAM lParam) {
    Note(L"checked", wParam, lParam);
    return 0;
}
LRESULT CReportParent::OnSorted(WPARAM wParam, LPARAM lParam) {
    Note(L"sorted", wParam, lParam);
    return 0;
}
LRESULT CReportParent::OnEdited(WPARAM wParam, LPARAM lParam) {
    Note(L"edited", wParam, lParam);
    return 0;
}

void ReportTest::SetUp() {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"report", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 480, 320,
                                nullptr, nullptr));
    ASSERT_TRUE(list.Create(&parent, 100));
    ASSERT_TRUE(list.SetColumnHeader(L"Name,120;Value,90,2;Unit,80"));
}

void ReportTest::TearDown() {
    list.DestroyWindow();
    parent.DestroyWindow();
}

void ReportTest::Fill(std::initializer_list<const wchar_t*> rows) {
    for (const wchar_t* row : rows) {
        const CString text(row);
        const int index = list.InsertItem(list.GetItemCount(), L"");
        // Tokenize skips empty tokens, so "a||c" puts c in column 1, not 2. It sets start to -1
        // once the text is used up, which ends a short row early.
        int start = 0;
        for (int column = 0; start >= 0 && column < list.GetColumnCount(); ++column)
            list.SetItemText(index, column, text.Tokenize(L"|", start));
    }
}

std::wstring ReportTest::Column(int column) const {
    // An empty cell still adds its separator, so it shows up as two spaces in a row.
    std::wstring texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts += (row ? L" " : L"") + std::wstring(list.CListCtrl::GetItemText(row, column).GetString());
    return texts;
}

CPoint ReportTest::CellPoint(int row, int column) {
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_LABEL, cell);
    return CPoint(cell.left + 20, (cell.top + cell.bottom) / 2);
}

CPoint ReportTest::CheckBoxPoint(int row) {
    CRect box;
    list.GetItemRect(row, &box, LVIR_BOUNDS);
    LVHITTESTINFO hit{};
    // The box sits at the start of the row: find the first point that hits it.
    for (int x = box.left; x < box.left + 40; ++x) {
        hit.pt = CPoint(x, (box.top + box.bottom) / 2);
        // Four pixels past the first hit keeps the click off the box's edge.
        if (list.HitTest(&hit) == row && (hit.flags & LVHT_ONITEMSTATEICON)) return CPoint(x + 4, hit.pt.y);
    }
    return CPoint(box.left + 8, (box.top + box.bottom) / 2);
}

CPoint ReportTest::HeaderPoint(int column, int nth) {
    CRect item;
    list.GetHeaderCtrl()->GetItemRect(column, &item);
    // Even nth gives 10 pixels from the item's left edge, odd nth 40. The rectangle is in the
    // header's own coordinates, so the point goes through the screen to reach the list's.
    CPoint point(item.left + 10 + 30 * (nth % 2), (item.top + item.bottom) / 2);
    list.GetHeaderCtrl()->ClientToScreen(&point);
    list.ScreenToClient(&point);
    return point;
}
