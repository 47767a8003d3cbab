#include "ui/CustWnd.h"

#include "ui/LogicalMapping.h"

IMPLEMENT_DYNAMIC(CCustWnd, CWnd)

BEGIN_MESSAGE_MAP(CCustWnd, CWnd)
END_MESSAGE_MAP()

CCustWnd::~CCustWnd() { ReSetDC(); }

// The window is gone: its DC goes with it.
void CCustWnd::PostNcDestroy() {
    ReSetDC();
    CWnd::PostNcDestroy();
}

void CCustWnd::ReSetDC() {
    delete m_pWndDC;  // a CClientDC: gives the DC back to the window
    m_pWndDC = nullptr;
}

int CCustWnd::SetMapMode(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    return viewmap::MapYUp(*pDC, m_nExtX, m_nExtY, CPoint(int(client.right * 0.5), int(client.bottom * 0.5)));
}

CDC* CCustWnd::MappedDC() {
    if (!m_pWndDC) {
        m_pWndDC = new CClientDC(this);
        SetMapMode(m_pWndDC);
    }
    return m_pWndDC;
}

void CCustWnd::LP2DP(tagPOINTF& model, Gdiplus::PointF& device, int) {
    device = viewmap::ToDeviceCarried(*MappedDC(), double(model.x) * m_fZoomFactor,
                                      double(model.y) * m_fZoomFactor);
}

void CCustWnd::LP2DP(Gdiplus::RectF& model, CRect& device) {
    const double z = m_fZoomFactor;
    POINT corners[2] = {
        {int(model.X * z), int(model.Y * z)},
        {int((double(model.X) + model.Width) * z), int((double(model.Y) - model.Height) * z)}};
    MappedDC()->LPtoDP(corners, 2);
    device.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}
