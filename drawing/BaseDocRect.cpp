// The selection rectangle, its nine handle points, the sort weights and the paste offsets.
// Model space has y up: the rectangle's top edge is Y and its bottom edge Y - Height.
#include "drawing/BaseDoc.h"

#include "drawing/DrawPar.h"

#include <algorithm>
#include <cfloat>
#include <iterator>

namespace {

// Overwrites the first nine points, growing a shorter vector so that none is written past it.
int Overwrite9(std::vector<tagPOINTF>& points, const tagPOINTF (&nine)[9]) {
    // A longer vector is not cut down: with twelve points, the last three stay as they were.
    if (points.size() < 9) points.resize(9);
    std::copy(std::begin(nine), std::end(nine), points.begin());
    return 1;
}

}  // namespace

int CBaseDoc::SetShapeRectF(Gdiplus::RectF& rect) {
    m_rcShapeRect = rect;
    return 0;
}

int CBaseDoc::GetShapeRectF(Gdiplus::RectF& rect) {
    rect = m_rcShapeRect;
    return rect.Width > FLT_EPSILON && rect.Height > FLT_EPSILON ? 1 : 0;
}

int CBaseDoc::GetShapeCenterPointf(tagPOINTF& center) {
    const Gdiplus::RectF& r = m_rcShapeRect;
    // Half the height is subtracted because Y is the top edge. X 10, Y 50, width 40 and height 20
    // give the centre (30, 40).
    center = {r.X + r.Width * 0.5f, r.Y - r.Height * 0.5f};
    return 0;
}

int CBaseDoc::Get9Pointf(std::vector<tagPOINTF>& points) {
    tagPOINTF c{};
    GetShapeCenterPointf(c);
    const Gdiplus::RectF& r = m_rcShapeRect;
    const float right = r.X + r.Width, bottom = r.Y - r.Height;
    // Appends, so a second call on the same vector leaves eighteen points. The order runs from
    // bottom-left up the left edge, along the top, down the right edge, back to bottom middle,
    // then the centre. For X 10, Y 50, 40 by 20: (10, 30), (10, 40), (10, 50), (30, 50) and so on.
    points.insert(points.end(), {{r.X, bottom},
                                 {r.X, c.y},
                                 {r.X, r.Y},
                                 {c.x, r.Y},
                                 {right, r.Y},
                                 {right, c.y},
                                 {right, bottom},
                                 {c.x, bottom},
                                 {c.x, c.y}});
    return 0;
}

// The same order as Get9Pointf, as offsets from the centre: a 40 by 20 rectangle starts with (-20,
// -10) and ends with (0, 0).
int CBaseDoc::Get9PointfRelative(std::vector<tagPOINTF>& points) {
    const float w = m_rcShapeRect.Width / 2, h = m_rcShapeRect.Height / 2;
    points.insert(points.end(),
                  {{-w, -h}, {-w, 0}, {-w, h}, {0, h}, {w, h}, {w, 0}, {w, -h}, {0, -h}, {0, 0}});
    return 0;
}

int CBaseDoc::GetOuter9Pointf(std::vector<tagPOINTF>& points) {
    const Gdiplus::RectF& r = m_rcShapeRect;
    const float right = r.X + r.Width, bottom = r.Y - r.Height;
    const float midX = r.X + r.Width / 2, midY = r.Y - r.Height / 2;
    // The same nine positions as Get9Pointf, but they replace the vector's first nine points
    // instead of being appended, and the result is 1 instead of 0.
    return Overwrite9(points, {{r.X, bottom},
                               {r.X, midY},
                               {r.X, r.Y},
                               {midX, r.Y},
                               {right, r.Y},
                               {right, midY},
                               {right, bottom},
                               {midX, bottom},
                               {midX, midY}});
}

// Whole sizes, unlike Get9PointfRelative: these handles stand a whole rectangle off the centre.
int CBaseDoc::GetOuter9PointfRelative(std::vector<tagPOINTF>& points) {
    const float w = m_rcShapeRect.Width, h = m_rcShapeRect.Height;
    return Overwrite9(points, {{-w, -h}, {-w, 0}, {-w, h}, {0, h}, {w, h}, {w, 0}, {w, -h}, {0, -h}, {0, 0}});
}

double CBaseDoc::GetWeighting(CBaseShape* shape, double a, double b) {
    // Starts at zero because the base shape's GetFlattenPathFirstPoint leaves the point untouched;
    // the weight is then 0. The shape itself must not be null.
    tagPOINTF first{};
    shape->GetFlattenPathFirstPoint(first);
    // With the weights of SortV1, a first point of (10, 5) gives -10 - 2 = -12; with those of
    // SortV2 it gives 12.
    return first.x * a + first.y * b;
}

// Does nothing by default, so the four presets below have an effect only where this is overridden.
// Each pair holds the same weights with opposite signs: V1 and V2 let x dominate, H1 and H2 let y
// dominate.
void CBaseDoc::SortShape(double, double) {}
void CBaseDoc::SortV1() { SortShape(-1.0, -0.4); }
void CBaseDoc::SortV2() { SortShape(1.0, 0.4); }
void CBaseDoc::SortH1() { SortShape(0.4, 1.0); }
void CBaseDoc::SortH2() { SortShape(-0.4, -1.0); }

int CBaseDoc::GetPasteDistance(float& x, float& y) {
    // Without drawing settings x and y stay as passed in, and the result is 0 either way, so the
    // caller should give them a starting value.
    if (m_pDrawPar) {
        x = m_pDrawPar->PasteOx;
        y = m_pDrawPar->PasteOy;
    }
    return 0;
}

int CBaseDoc::SetPasteDistance(float x, float y) {
    // The offsets live in the drawing settings, not in the document; without settings the values
    // are dropped.
    if (m_pDrawPar) {
        m_pDrawPar->PasteOx = x;
        m_pDrawPar->PasteOy = y;
    }
    return 0;
}
