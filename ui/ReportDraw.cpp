// Drawing the report list's cells in their own colours.
#include "ui/ReportCtrl.h"

void CReportCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            *pResult = CDRF_NOTIFYITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT:
            *pResult = CDRF_NOTIFYSUBITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec), column = draw->iSubItem;
            const bool selected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
            if (selected && column == 0) {
                draw->clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
                draw->clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
            } else {
                // A selected row marks its first cell only; the list would mark the whole row.
                draw->nmcd.uItemState &= ~CDIS_SELECTED;
                draw->clrText = GetItemTextColor(row, column);
                draw->clrTextBk = GetItemBkColor(row, column);
            }
            *pResult = CDRF_DODEFAULT;
            return;
        }
        default:
            *pResult = CDRF_DODEFAULT;
    }
}
