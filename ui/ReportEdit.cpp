// Editing a cell of the report list in place.
#include "ui/ReportCtrl.h"

namespace {

// Child, border, selection kept visible when the box loses the focus, horizontal scrolling.
constexpr DWORD kEditStyle = WS_CHILD | WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL;
// Room that a cell's image takes before its text.
constexpr int kImageWidth = 16;

}  // namespace

void CReportCtrl::SetEditable(BOOL bSet) {
    if (!bSet) EndEdit(TRUE);
    m_bEditable = bSet;
}

BOOL CReportCtrl::_IsEditVisible() const {
    return m_bEditable && _IsValidIndex(m_nEditRow) && m_nEditColumn >= 0 && m_nEditColumn < GetColumnCount();
}

BOOL CReportCtrl::StartEdit(int nItem, int nSubItem) {
    if (!m_bEditable || !_IsValidIndex(nItem) || nSubItem < 0 || nSubItem >= GetColumnCount()) return FALSE;
    if (nItem == m_nEditRow && nSubItem == m_nEditColumn) return TRUE;

    EndEdit(TRUE);
    m_nEditRow = nItem;
    m_nEditColumn = nSubItem;
    _SetSelectedAndFocused(nItem);

    const DWORD align = _GetHeaderTextFormat(nSubItem);
    if (align != m_dwEditAlign) {
        m_dwEditAlign = align;
        if (m_pEditBox->GetSafeHwnd()) m_pEditBox->DestroyWindow();
    }
    if (!m_pEditBox->GetSafeHwnd() && !m_pEditBox->Create(kEditStyle | align, CRect(0, 0, 1, 1), this, 0)) {
        m_nEditRow = m_nEditColumn = -1;
        return FALSE;
    }

    m_pEditBox->SetFont(GetFont());
    CRect cell;
    GetSubItemRect(nItem, nSubItem, LVIR_LABEL, cell);
    if (nSubItem > 0 && GetImageList() && GetItemImage(nItem, nSubItem) >= 0) cell.left += kImageWidth;
    m_pEditBox->MoveWindow(&cell);
    m_pEditBox->SetWindowText(CListCtrl::GetItemText(nItem, nSubItem));
    m_pEditBox->ShowWindow(SW_SHOW);
    m_pEditBox->SetSel(0, -1);
    m_pEditBox->SetFocus();
    return TRUE;
}

BOOL CReportCtrl::EndEdit(BOOL bCommit) {
    if (!_IsEditVisible()) return FALSE;
    const int row = m_nEditRow, column = m_nEditColumn;
    CString text;
    if (m_pEditBox->GetSafeHwnd()) m_pEditBox->GetWindowText(text);
    // The edit is over before anyone hears of it, so that a parent that acts on the message
    // finds no edit open.
    m_nEditRow = m_nEditColumn = -1;
    if (m_pEditBox->GetSafeHwnd()) {
        const bool hadFocus = ::GetFocus() == m_pEditBox->m_hWnd;
        m_pEditBox->ShowWindow(SW_HIDE);
        if (hadFocus) SetFocus();
    }
    if (!bCommit || text == CListCtrl::GetItemText(row, column)) return FALSE;
    CListCtrl::SetItemText(row, column, text);
    _UnsetSortedColumn();
    _Notify(WM_REPORT_EDITCOMMITTED, static_cast<WPARAM>(row), static_cast<LPARAM>(column));
    return TRUE;
}
