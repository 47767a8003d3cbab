// CCustWnd: a small preview window into which shapes draw their previews (CBaseShape::DrawWnd).
//
// Its mapping is fixed: isotropic, window extents (m_nExtX, m_nExtY), y up, the origin at the
// centre of the client area, and model points scaled by m_fZoomFactor. Conversions go through
// one window DC that the window keeps from the first conversion until ReSetDC or the window's
// destruction; it keeps the mapping of the client size it was made for, so call ReSetDC after
// a resize. The window owns that DC.
//
// Threads: the thread that created the window. Failure: nothing here fails; before the window
// exists the conversions answer what an unmapped screen DC gives.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>
#include <ocidl.h>  // tagPOINTF

class AFX_EXT_CLASS CCustWnd : public CWnd {
    DECLARE_DYNAMIC(CCustWnd)
public:
    CCustWnd() = default;
    ~CCustWnd() override;

    void SetZoomFactor(float zoom) { m_fZoomFactor = zoom; }
    // Gives back the cached DC; the next conversion takes a new one.
    void ReSetDC();
    // The cached DC, null before the first conversion.
    CDC* GetCDC() const { return m_pWndDC; }
    // Model point to fractional device point: the zoomed point's whole part goes through the
    // mapping, its fraction is carried over (added to x, taken from y, as y points up).
    void LP2DP(tagPOINTF& model, Gdiplus::PointF& device, int unused);
    // Model rectangle (top-left X, Y; bottom at Y - Height) to device corners, truncated.
    void LP2DP(Gdiplus::RectF& model, CRect& device);

    int m_nExtX = 5000;
    int m_nExtY = 5000;
    CDC* m_pWndDC = nullptr;
    float m_fZoomFactor = 0.2f;
    int m_nHostValue1 = 0;  // the host's
    int m_nHostValue2 = 0;
    int m_nHostValue3 = 0;
    int m_nHostValue4 = 0;

protected:
    void PostNcDestroy() override;

private:
    int SetMapMode(CDC* pDC);
    CDC* MappedDC();

    DECLARE_MESSAGE_MAP()
};
