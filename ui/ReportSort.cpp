// Sorting the report list: by blocks between separator rows, each cell text read once.
#include <numeric>

#include "ui/ReportCompare.h"
#include "ui/ReportCtrl.h"
#include "ui/ReportQuickSort.h"
#include "ui/ReportRowContent.h"

void CReportCtrl::_UnsetSortedColumn() {
    m_nSortColumn = -1;
    m_bAscending = TRUE;
}

void CReportCtrl::SetSortSeparator(LPCTSTR lpSortSeparator) {
    delete[] m_pszSortSeparator;
    m_pszSortSeparator = nullptr;
    if (!lpSortSeparator) return;
    const size_t length = wcslen(lpSortSeparator) + 1;
    m_pszSortSeparator = new wchar_t[length];
    wmemcpy(m_pszSortSeparator, lpSortSeparator, length);
}

int CReportCtrl::_FindSeparator(int nStartAfter, int nColumn) const {
    if (!m_pszSortSeparator) return -1;
    for (int row = nStartAfter + 1, rows = CListCtrl::GetItemCount(); row < rows; ++row)
        if (CListCtrl::GetItemText(row, nColumn) == m_pszSortSeparator) return row;
    return -1;
}

void CReportCtrl::SortItems(int nColumn, BOOL bAscending) {
    EndEdit(TRUE);
    if (nColumn < 0 || nColumn >= GetColumnCount() || !IsSortable()) return;
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;

    // Rewriting every row would repaint the list once for each. Turning drawing back on shows
    // a window, so a hidden list is left alone.
    const bool visible = IsWindowVisible() != FALSE;
    if (visible) SendMessage(WM_SETREDRAW, FALSE);
    for (int first = 0, rows = CListCtrl::GetItemCount(); first < rows;) {
        const int separator = _FindSeparator(first - 1, nColumn);
        const int last = separator < 0 ? rows - 1 : separator - 1;
        _PartialSort(first, last);
        first = separator < 0 ? rows : separator + 1;
    }
    if (visible) SendMessage(WM_SETREDRAW, TRUE);
    Invalidate();
    _Notify(WM_REPORT_SORTED, static_cast<WPARAM>(nColumn), bAscending ? 1 : 0);
}

void CReportCtrl::_PartialSort(int nStart, int nEnd) {
    if (nStart >= nEnd || !_IsValidIndex(nStart) || !_IsValidIndex(nEnd)) return;
    const size_t count = static_cast<size_t>(nEnd - nStart + 1);
    std::vector<CString> texts(count);
    std::vector<ReportSortKey> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        texts[i] = CListCtrl::GetItemText(nStart + static_cast<int>(i), m_nSortColumn);
        keys.emplace_back(texts[i].GetString());
    }
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    QuickSortRows(order, m_bAscending != FALSE, [&](int a, int b) {
        return CompareReportKeys(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    });

    std::vector<RowContent> contents;
    contents.reserve(count);
    for (int index : order) contents.push_back(_ReadRow(nStart + index));
    for (size_t i = 0; i < count; ++i) _WriteRow(nStart + static_cast<int>(i), contents[i]);
}

void CReportCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // A new column sorts ascending; the same column again reverses.
    SortItems(column, !(column == m_nSortColumn && m_bAscending));
    *pResult = 0;
}
