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

namespace {

// Draws an icon at every handle of the mask: the handle's own image, or image 0 for all, at the
// handle square grown by `grow` and moved up and left by 2. Then the centre image at `centre`.
void DrawHandleIcons(const CAdvTracker& tracker, CDC* dc, CImageList* list, bool ownImage, int grow,
                     int centreImage, CPoint centre) {
    const UINT mask = tracker.GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        CRect square;
        tracker.GetHandleRect(i, &square);
        square.InflateRect(grow, grow);
        list->Draw(dc, ownImage ? i : 0, CPoint(square.left - 2, square.top - 2), ILD_TRANSPARENT);
    }
    list->Draw(dc, centreImage, centre, ILD_TRANSPARENT);
}

CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

}  // namespace

void CAdvTracker::DrawRotateIco(CDC* pDC, CRect) {
    CImageList* list = IconList(kRotateIcons, static_cast<int>(std::size(kRotateIcons)));
    m_ptIcon = Centre(m_rect) - CSize(8, 8);
    DrawHandleIcons(*this, pDC, list, true, 0, 8, m_ptIcon);
}

void CAdvTracker::DrawLock(CDC* pDC, CRect) {
    CImageList* list = IconList(kLockIcons, 1);
    m_ptIcon = Centre(m_rect) - CSize(6, 6);
    DrawHandleIcons(*this, pDC, list, false, 2, 0, m_ptIcon);
}
