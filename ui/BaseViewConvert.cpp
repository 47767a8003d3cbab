// The view's conversions between model space and device pixels.
#include "ui/BaseView.h"
#include "ui/LogicalMapping.h"

#include <cmath>
#include <optional>

using viewmap::RoundHalfAway;

namespace {

// A client DC of the view with the view's mapping, for one conversion.
class MappedClientDC : public CClientDC {
public:
    explicit MappedClientDC(CBaseView* view) : CClientDC(view) { view->SetMapMode(this); }
};

}  // namespace

CDC* CBaseView::CachedDC() {
    if (!m_pDC) {
        m_pDC = new CClientDC(this);
        SetMapMode(m_pDC);
    }
    return m_pDC;
}

void CBaseView::LP2DP(Gdiplus::RectF& model, CRect& device) {
    MappedClientDC dc(this);
    const double z = m_fViewZoom;
    POINT corners[2] = {{RoundHalfAway(model.X * z), RoundHalfAway(model.Y * z)},
                        {RoundHalfAway((double(model.X) + model.Width) * z),
                         RoundHalfAway((double(model.Y) - model.Height) * z)}};
    dc.LPtoDP(corners, 2);
    device.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

void CBaseView::LP2DP(tagPOINTF model, CPoint& device, int) { LP2DP(model.x, model.y, device); }

void CBaseView::LP2DP(float x, float y, CPoint& device) {
    MappedClientDC dc(this);
    device =
        viewmap::ToDevice(dc, RoundHalfAway(double(x) * m_fViewZoom), RoundHalfAway(double(y) * m_fViewZoom));
}

void CBaseView::LP2DP(CPoint& model, CPoint& device) { LP2DP(float(model.x), float(model.y), device); }

void CBaseView::LP2DP(float zoom, const tagPOINTF& model, Gdiplus::PointF& device, int) {
    device = viewmap::ToDeviceCarried(*CachedDC(), double(model.x) * zoom, double(model.y) * zoom);
}

void CBaseView::LP2DP(float zoom, Gdiplus::RectF model, Gdiplus::RectF& device) {
    Gdiplus::PointF first, second;
    LP2DP(zoom, tagPOINTF{model.X, model.Y}, first, 0);
    LP2DP(zoom, tagPOINTF{model.X + model.Width, model.Y - model.Height}, second, 0);
    device = {first.X, first.Y, second.X - first.X, second.Y - first.Y};
}

void CBaseView::SupRulerLP2DP(CDC* pDC, tagPOINTF& model, Gdiplus::PointF& device, float scale, int) {
    std::optional<MappedClientDC> temporary;
    if (!pDC) pDC = &temporary.emplace(this);
    device = viewmap::ToDeviceCarried(*pDC, double(model.x) * scale, double(model.y) * scale);
}

void CBaseView::SupRulerLP2DP(CDC* pDC, Gdiplus::RectF& model, CRect& device, float scale) {
    std::optional<MappedClientDC> temporary;
    if (!pDC) pDC = &temporary.emplace(this);
    // x is mapped whole; y keeps its carried remainder and is truncated again.
    auto corner = [&](double x, double y) {
        const double wy = std::trunc(y);
        const CPoint p = viewmap::ToDevice(*pDC, long(std::trunc(x)), long(wy));
        return CPoint(p.x, int(std::trunc(p.y - (y - wy))));
    };
    const CPoint a = corner(double(model.X) * scale, double(model.Y) * scale);
    const CPoint b =
        corner((double(model.X) + model.Width) * scale, (double(model.Y) - model.Height) * scale);
    device.SetRect(a.x, a.y, b.x, b.y);
}

void CBaseView::DP2LP(CPoint device, tagPOINTF& model) {
    MappedClientDC dc(this);
    dc.DPtoLP(&device);
    model = {float(device.x / m_fViewZoom), float(device.y / m_fViewZoom)};
}

void CBaseView::DP2LP(Gdiplus::PointF device, tagPOINTF& model) {
    MappedClientDC dc(this);
    const Gdiplus::PointF logical = viewmap::ToLogicalCarried(dc, device.X, device.Y);
    model = {float(logical.X / m_fViewZoom), float(logical.Y / m_fViewZoom)};
}

void CBaseView::DP2LP(Gdiplus::RectF device, Gdiplus::RectF& model) {
    tagPOINTF first{}, second{};
    DP2LP(Gdiplus::PointF(device.X, device.Y), first);
    DP2LP(Gdiplus::PointF(device.X + device.Width, device.Y - device.Height), second);
    model = {first.x, first.y, std::fabs(second.x - first.x), std::fabs(second.y - first.y)};
}
