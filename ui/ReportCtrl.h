// CReportCtrl: a list control in report view for the host's windows. Columns come from one
// header text, each cell has its own colours, each row a user value, check boxes follow one of
// four behaviours, a click on a column header sorts (numbers, dates and texts told apart per
// cell; separator rows split the list into blocks sorted on their own), and any cell can be
// edited in place, the keyboard moving between cells.
//
// Ownership: each row has a record (its user value and colours) that the control makes when
// the row is inserted and frees when it is deleted; the list item's data slot points to it, so
// the item data that callers read and write is the record's user value. The control owns its
// edit box and the two image lists it builds from bitmaps; image lists passed in stay the
// caller's. The parent window is told of checks, sorts and committed edits by the three
// WM_REPORT_ messages, sent synchronously.
//
// Threads: the thread that created the window only. Failure: nothing is thrown or reported;
// rows or columns out of range give FALSE, 0 or -1 and change nothing, except the colour
// setters, for which out of range means every row or every column.
#pragma once

#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

#include <vector>

// Row states. A row has one state of each pair; ITEMSTATE_ALL matches any row in a query.
#define ITEMSTATE_ALL 0x01
#define ITEMSTATE_SELECTED 0x02
#define ITEMSTATE_UNSELECTED 0x04
#define ITEMSTATE_CHECKED 0x08
#define ITEMSTATE_UNCHECKED 0x10
#define ITEMSTATE_FOCUSED 0x20
#define ITEMSTATE_UNFOCUSED 0x40

// What a click on a check box does.
#define CHECKSTYLE_NONE 0      // no check boxes
#define CHECKSTYLE_NORMAL 1    // each row on its own
#define CHECKSTYLE_SINGLE 2    // ticking a row clears every other one
#define CHECKSTYLE_READONLY 3  // the click is undone

// Sent to the parent. wParam the row, lParam the mouse message that changed the check box.
#define WM_REPORT_ITEMCHECKED 0xA710
// wParam the sorted column, lParam 1 ascending or 0 descending.
#define WM_REPORT_SORTED 0xA711
// wParam the row, lParam the column of an edit that changed the cell's text.
#define WM_REPORT_EDITCOMMITTED 0xA712

// The colour that stands for the system's default text or background colour.
#define COLOR_INVALID 0xFFFFFFFF

// The record behind each row.
struct AFX_EXT_CLASS tagReportRow {
    DWORD dwUserData = 0;
    std::vector<COLORREF> vecTextColor;  // one per column
    std::vector<COLORREF> vecBkColor;
};

class AFX_EXT_CLASS CReportCtrl : public CListCtrl {
public:
    using MouseHandler = void (*)(UINT nFlags, CPoint point);

    CReportCtrl();
    ~CReportCtrl() override;
    CReportCtrl(const CReportCtrl&) = delete;
    CReportCtrl& operator=(const CReportCtrl&) = delete;

    // Creation and styles. The window is always a visible child in report view with both
    // scroll bars, never without scrolling and never with label editing; the list's extended
    // style always holds full-row select and sub-item images. A null rect fills the parent.
    virtual BOOL Create(CWnd* pParentWnd, UINT nID, LPCRECT lpRect = nullptr,
                        DWORD dwStyle = WS_BORDER | WS_TABSTOP);
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Acts on the window's own extended style, as given.
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    void SetGridLines(BOOL bSet = TRUE);
    BOOL HasColumnHeader() const;
    void ResizeToFitParent();
    // Called in place of the list's own handling of mouse moves, or of left-button releases.
    void SetMouseMoveHandler(MouseHandler pfn) { m_pfnMouseMove = pfn; }
    void SetMouseUpHandler(MouseHandler pfn) { m_pfnMouseUp = pfn; }

    // Columns and header. The header text is "name[,width[,alignment]];..." with the width in
    // pixels (100 when absent) and the alignment 1 centre, 2 right, else left; it replaces every
    // row and column. TRUE when at least one column was made.
    BOOL SetColumnHeader(const CString& strHeadings);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL DeleteAllColumns();
    int GetColumnCount() const;
    CString GetHeaderText(int nColumn) const;
    BOOL SetHeaderText(int nColumn, LPCTSTR lpText);
    BOOL SetHeaderImage(int nColumn, int nImageIndex, BOOL bLeftSide = TRUE);
    int GetHeaderImage(int nColumn) const;
    // The previous list; the bitmap form (16 pixels wide images) returns the control's own.
    CImageList* SetHeaderImageList(CImageList* pImageList);
    CImageList* SetHeaderImageList(UINT nBitmapID, COLORREF crMask = RGB(255, 0, 255));
    // The column's header alignment as an edit-box alignment: ES_CENTER, ES_RIGHT or ES_LEFT.
    DWORD _GetHeaderTextFormat(int nColumn) const;

    // Rows, texts and images.
    int InsertItem(int nIndex, LPCTSTR lpText);
    int InsertItem(int nIndex, LPCTSTR lpText, int nImageIndex);
    int InsertItem(const LVITEM* pItem);
    int InsertItem(UINT nMask, int nIndex, LPCTSTR lpText, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    // Texts of columns 1, 2, ... follow lpText, up to a null argument or the last column.
    int InsertItemEx(int nIndex, LPCTSTR lpText, ...);
    BOOL DeleteItem(int nItem, BOOL bSelectNextItem = FALSE);
    // With ITEMSTATE_ALL every row (the former count), else the matching rows (how many).
    int DeleteAllItems(DWORD dwStates = ITEMSTATE_ALL);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpText);
    BOOL SetItemText(int nItem, int nSubItem, wchar_t ch);
    BOOL SetItemText(int nItem, int nSubItem, int nVal);
    BOOL SetItemText(int nItem, int nSubItem, long lVal);
    BOOL SetItemText(int nItem, int nSubItem, UINT nVal);
    BOOL SetItemText(int nItem, int nSubItem, DWORD dwVal);
    // A negative precision drops trailing zeros and a trailing point.
    BOOL SetItemText(int nItem, int nSubItem, double dVal, int nPrecision = -1);
    // Empty for a date that is not valid; else the system's text for the user's locale.
    BOOL SetItemText(int nItem, int nSubItem, const COleDateTime& dateTime, DWORD dwFlags = 0);
    BOOL SetItemData(int nItem, DWORD dwData);
    DWORD GetItemData(int nItem) const;
    // As the list's own, but the item-data slot is the row's user value.
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItemImage(int nItem, int nSubItem, int nImageIndex);
    int GetItemImage(int nItem, int nSubItem) const;
    // The small image list. The previous list; the bitmap form returns the control's own.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* SetImageList(UINT nBitmapID, COLORREF crMask = RGB(255, 0, 255));
    CImageList* GetImageList() const;
    // Out of range means every row, or every column; COLOR_INVALID the system's colour. The
    // colour shows at the next repaint.
    void SetItemTextColor(int nItem = -1, int nSubItem = -1, COLORREF color = COLOR_INVALID,
                          BOOL bRedraw = TRUE);
    void SetItemBkColor(int nItem = -1, int nSubItem = -1, COLORREF color = COLOR_INVALID,
                        BOOL bRedraw = TRUE);
    // COLOR_INVALID when row or column is out of range.
    COLORREF GetItemTextColor(int nItem, int nSubItem) const;
    COLORREF GetItemBkColor(int nItem, int nSubItem) const;
    BOOL _IsValidIndex(int nIndex) const;

    // States and checks.
    DWORD GetItemStates(int nItem) const;
    BOOL ExamItemStates(int nItem, DWORD dwStates) const;
    int GetItemCount(DWORD dwStates = ITEMSTATE_ALL) const;
    int GetFirstItem(DWORD dwStates = ITEMSTATE_ALL, int nStartAfter = -1) const;
    int GetLastItem(DWORD dwStates = ITEMSTATE_ALL, int nStartBefore = -1) const;
    BOOL SetItemStates(int nItem, DWORD dwNewStates);
    int SetAllItemStates(DWORD dwOldStates, DWORD dwNewStates);
    // 0 inverts every row's selection, 1 every row's check box.
    void InvertItems(int nType);
    BOOL SetCheck(int nItem, BOOL bCheck = TRUE);
    void SetCheckboxeStyle(int nStyle = CHECKSTYLE_NORMAL);
    int GetCheckboxStyle() const { return m_nCheckStyle; }

    // Moves and swaps carry texts, images, colours, user value and states along. Moves return
    // the new index, -1 for a row out of range.
    int MoveTo(int nItem, int nNewPosition);
    int MoveUp(int nItem, int nCount = 1);
    int MoveDown(int nItem, int nCount = 1);
    int MoveToTop(int nItem);
    int MoveToBottom(int nItem);
    BOOL SwapItems(int nItem1, int nItem2);

    // Sorting. Rows whose text in the column equals the separator text split the list into
    // blocks; each block is sorted by itself and the separators keep their places.
    void SortItems(int nColumn, BOOL bAscending);
    BOOL SetSortable(BOOL bSet);
    BOOL IsSortable() const;
    void SetSortSeparator(LPCTSTR lpSortSeparator);
    LPCTSTR GetSortSeparator() const { return m_pszSortSeparator; }
    void _UnsetSortedColumn();

    // In-place editing: a second click on a cell of the selected row, or StartEdit. Tab moves
    // to the next column, Up and Down to the neighbouring rows, Enter commits, Escape cancels.
    void SetEditable(BOOL bSet = TRUE);
    BOOL IsEditable() const { return m_bEditable; }
    BOOL StartEdit(int nItem, int nSubItem);
    // Non-zero only when the cell's text was changed.
    BOOL EndEdit(BOOL bCommit = TRUE);
    CEdit* GetEditControl() { return m_pEditBox; }
    BOOL _IsEditVisible() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    struct RowContent;  // what a move, swap or sort carries from one place to another

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    tagReportRow* _AllocItemMemory(int nItem);
    void _FreeItemMemory(int nItem);
    tagReportRow* _Record(int nItem) const;
    void _UpdateColumn(int nColumn, BOOL bInsert);
    static std::vector<CString> _StringSplit(LPCTSTR lpText, wchar_t delimiter);
    BOOL _SetItemStatesNoVerify(int nItem, DWORD dwNewStates);
    void _EnsureSingleCheck(int nItem);
    void _ItemCheckMonitor(int nItem, BOOL bCheckedBefore, BOOL bCheckedNow, UINT nMsg);
    void _MouseClkMonitor(UINT nMsg, UINT nFlags, CPoint point, BOOL bTriggerEdit);
    int _FindSeparator(int nStartAfter, int nColumn) const;
    void _PartialSort(int nStart, int nEnd);
    RowContent _ReadRow(int nItem) const;
    void _WriteRow(int nItem, const RowContent& content);
    void _SetSelectedAndFocused(int nItem);
    BOOL _SetCellText(int nItem, int nSubItem, LPCTSTR lpText);
    void _SetCellColor(int nItem, int nSubItem, COLORREF color, std::vector<COLORREF> tagReportRow::*colours,
                       int nDefaultSysColor);
    void _Notify(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

    CEdit* m_pEditBox = nullptr;
    wchar_t* m_pszSortSeparator = nullptr;
    BOOL m_bEditable = FALSE;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    int m_nCheckStyle = CHECKSTYLE_NORMAL;
    DWORD m_dwEditAlign = ES_LEFT;
    CImageList m_ilItems;
    CImageList m_ilHeader;
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
    MouseHandler m_pfnMouseMove = nullptr;
    MouseHandler m_pfnMouseUp = nullptr;

    DECLARE_MESSAGE_MAP()
};
