// CImageList: a list of images of one size, drawn by index, over the common controls' image
// lists.
//
// The object owns its list (from Create or Attach) and destroys it when destroyed or by
// DeleteImageList; Detach gives it up. Create and Add report failure by FALSE and -1. Use a
// list on one thread at a time.
#pragma once

#include <commctrl.h>

#include "afxmfcapi.h"
#include "daxmfc/Object.h"

class CBitmap;
class CDC;

class DAXMFC_API CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    // The object that holds the handle, else a temporary one (see CWnd::FromHandle).
    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);

    // An empty list of cx × cy images (nFlags: ILC_COLOR24, ILC_MASK, ...), room for nInitial
    // and growing by nGrow.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // The images of a bitmap resource, cx wide each; crMask is the transparent colour.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    // Each returns the index of the (first) image added, -1 on failure. The list keeps copies.
    int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    // nStyle: ILD_NORMAL, ILD_TRANSPARENT, ...
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
};
