// Drawing a tracker: resize handles, rotate and skew icons, or lock icons.
#include "ui/AdvTracker.h"

#include "platform/win/UniqueHandle.h"
#include "res/DaxBaseRes.h"
#include "ui/TrackerShared.h"

#include <afxcmn.h>

namespace {

// Icons for handles 0-7 in handle order, then the turning centre.
constexpr UINT kRotateIcons[] = {IDI_ROTATE_TOPLEFT,    IDI_ROTATE_TOPRIGHT, IDI_ROTATE_BOTTOMRIGHT,
                                 IDI_ROTATE_BOTTOMLEFT, IDI_SKEW_TOP,        IDI_SKEW_RIGHT,
                                 IDI_SKEW_BOTTOM,       IDI_SKEW_LEFT,       IDI_ROTATE_CENTRE};
constexpr UINT kLockIcons[] = {IDI_LOCK};

struct IconTraits {
    using Handle = HICON;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { DestroyIcon(h); }
};

// Restores the DC's state however drawing ends.
class SavedDC {
public:
    explicit SavedDC(CDC* dc) : m_dc(dc), m_state(dc->SaveDC()) {}
    ~SavedDC() { m_dc->RestoreDC(m_state); }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    CDC* m_dc;
    int m_state;
};

}  // namespace

CImageList* CAdvTracker::IconList(const UINT* ids, int count) {
    // The list of the other mode is of no use here; the same mode's list is kept.
    if (m_pIconList && m_pIconList->GetImageCount() == count) return m_pIconList;
    delete m_pIconList;
    m_pIconList = new CImageList;
    m_pIconList->Create(16, 16, ILC_COLOR24 | ILC_MASK, 10, 10);
    for (int i = 0; i < count; ++i) {
        LPCWSTR name = MAKEINTRESOURCEW(ids[i]);
        UniqueHandle<IconTraits> icon(static_cast<HICON>(
            LoadImageW(AfxFindResourceHandle(name, RT_GROUP_ICON), name, IMAGE_ICON, 16, 16, 0)));
        m_pIconList->Add(icon.get());  // the list keeps a copy; a missing icon leaves a gap
    }
    return m_pIconList;
}

void CAdvTracker::Draw(CDC* pDC, int) {
    SavedDC state(pDC);
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect r = m_rect;
    r.NormalizeRect();
    const TrackerShared& shared = SharedTrackerState();

    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    if (m_nStyle & (solidLine | dottedLine)) {
        pDC->SelectObject((m_nStyle & dottedLine) ? shared.dottedPen.get() : shared.solidPen.get());
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_NOTXORPEN);
        r.InflateRect(1, 1);
        if (m_nMode == modeResize) {
            // The centre mark: a cross that the selection tool's centre press catches. It is
            // drawn plainly: inverting, the second stroke would punch a hole where they cross.
            const CPoint c((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2);
            const int rop = pDC->SetROP2(R2_COPYPEN);
            pDC->SelectObject(&black);
            pDC->MoveTo(c.x - 4, c.y - 4);
            pDC->LineTo(c.x + 5, c.y + 5);
            pDC->MoveTo(c.x + 4, c.y - 4);
            pDC->LineTo(c.x - 5, c.y + 5);
            pDC->SetROP2(rop);
            pDC->SelectObject((m_nStyle & dottedLine) ? shared.dottedPen.get() : shared.solidPen.get());
        }
    }

    if (m_nStyle & (resizeInside | resizeOutside)) {
        if (m_nMode == modeResize) {
            CBrush face(RGB(200, 240, 180));
            CBrush fill(RGB(7, 0, 0));
            CBrush* oldBrush = pDC->SelectObject(&face);
            const UINT mask = GetHandleMask();
            for (int i = 0; i < 8; ++i) {
                if (!(mask & (1u << i))) continue;
                CRect square;
                GetHandleRect(i, &square);
                square.InflateRect(1, 1);
                pDC->Rectangle(square);
                pDC->FillRect(square, &fill);
            }
            pDC->SelectObject(oldBrush);
        } else if (m_nMode == modeRotate) {
            DrawRotateIco(pDC, r);
        } else if (m_nMode == modeLock) {
            DrawLock(pDC, r);
        }
    }
}

void CAdvTracker::DrawRotateIco(CDC* pDC, CRect) {
    CImageList* list = IconList(kRotateIcons, static_cast<int>(std::size(kRotateIcons)));
    const UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        CRect square;
        GetHandleRect(i, &square);
        list->Draw(pDC, i, CPoint(square.left - 2, square.top - 2), ILD_TRANSPARENT);
    }
    m_ptIcon = CPoint((m_rect.left + m_rect.right) / 2 - 8, (m_rect.top + m_rect.bottom) / 2 - 8);
    list->Draw(pDC, 8, m_ptIcon, ILD_TRANSPARENT);
}

void CAdvTracker::DrawLock(CDC* pDC, CRect) {
    CImageList* list = IconList(kLockIcons, 1);
    const UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        CRect square;
        GetHandleRect(i, &square);
        square.InflateRect(2, 2);
        list->Draw(pDC, 0, CPoint(square.left - 2, square.top - 2), ILD_TRANSPARENT);
    }
    m_ptIcon = CPoint((m_rect.left + m_rect.right) / 2 - 6, (m_rect.top + m_rect.bottom) / 2 - 6);
    list->Draw(pDC, 0, m_ptIcon, ILD_TRANSPARENT);
}
