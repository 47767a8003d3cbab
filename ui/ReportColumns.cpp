// The report list's columns and header.
#include "ui/ReportCtrl.h"

std::vector<CString> CReportCtrl::_StringSplit(LPCTSTR lpText, wchar_t delimiter) {
    std::vector<CString> pieces;
    if (!lpText) return pieces;
    for (const wchar_t* start = lpText;;) {
        const wchar_t* end = wcschr(start, delimiter);
        const int length = end ? static_cast<int>(end - start) : static_cast<int>(wcslen(start));
        if (length > 0) pieces.emplace_back(start, length);
        if (!end) return pieces;
        start = end + 1;
    }
}

BOOL CReportCtrl::SetColumnHeader(const CString& strHeadings) {
    EndEdit(TRUE);
    DeleteAllItems(ITEMSTATE_ALL);
    DeleteAllColumns();
    BOOL made = FALSE;
    for (const CString& part : _StringSplit(strHeadings, L';')) {
        const std::vector<CString> fields = _StringSplit(part, L',');
        if (fields.empty()) continue;
        const int width = fields.size() > 1 ? _wtoi(fields[1]) : 100;
        const int alignment = fields.size() > 2 ? _wtoi(fields[2]) : 0;
        const int format = alignment == 1 ? LVCFMT_CENTER : alignment == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        if (InsertColumn(GetColumnCount(), fields[0], format, width) >= 0) made = TRUE;
    }
    return made;
}

int CReportCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
    EndEdit(TRUE);
    const int index = CListCtrl::InsertColumn(nCol, pColumn);
    if (index >= 0) _UpdateColumn(index, TRUE);
    return index;
}

int CReportCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    EndEdit(TRUE);
    const int index = CListCtrl::InsertColumn(nCol, lpszColumnHeading, nFormat, nWidth, nSubItem);
    if (index >= 0) _UpdateColumn(index, TRUE);
    return index;
}

BOOL CReportCtrl::DeleteColumn(int nCol) {
    EndEdit(TRUE);
    if (!CListCtrl::DeleteColumn(nCol)) return FALSE;
    _UpdateColumn(nCol, FALSE);
    return TRUE;
}

BOOL CReportCtrl::DeleteAllColumns() {
    for (int count = GetColumnCount(); count > 0; --count)
        if (!DeleteColumn(0)) break;
    return TRUE;
}

int CReportCtrl::GetColumnCount() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    return header ? (std::max)(header->GetItemCount(), 0) : 0;
}

void CReportCtrl::_UpdateColumn(int nColumn, BOOL bInsert) {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), back = GetSysColor(COLOR_WINDOW);
    for (int row = 0, rows = CListCtrl::GetItemCount(); row < rows; ++row) {
        tagReportRow* record = _Record(row);
        if (!record) continue;
        auto update = [&](std::vector<COLORREF>& colours, COLORREF fresh) {
            const auto at = colours.begin() + (std::min)(static_cast<size_t>(nColumn), colours.size());
            if (bInsert)
                colours.insert(at, fresh);
            else if (at != colours.end())
                colours.erase(at);
        };
        update(record->vecTextColor, text);
        update(record->vecBkColor, back);
    }
}

CString CReportCtrl::GetHeaderText(int nColumn) const {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header) return CString();
    wchar_t text[255] = {};
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 255;
    return header->GetItem(nColumn, &item) ? CString(text) : CString();
}

BOOL CReportCtrl::SetHeaderText(int nColumn, LPCTSTR lpText) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header) return FALSE;
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = const_cast<LPTSTR>(lpText ? lpText : L"");
    return header->SetItem(nColumn, &item);
}

BOOL CReportCtrl::SetHeaderImage(int nColumn, int nImageIndex, BOOL bLeftSide) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header) return FALSE;
    if (!header->GetImageList()) header->SetImageList(CListCtrl::GetImageList(LVSIL_SMALL));
    HDITEM item{};
    item.mask = HDI_FORMAT;
    if (!header->GetItem(nColumn, &item)) return FALSE;
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.iImage = nImageIndex;
    item.fmt |= HDF_IMAGE;
    if (bLeftSide)
        item.fmt &= ~HDF_BITMAP_ON_RIGHT;
    else
        item.fmt |= HDF_BITMAP_ON_RIGHT;
    return header->SetItem(nColumn, &item);
}

int CReportCtrl::GetHeaderImage(int nColumn) const {
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item{};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    if (!header || !header->GetItem(nColumn, &item) || !(item.fmt & HDF_IMAGE)) return -1;
    return item.iImage;
}

CImageList* CReportCtrl::SetHeaderImageList(CImageList* pImageList) {
    CHeaderCtrl* header = GetHeaderCtrl();
    return header ? header->SetImageList(pImageList) : nullptr;
}

CImageList* CReportCtrl::SetHeaderImageList(UINT nBitmapID, COLORREF crMask) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header) return nullptr;
    // The header keeps drawing with the old list until it has the new one.
    HIMAGELIST old = m_ilHeader.Detach();
    const BOOL made = m_ilHeader.Create(nBitmapID, 16, 4, crMask);
    header->SetImageList(made ? &m_ilHeader : nullptr);
    if (old) ImageList_Destroy(old);
    return made ? &m_ilHeader : nullptr;
}

DWORD CReportCtrl::_GetHeaderTextFormat(int nColumn) const {
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item{};
    item.mask = HDI_FORMAT;
    if (!header || !header->GetItem(nColumn, &item)) return ES_LEFT;
    switch (item.fmt & HDF_JUSTIFYMASK) {
        case HDF_CENTER:
            return ES_CENTER;
        case HDF_RIGHT:
            return ES_RIGHT;
        default:
            return ES_LEFT;
    }
}

BOOL CReportCtrl::SetSortable(BOOL bSet) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || !HasColumnHeader()) return FALSE;
    header->ModifyStyle(bSet ? 0 : HDS_BUTTONS, bSet ? HDS_BUTTONS : 0);
    if (!bSet) _UnsetSortedColumn();
    return TRUE;
}

BOOL CReportCtrl::IsSortable() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    return header && HasColumnHeader() && (header->GetStyle() & HDS_BUTTONS) != 0;
}
