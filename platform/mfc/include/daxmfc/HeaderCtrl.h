// CHeaderCtrl: the column header of a list control, or a header window of its own.
//
// A list control's header belongs to the list; GetHeaderCtrl hands out a temporary object for
// it. Failure is what the control returns. Call it on the thread that created the window.
#pragma once

#include <commctrl.h>

#include "daxmfc/Wnd.h"

class CImageList;

class DAXMFC_API CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    // dwStyle: HDS_BUTTONS, HDS_HORZ, ... and the window styles.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // -1 on failure.
    int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
    // pHeaderItem->mask says which fields to read or write.
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const {
        return static_cast<BOOL>(SendMessage(HDM_GETITEMW, nPos, reinterpret_cast<LPARAM>(pHeaderItem)));
    }
    BOOL SetItem(int nPos, HDITEM* pHeaderItem) {
        return static_cast<BOOL>(SendMessage(HDM_SETITEMW, nPos, reinterpret_cast<LPARAM>(pHeaderItem)));
    }
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const {
        return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(lpRect)));
    }
    // Temporary objects; the header does not own the lists.
    CImageList* GetImageList() const;
    CImageList* SetImageList(CImageList* pImageList);
};
