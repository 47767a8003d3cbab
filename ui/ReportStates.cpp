// The report list's row states, check boxes, moves and swaps.
#include "ui/ReportCtrl.h"
#include "ui/ReportRowContent.h"

DWORD CReportCtrl::GetItemStates(int nItem) const {
    if (!_IsValidIndex(nItem)) return 0;
    const UINT state = GetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED);
    const bool boxes = (CListCtrl::GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
    DWORD states = (state & LVIS_SELECTED) ? ITEMSTATE_SELECTED : ITEMSTATE_UNSELECTED;
    states |= boxes && CListCtrl::GetCheck(nItem) ? ITEMSTATE_CHECKED : ITEMSTATE_UNCHECKED;
    states |= (state & LVIS_FOCUSED) ? ITEMSTATE_FOCUSED : ITEMSTATE_UNFOCUSED;
    return states;
}

BOOL CReportCtrl::ExamItemStates(int nItem, DWORD dwStates) const {
    if (dwStates == 0 || !_IsValidIndex(nItem)) return FALSE;
    if (dwStates & ITEMSTATE_ALL) return TRUE;
    return (GetItemStates(nItem) & dwStates) == dwStates;
}

int CReportCtrl::GetItemCount(DWORD dwStates) const {
    const int rows = CListCtrl::GetItemCount();
    if (dwStates & ITEMSTATE_ALL) return rows;
    int matching = 0;
    for (int row = 0; row < rows; ++row)
        if (ExamItemStates(row, dwStates)) ++matching;
    return matching;
}

int CReportCtrl::GetFirstItem(DWORD dwStates, int nStartAfter) const {
    for (int row = (std::max)(nStartAfter + 1, 0), rows = CListCtrl::GetItemCount(); row < rows; ++row)
        if (ExamItemStates(row, dwStates)) return row;
    return -1;
}

int CReportCtrl::GetLastItem(DWORD dwStates, int nStartBefore) const {
    const int rows = CListCtrl::GetItemCount();
    const int from = nStartBefore < 0 || nStartBefore > rows ? rows - 1 : nStartBefore - 1;
    for (int row = from; row >= 0; --row)
        if (ExamItemStates(row, dwStates)) return row;
    return -1;
}

// Of two opposite flags the later one wins.
BOOL CReportCtrl::_SetItemStatesNoVerify(int nItem, DWORD dwNewStates) {
    if (dwNewStates == 0) return FALSE;
    struct Step {
        DWORD flag;
        UINT state, mask;
    };
    static constexpr Step kSteps[] = {
        {ITEMSTATE_SELECTED, LVIS_SELECTED, LVIS_SELECTED},
        {ITEMSTATE_UNSELECTED, 0, LVIS_SELECTED},
        {ITEMSTATE_CHECKED, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK},
        {ITEMSTATE_UNCHECKED, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK},
        {ITEMSTATE_FOCUSED, LVIS_FOCUSED, LVIS_FOCUSED},
        {ITEMSTATE_UNFOCUSED, 0, LVIS_FOCUSED},
    };
    BOOL all = TRUE;
    for (const Step& step : kSteps)
        if ((dwNewStates & step.flag) && !SetItemState(nItem, step.state, step.mask)) all = FALSE;
    return all;
}

BOOL CReportCtrl::SetItemStates(int nItem, DWORD dwNewStates) {
    if (!_IsValidIndex(nItem)) return FALSE;
    EndEdit(TRUE);
    const BOOL done = _SetItemStatesNoVerify(nItem, dwNewStates);
    if (dwNewStates & ITEMSTATE_CHECKED) _EnsureSingleCheck(nItem);
    return done;
}

int CReportCtrl::SetAllItemStates(DWORD dwOldStates, DWORD dwNewStates) {
    if (dwOldStates == 0 || dwNewStates == 0) return 0;
    EndEdit(TRUE);
    int changed = 0;
    for (int row = 0, rows = CListCtrl::GetItemCount(); row < rows; ++row)
        if (ExamItemStates(row, dwOldStates) && _SetItemStatesNoVerify(row, dwNewStates)) ++changed;
    if (dwNewStates & ITEMSTATE_CHECKED) _EnsureSingleCheck(-1);
    return changed;
}

void CReportCtrl::InvertItems(int nType) {
    if (nType != 0 && nType != 1) return;
    EndEdit(TRUE);
    const int rows = CListCtrl::GetItemCount();
    if (nType == 0) {
        for (int row = 0; row < rows; ++row)
            SetItemState(row, GetItemState(row, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        return;
    }
    // Every box is inverted from what it was before, whatever the single-check rule did to it.
    std::vector<BOOL> before(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) before[static_cast<size_t>(row)] = CListCtrl::GetCheck(row);
    for (int row = 0; row < rows; ++row) {
        const BOOL tick = !before[static_cast<size_t>(row)];
        CListCtrl::SetCheck(row, tick);
        if (tick) _EnsureSingleCheck(row);
    }
}

BOOL CReportCtrl::SetCheck(int nItem, BOOL bCheck) {
    if (!_IsValidIndex(nItem)) return FALSE;
    const BOOL done = CListCtrl::SetCheck(nItem, bCheck);
    if (bCheck) _EnsureSingleCheck(nItem);
    return done;
}

void CReportCtrl::SetCheckboxeStyle(int nStyle) {
    EndEdit(TRUE);
    m_nCheckStyle = nStyle;
    const DWORD style = CListCtrl::GetExtendedStyle();
    SetExtendedStyle(nStyle != CHECKSTYLE_NONE ? style | LVS_EX_CHECKBOXES : style & ~LVS_EX_CHECKBOXES);
    if (nStyle != CHECKSTYLE_NONE) _EnsureSingleCheck(-1);
}

// Rows before the kept one keep their ticks: the rule only looks downwards.
void CReportCtrl::_EnsureSingleCheck(int nItem) {
    if (m_nCheckStyle != CHECKSTYLE_SINGLE) return;
    const int rows = CListCtrl::GetItemCount();
    if (nItem < 0) {
        nItem = 0;
        while (nItem < rows && !CListCtrl::GetCheck(nItem)) ++nItem;
    }
    for (int row = nItem + 1; row < rows; ++row)
        if (CListCtrl::GetCheck(row)) CListCtrl::SetCheck(row, FALSE);
}

void CReportCtrl::_SetSelectedAndFocused(int nItem) {
    SetItemState(-1, 0, LVIS_SELECTED);
    SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CReportCtrl::_ItemCheckMonitor(int nItem, BOOL bCheckedBefore, BOOL bCheckedNow, UINT nMsg) {
    if (!_IsValidIndex(nItem) || m_nCheckStyle == CHECKSTYLE_NONE || bCheckedBefore == bCheckedNow) return;
    if (m_nCheckStyle == CHECKSTYLE_READONLY) {
        CListCtrl::SetCheck(nItem, bCheckedBefore);
        return;
    }
    if (m_nCheckStyle == CHECKSTYLE_SINGLE && bCheckedNow) {
        for (int row = 0, rows = CListCtrl::GetItemCount(); row < rows; ++row)
            if (row != nItem && CListCtrl::GetCheck(row)) CListCtrl::SetCheck(row, FALSE);
        CListCtrl::SetCheck(nItem, TRUE);
    }
    _SetSelectedAndFocused(nItem);
    _Notify(WM_REPORT_ITEMCHECKED, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMsg));
}

CReportCtrl::RowContent CReportCtrl::_ReadRow(int nItem) const {
    RowContent content;
    content.states = GetItemStates(nItem);
    content.record = static_cast<LPARAM>(CListCtrl::GetItemData(nItem));
    for (int column = 0, columns = GetColumnCount(); column < columns; ++column) {
        content.images.push_back(GetItemImage(nItem, column));
        content.texts.push_back(CListCtrl::GetItemText(nItem, column));
    }
    return content;
}

void CReportCtrl::_WriteRow(int nItem, const RowContent& content) {
    for (size_t column = 0; column < content.texts.size(); ++column) {
        const int sub = static_cast<int>(column);
        CListCtrl::SetItem(nItem, sub, LVIF_TEXT | LVIF_IMAGE, content.texts[column], content.images[column],
                           0, 0, 0);
    }
    CListCtrl::SetItemData(nItem, static_cast<DWORD_PTR>(content.record));
    _SetItemStatesNoVerify(nItem, content.states);
    if (content.states & ITEMSTATE_CHECKED) _EnsureSingleCheck(nItem);
}

int CReportCtrl::MoveTo(int nItem, int nNewPosition) {
    if (!_IsValidIndex(nItem)) return -1;
    EndEdit(TRUE);
    const int to = std::clamp(nNewPosition, 0, CListCtrl::GetItemCount() - 1);
    if (to == nItem) return to;
    _UnsetSortedColumn();
    const RowContent content = _ReadRow(nItem);
    CListCtrl::DeleteItem(nItem);
    CListCtrl::InsertItem(to, L"");
    _WriteRow(to, content);
    return to;
}

int CReportCtrl::MoveUp(int nItem, int nCount) { return MoveTo(nItem, nItem - nCount); }
int CReportCtrl::MoveDown(int nItem, int nCount) { return MoveTo(nItem, nItem + nCount); }
int CReportCtrl::MoveToTop(int nItem) { return MoveTo(nItem, -1); }
int CReportCtrl::MoveToBottom(int nItem) { return MoveTo(nItem, 0x7FFFFFFF); }

BOOL CReportCtrl::SwapItems(int nItem1, int nItem2) {
    if (!_IsValidIndex(nItem1) || !_IsValidIndex(nItem2)) return FALSE;
    EndEdit(TRUE);
    if (nItem1 == nItem2) return TRUE;
    _UnsetSortedColumn();
    const RowContent first = _ReadRow(nItem1), second = _ReadRow(nItem2);
    _WriteRow(nItem1, second);
    _WriteRow(nItem2, first);
    return TRUE;
}
