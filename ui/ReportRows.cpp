// The report list's rows: their records, texts, images and colours.
#include <cstdarg>
#include <string>

#include "ui/ReportCtrl.h"

namespace {

LVITEM MakeItem(UINT nMask, int nItem, int nSubItem, LPCTSTR lpText, int nImage, UINT nState, UINT nStateMask,
                LPARAM lParam) {
    LVITEM item{};
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpText);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return item;
}

}  // namespace

BOOL CReportCtrl::_IsValidIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < CListCtrl::GetItemCount();
}

tagReportRow* CReportCtrl::_Record(int nItem) const {
    if (!_IsValidIndex(nItem)) return nullptr;
    return reinterpret_cast<tagReportRow*>(CListCtrl::GetItemData(nItem));
}

// The caller's value in the item-data slot becomes the record's user value.
tagReportRow* CReportCtrl::_AllocItemMemory(int nItem) {
    if (!_IsValidIndex(nItem)) return nullptr;
    auto* record = new tagReportRow;
    record->dwUserData = static_cast<DWORD>(CListCtrl::GetItemData(nItem));
    const size_t columns = static_cast<size_t>(GetColumnCount());
    record->vecTextColor.assign(columns, GetSysColor(COLOR_WINDOWTEXT));
    record->vecBkColor.assign(columns, GetSysColor(COLOR_WINDOW));
    CListCtrl::SetItemData(nItem, reinterpret_cast<DWORD_PTR>(record));
    return record;
}

void CReportCtrl::_FreeItemMemory(int nItem) {
    delete _Record(nItem);
    if (_IsValidIndex(nItem)) CListCtrl::SetItemData(nItem, 0);
}

int CReportCtrl::InsertItem(const LVITEM* pItem) {
    EndEdit(TRUE);
    _UnsetSortedColumn();
    const int index = CListCtrl::InsertItem(pItem);
    if (index >= 0) _AllocItemMemory(index);
    return index;
}

int CReportCtrl::InsertItem(UINT nMask, int nIndex, LPCTSTR lpText, UINT nState, UINT nStateMask, int nImage,
                            LPARAM lParam) {
    const LVITEM item = MakeItem(nMask, nIndex, 0, lpText, nImage, nState, nStateMask, lParam);
    return InsertItem(&item);
}

int CReportCtrl::InsertItem(int nIndex, LPCTSTR lpText) {
    return InsertItem(LVIF_TEXT, nIndex, lpText, 0, 0, 0, 0);
}

int CReportCtrl::InsertItem(int nIndex, LPCTSTR lpText, int nImageIndex) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nIndex, lpText, 0, 0, nImageIndex, 0);
}

int CReportCtrl::InsertItemEx(int nIndex, LPCTSTR lpText, ...) {
    const int index = InsertItem(nIndex, lpText);
    if (index < 0) return index;
    va_list texts;
    va_start(texts, lpText);
    for (int column = 1, columns = GetColumnCount(); column < columns; ++column) {
        LPCTSTR text = va_arg(texts, LPCTSTR);
        if (!text) break;
        CListCtrl::SetItemText(index, column, text);
    }
    va_end(texts);
    return index;
}

BOOL CReportCtrl::DeleteItem(int nItem, BOOL bSelectNextItem) {
    if (!_IsValidIndex(nItem)) return FALSE;
    EndEdit(nItem != m_nEditRow);
    if (bSelectNextItem && _IsValidIndex(nItem + 1)) SetItemState(nItem + 1, LVIS_SELECTED, LVIS_SELECTED);
    _FreeItemMemory(nItem);
    return CListCtrl::DeleteItem(nItem);
}

int CReportCtrl::DeleteAllItems(DWORD dwStates) {
    EndEdit(FALSE);
    const int rows = CListCtrl::GetItemCount();
    if (dwStates & ITEMSTATE_ALL) {
        for (int row = 0; row < rows; ++row) _FreeItemMemory(row);
        CListCtrl::DeleteAllItems();
        return rows;
    }
    int deleted = 0;
    for (int row = rows - 1; row >= 0; --row)
        if (ExamItemStates(row, dwStates) && DeleteItem(row)) ++deleted;
    return deleted;
}

BOOL CReportCtrl::_SetCellText(int nItem, int nSubItem, LPCTSTR lpText) {
    EndEdit(TRUE);
    _UnsetSortedColumn();
    return CListCtrl::SetItemText(nItem, nSubItem, lpText);
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpText) {
    return _SetCellText(nItem, nSubItem, lpText);
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, wchar_t ch) {
    const wchar_t text[2] = {ch, L'\0'};
    return _SetCellText(nItem, nSubItem, text);
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, int nVal) {
    return SetItemText(nItem, nSubItem, long{nVal});
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, long lVal) {
    return _SetCellText(nItem, nSubItem, std::to_wstring(lVal).c_str());
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, UINT nVal) {
    return SetItemText(nItem, nSubItem, DWORD{nVal});
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, DWORD dwVal) {
    return _SetCellText(nItem, nSubItem, std::to_wstring(dwVal).c_str());
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, double dVal, int nPrecision) {
    CString text;
    if (nPrecision >= 0) {
        CString format;
        format.Format(L"%%.%df", nPrecision);
        text.Format(format, dVal);
    } else {
        text.Format(L"%f", dVal);
        text.TrimRight(L'0');
        text.TrimRight(L'.');
    }
    return _SetCellText(nItem, nSubItem, text);
}

BOOL CReportCtrl::SetItemText(int nItem, int nSubItem, const COleDateTime& dateTime, DWORD dwFlags) {
    const CString text = dateTime.GetStatus() == COleDateTime::valid ? dateTime.Format(dwFlags) : CString();
    return _SetCellText(nItem, nSubItem, text);
}

BOOL CReportCtrl::SetItemData(int nItem, DWORD dwData) {
    tagReportRow* record = _Record(nItem);
    if (!record) return FALSE;
    record->dwUserData = dwData;
    return TRUE;
}

DWORD CReportCtrl::GetItemData(int nItem) const {
    const tagReportRow* record = _Record(nItem);
    return record ? record->dwUserData : 0;
}

BOOL CReportCtrl::GetItem(LVITEM* pItem) const {
    if (!pItem || !CListCtrl::GetItem(pItem)) return FALSE;
    if (pItem->mask & LVIF_PARAM) {
        const tagReportRow* record = reinterpret_cast<const tagReportRow*>(pItem->lParam);
        pItem->lParam = record ? record->dwUserData : 0;
    }
    return TRUE;
}

BOOL CReportCtrl::SetItem(const LVITEM* pItem) {
    if (!pItem) return FALSE;
    EndEdit(TRUE);
    LVITEM item = *pItem;
    if (item.mask & LVIF_PARAM) {
        if (!SetItemData(item.iItem, static_cast<DWORD>(item.lParam))) return FALSE;
        item.mask &= ~LVIF_PARAM;
    }
    if (item.mask & LVIF_TEXT) _UnsetSortedColumn();
    return item.mask == 0 || CListCtrl::SetItem(&item);
}

BOOL CReportCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                          UINT nStateMask, LPARAM lParam) {
    const LVITEM item = MakeItem(nMask, nItem, nSubItem, lpszItem, nImage, nState, nStateMask, lParam);
    return SetItem(&item);
}

BOOL CReportCtrl::SetItemImage(int nItem, int nSubItem, int nImageIndex) {
    if (!_IsValidIndex(nItem) || nSubItem < 0 || nSubItem >= GetColumnCount()) return FALSE;
    return CListCtrl::SetItem(nItem, nSubItem, LVIF_IMAGE, nullptr, nImageIndex, 0, 0, 0);
}

int CReportCtrl::GetItemImage(int nItem, int nSubItem) const {
    if (!_IsValidIndex(nItem) || nSubItem < 0 || nSubItem >= GetColumnCount()) return -1;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    return CListCtrl::GetItem(&item) ? item.iImage : -1;
}

CImageList* CReportCtrl::SetImageList(CImageList* pImageList) {
    return CListCtrl::SetImageList(pImageList, LVSIL_SMALL);
}

CImageList* CReportCtrl::SetImageList(UINT nBitmapID, COLORREF crMask) {
    // The list keeps drawing with the old images until it has the new ones.
    HIMAGELIST old = m_ilItems.Detach();
    const BOOL made = m_ilItems.Create(nBitmapID, 16, 4, crMask);
    CListCtrl::SetImageList(made ? &m_ilItems : nullptr, LVSIL_SMALL);
    if (old) ImageList_Destroy(old);
    return made ? &m_ilItems : nullptr;
}

CImageList* CReportCtrl::GetImageList() const { return CListCtrl::GetImageList(LVSIL_SMALL); }

void CReportCtrl::_SetCellColor(int nItem, int nSubItem, COLORREF color,
                                std::vector<COLORREF> tagReportRow::*colours, int nDefaultSysColor) {
    if (color == COLOR_INVALID) color = GetSysColor(nDefaultSysColor);
    const int rows = CListCtrl::GetItemCount(), columns = GetColumnCount();
    const bool oneRow = nItem >= 0 && nItem < rows, oneColumn = nSubItem >= 0 && nSubItem < columns;
    for (int row = oneRow ? nItem : 0; row < (oneRow ? nItem + 1 : rows); ++row) {
        tagReportRow* record = _Record(row);
        if (!record) continue;
        std::vector<COLORREF>& cells = record->*colours;
        for (int column = oneColumn ? nSubItem : 0; column < (oneColumn ? nSubItem + 1 : columns); ++column)
            if (static_cast<size_t>(column) < cells.size()) cells[static_cast<size_t>(column)] = color;
    }
}

void CReportCtrl::SetItemTextColor(int nItem, int nSubItem, COLORREF color, BOOL) {
    _SetCellColor(nItem, nSubItem, color, &tagReportRow::vecTextColor, COLOR_WINDOWTEXT);
}

void CReportCtrl::SetItemBkColor(int nItem, int nSubItem, COLORREF color, BOOL) {
    _SetCellColor(nItem, nSubItem, color, &tagReportRow::vecBkColor, COLOR_WINDOW);
}

COLORREF CReportCtrl::GetItemTextColor(int nItem, int nSubItem) const {
    const tagReportRow* record = _Record(nItem);
    if (!record || nSubItem < 0 || static_cast<size_t>(nSubItem) >= record->vecTextColor.size())
        return COLOR_INVALID;
    return record->vecTextColor[static_cast<size_t>(nSubItem)];
}

COLORREF CReportCtrl::GetItemBkColor(int nItem, int nSubItem) const {
    const tagReportRow* record = _Record(nItem);
    if (!record || nSubItem < 0 || static_cast<size_t>(nSubItem) >= record->vecBkColor.size())
        return COLOR_INVALID;
    return record->vecBkColor[static_cast<size_t>(nSubItem)];
}
