// The report list's window: creation with its forced styles, styles, mouse and keys.
#include "ui/ReportCtrl.h"

namespace {

// Child, visible, both scroll bars, report view.
constexpr DWORD kForcedStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | LVS_REPORT;
// Small-icon view (which with report view would make the list view), no scrolling, label editing.
constexpr DWORD kForbiddenStyle = LVS_NOSCROLL | LVS_EDITLABELS | LVS_SMALLICON;
// Full-row select and sub-item images.
constexpr DWORD kForcedExStyle = LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES;

DWORD ForceStyle(DWORD style) { return (style & ~kForbiddenStyle) | kForcedStyle; }

}  // namespace

BEGIN_MESSAGE_MAP(CReportCtrl, CListCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CReportCtrl::CReportCtrl() : m_pEditBox(new CEdit) {}

CReportCtrl::~CReportCtrl() {
    // Destroyed here, while this class still handles the window's last messages and frees
    // the row records.
    if (m_hWnd) DestroyWindow();
    delete[] m_pszSortSeparator;
    delete m_pEditBox;
}

BOOL CReportCtrl::Create(CWnd* pParentWnd, UINT nID, LPCRECT lpRect, DWORD dwStyle) {
    if (!pParentWnd) return FALSE;
    CRect rect;
    if (lpRect)
        rect = *lpRect;
    else
        pParentWnd->GetClientRect(&rect);
    return CListCtrl::Create(ForceStyle(dwStyle), rect, pParentWnd, nID);
}

BOOL CReportCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = static_cast<LONG>(ForceStyle(static_cast<DWORD>(cs.style)));
    return CListCtrl::PreCreateWindow(cs);
}

int CReportCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    ModifyStyle(0, 0);
    CListCtrl::SetExtendedStyle(CListCtrl::GetExtendedStyle() | kForcedExStyle);
    return 0;
}

// Also called while a window is being created, before the list view exists: it then ignores
// the extended style, which OnCreate adds.
void CReportCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    ModifyStyle(0, 0);
    CListCtrl::SetExtendedStyle(kForcedExStyle);
}

void CReportCtrl::OnDestroy() {
    DeleteAllItems(ITEMSTATE_ALL);
    if (m_pEditBox->GetSafeHwnd()) m_pEditBox->DestroyWindow();
    // The list view would destroy the lists it holds: take the control's own back first.
    if (m_ilItems.GetSafeHandle() && CListCtrl::GetImageList(LVSIL_SMALL) == &m_ilItems)
        CListCtrl::SetImageList(nullptr, LVSIL_SMALL);
    m_ilItems.DeleteImageList();
    if (CHeaderCtrl* header = GetHeaderCtrl(); header && m_ilHeader.GetSafeHandle())
        header->SetImageList(nullptr);
    m_ilHeader.DeleteImageList();
    CListCtrl::OnDestroy();
}

BOOL CReportCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    EndEdit(TRUE);
    return CListCtrl::ModifyStyle((dwRemove & ~kForcedStyle) | kForbiddenStyle,
                                  (dwAdd | kForcedStyle) & ~kForbiddenStyle, nFlags);
}

BOOL CReportCtrl::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return CListCtrl::ModifyStyleEx(dwRemove, dwAdd, nFlags);
}

DWORD CReportCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    EndEdit(TRUE);
    return CListCtrl::SetExtendedStyle(dwNewStyle | kForcedExStyle);
}

void CReportCtrl::SetGridLines(BOOL bSet) {
    const DWORD style = CListCtrl::GetExtendedStyle();
    SetExtendedStyle(bSet ? style | LVS_EX_GRIDLINES : style & ~LVS_EX_GRIDLINES);
}

BOOL CReportCtrl::HasColumnHeader() const { return (GetStyle() & LVS_NOCOLUMNHEADER) == 0; }

void CReportCtrl::ResizeToFitParent() {
    CWnd* parent = GetParent();
    if (!parent) return;
    CRect rect;
    parent->GetClientRect(&rect);
    MoveWindow(&rect);
    Invalidate();
}

void CReportCtrl::_Notify(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HWND parent = ::GetParent(m_hWnd)) ::SendMessageW(parent, message, wParam, lParam);
}

void CReportCtrl::_MouseClkMonitor(UINT nMsg, UINT nFlags, CPoint point, BOOL bTriggerEdit) {
    LVHITTESTINFO hit{};
    hit.pt = point;
    SubItemHitTest(&hit);
    const int row = hit.iItem, column = hit.iSubItem;
    const bool valid = _IsValidIndex(row);
    const BOOL checkedBefore = valid && CListCtrl::GetCheck(row);
    const BOOL editWasOpen = _IsEditVisible();
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    const bool wasCurrent = valid && GetItemState(row, both) == both;

    EndEdit(TRUE);
    DefWindowProc(nMsg, nFlags, MAKELPARAM(point.x, point.y));
    const BOOL checkedNow = valid && CListCtrl::GetCheck(row);
    _ItemCheckMonitor(row, checkedBefore, checkedNow, nMsg);

    // The first click makes a row current; a second one on a cell of it edits that cell.
    if (bTriggerEdit && m_bEditable && !editWasOpen && checkedBefore == checkedNow && wasCurrent)
        StartEdit(row, column);
}

void CReportCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_LBUTTONDOWN, nFlags, point, TRUE);
}
void CReportCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_LBUTTONDBLCLK, nFlags, point, TRUE);
}
void CReportCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_RBUTTONDOWN, nFlags, point, FALSE);
}
void CReportCtrl::OnRButtonDblClk(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_RBUTTONDBLCLK, nFlags, point, FALSE);
}
void CReportCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_MBUTTONDOWN, nFlags, point, FALSE);
}
void CReportCtrl::OnMButtonDblClk(UINT nFlags, CPoint point) {
    _MouseClkMonitor(WM_MBUTTONDBLCLK, nFlags, point, FALSE);
}

void CReportCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_pfnMouseUp)
        m_pfnMouseUp(nFlags, point);
    else
        CListCtrl::OnLButtonUp(nFlags, point);
}

void CReportCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_pfnMouseMove)
        m_pfnMouseMove(nFlags, point);
    else
        CListCtrl::OnMouseMove(nFlags, point);
}

BOOL CReportCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (!_IsEditVisible()) {
            // Space would toggle the focused row's check box behind the check style's back.
            if (pMsg->wParam == VK_SPACE) return TRUE;
        } else {
            const int row = m_nEditRow, column = m_nEditColumn;
            switch (pMsg->wParam) {
                case VK_TAB:
                    EndEdit(TRUE);
                    StartEdit(row, column + 1 < GetColumnCount() ? column + 1 : 0);
                    return TRUE;
                case VK_RETURN:
                    EndEdit(TRUE);
                    return TRUE;
                case VK_ESCAPE:
                    EndEdit(FALSE);
                    return TRUE;
                case VK_UP:
                case VK_DOWN: {
                    const int next = row + (pMsg->wParam == VK_UP ? -1 : 1);
                    if (!_IsValidIndex(next)) break;
                    EndEdit(TRUE);
                    EnsureVisible(next, FALSE);
                    StartEdit(next, column);
                    return TRUE;
                }
                default:
                    break;
            }
        }
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}
