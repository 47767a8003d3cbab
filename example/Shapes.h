// The example's drawable shapes: an outline of model points (millimetres, y up) that the
// selection tool moves, resizes, turns and skews, and the rectangle and ellipse made of it.
//
// Every transform is applied to the points themselves, so a turned and then skewed rectangle
// stays exactly what the user made; the shape rectangle is recomputed from them each time.
// A shape belongs to its document. It draws through its view, so it paints only once
// SetDocView has given it one.
#pragma once

#include <DaxBase.h>

#include <vector>

class COutlineShape : public CBaseShape {
public:
    // What is stored: the base's properties and the points.
    void AddAllProp(bool bForRead) override;
    void Serialize(CArchive& ar) override;

    int Move(float dx, float dy) override;
    int Rotate(double angle, tagPOINTF center) override;
    int Zoom(tagPOINTF center, double sx, double sy) override;
    int Slope(tagPOINTF center, double a, double b) override;

    // Inside the outline, or within a pixel or two of it.
    int IsMe(tagPOINTF point) override;
    int GetRectangle(Gdiplus::RectF& rect) override;

    // The selection tool's previews: the move is a device shift, the others a transformed copy.
    int Draw(CDC* pDC, Gdiplus::Graphics* graphics, unsigned long color, int, int, int, int, float dx,
             float dy) override;
    int DrawReSize(CDC* pDC, unsigned long color, tagPOINTF center, double sx, double sy) override;
    int DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF center) override;
    int DrawSlope(CDC* pDC, unsigned long color, tagPOINTF center, double a, double b) override;

    // The shape as the view paints it, in its pen's colour (red while selected).
    virtual void Paint(CDC* pDC);

protected:
    void SetPoints(std::vector<tagPOINTF> points);
    void DrawOutline(CDC* pDC, COLORREF color, const std::vector<tagPOINTF>& points, float dx = 0,
                     float dy = 0);
    // Called after every change of the points: the shape rectangle follows them.
    void PointsChanged();

    std::vector<tagPOINTF> m_vPoints;  // closed: the last point joins the first

private:
    // The same transform serves the change and its preview, so the two always agree.
    template <class Transform>
    void TransformPoints(Transform transform);
    template <class Transform>
    void DrawTransformed(CDC* pDC, COLORREF color, Transform transform);
};

class CRectShape : public COutlineShape {
    DECLARE_SERIAL(CRectShape)
public:
    CRectShape() = default;
    // Top-left corner and size, model space.
    CRectShape(float x, float y, float width, float height);
};

class CEllipseShape : public COutlineShape {
    DECLARE_SERIAL(CEllipseShape)
public:
    CEllipseShape() = default;
    // The ellipse inside the box of that top-left corner and size.
    CEllipseShape(float x, float y, float width, float height);
};
