// CBaseShape: the base of every drawable object of a drawing.
//
// The host derives its concrete shapes from it and overrides the virtual operations below;
// every default either does the documented work of the base or answers 0, null or nothing.
// A shape gets a new GUID and the next object number when it is made, takes its document,
// view, pen and scale from the main window (MainWindow.h), and stores the properties that all
// shapes share through SriBase::Save and SriBase::Read.
//
// Ownership: a shape owns its captions, its GUID list, its mark buffer and its lock. It does
// not own its parent, its document or its view; documents own the shapes given to them.
//
// Threads: only the mark buffer is guarded, by the shape's lock (an auto-reset event, not
// re-entrant: a thread holding it must not call ClearMarkBuff). Everything else, the object
// counter included, belongs to the user-interface thread.
//
// Failure: nothing here reports an error. A shape whose lock could not be created has no
// working lock: LockHandle and UnlockHandle return at once.
#pragma once

#include <afx.h>
#include <atltypes.h>

#include "drawing/MarkData.h"
#include "drawing/PenPar.h"
#include "drawing/ShapeKind.h"
#include "platform/win/UniqueHandle.h"
#include "serialization/SriBase.h"

#include <list>
#include <string>
#include <vector>

class CBaseDoc;
class CBaseView;
class CCustWnd;
class CDC;
class FILLED_PARS;
struct GCodeContext;  // the host's export buffers; the library only names them
struct tagXmlBuff;
namespace Gdiplus {
class Graphics;
class Pen;
}  // namespace Gdiplus

class AFX_EXT_CLASS CBaseShape : public SriBase {
    DECLARE_SERIAL(CBaseShape)
public:
    CBaseShape();
    // A shape's identity is its own: a copy would share its GUID and number. Derived records
    // that copy themselves construct a fresh base.
    CBaseShape(const CBaseShape&) = delete;
    CBaseShape& operator=(const CBaseShape&) = delete;
    ~CBaseShape() override;

    // Registers the thirteen properties that every shape stores; an override calls this first.
    void AddAllProp(bool bForRead) override;

    // The virtual operations, in the order of the class's table of virtual functions: a host
    // built against this header depends on it. A comment says "default" where the base answers
    // 0, null or nothing; the others do the base's work.

    // Resources and conversions of derived shapes (default nothing, or null).
    virtual void AllDelCountNum();
    virtual CBaseShape* Clone();
    virtual CBaseShape* ToBezier();
    // Mark buffer lock: LockHandle waits without time-out, UnlockHandle releases.
    virtual void LockHandle();
    virtual void UnlockHandle();
    virtual void SetSubPolyType(int nType);
    virtual CBaseShape* ToPolyLine();                 // default null
    virtual void FillShape(const FILLED_PARS& fill);  // default nothing
    virtual FILLED_PARS GetFillParam();               // a default fill set
    virtual int SetPen(unsigned char cPen);
    // Editing and export (default 0, arguments untouched).
    virtual int DrawEditPoints(CDC* pDC);
    virtual int ExportGCodeToBuff(GCodeContext& buff);
    virtual CAD_SHAPE_TYPE GetShapeKind();  // the kind that the constructor set
    // Previews of the selection tool (default 0).
    virtual int DrawSlope(CDC* pDC, unsigned long color, tagPOINTF center, double a, double b);
    virtual int DrawReSize(CDC* pDC, unsigned long color, tagPOINTF center, double sx, double sy);
    virtual int DrawRotate(CDC* pDC, unsigned long color, double angle, tagPOINTF center);
    // Drawing (default 0).
    virtual int DrawToGraphics(Gdiplus::Graphics* pGraphics, std::vector<tagPenPar>& pens,
                               unsigned long color, int mode, float zoomX, float zoomY);
    virtual int Draw(CDC* pDC, Gdiplus::Rect rcClip, float zoomX, float zoomY);
    virtual int Draw(CDC* pDC, int a, int b, int c, int d);
    virtual int Draw(CDC* pDC, Gdiplus::Graphics* pGraphics, unsigned long color, int a, int b, int c, int d,
                     float zoomX, float zoomY);
    virtual int DrawWnd(CCustWnd* pWnd, CDC* pDC, unsigned long color, int a, int b, float zoomX,
                        float zoomY);
    // Points and circles (default 0, arguments untouched).
    virtual int ExportXmlToBuff(tagXmlBuff& buff);
    virtual int GetEditPoint(std::vector<tagPOINTF>& points);
    virtual int GetCircleProperty(double& cx, double& cy, double& radius);
    virtual int GetFlattenPathLastPoint(tagPOINTF& point);
    // Transforms of the shape rectangle. The base moves and scales it; turning and skewing need
    // the outline, so the base's Rotate and Slope leave it as it is.
    virtual int Move(float dx, float dy);
    virtual int Rotate(double angle, tagPOINTF center);
    virtual int Zoom(tagPOINTF center, double sx, double sy);
    virtual int Slope(tagPOINTF center, double a, double b);
    virtual int Mirror(tagPOINTF center, int flag);  // default 0
    virtual int GetArcPath();                        // default 0
    // Selection.
    virtual int IsSelected();
    // Sets the selected flag, unless the shape is a member of an array; returns 0.
    virtual int SetSelectFlag(int nSelected, bool bUpdateDoc);
    virtual int GetSnapPoint(std::vector<tagPOINTF>& points);  // default 0
    // Exact hit test of a model point (default 0); IsMeNew rejects by the rectangle first.
    virtual int IsMe(tagPOINTF point);
    virtual int IsMeNew(tagPOINTF point);
    virtual int IsInClientRectF();  // default 0
    // The shape's bounding rectangle (default 0, rectangle untouched).
    virtual int GetRectangle(Gdiplus::RectF& rect);
    // Appends the closed outline of GetRectangle with the shape's pen and flag 1; true.
    virtual bool GetOutRectPath(std::vector<tagPathData>& paths);
    // Replaces `paths` with the first path list that GetMarkData gives; its result.
    virtual bool GetOutLinePath(std::vector<tagPathData>& paths);
    // Arcs and flattened paths (default 0, arguments untouched).
    virtual int GetArcDegree(double& start, double& sweep);
    virtual int SetArcDegree(double start, double sweep);
    virtual int ModifyEditPoint(int index, tagPOINTF point);
    virtual int SetCircleProperty(double cx, double cy, double radius);
    virtual int GetFlattenPathPoints(std::vector<tagPOINTF>& points, float step);
    // The base cannot say: it tells the user so and returns 0, `point` untouched. Shapes that
    // take part in sorting override it.
    virtual int GetFlattenPathFirstPoint(tagPOINTF& point);
    virtual int IsInRect(Gdiplus::RectF& rect);  // default 0
    virtual double GetAngleFrom2Point(tagPOINTF p1, tagPOINTF p2);
    // Fills `data` with the paths to mark; the base writes nothing and returns true.
    virtual bool GetMarkData(tagMarkDataPar& data);
    virtual void SetGetDataForce(bool bForce);
    // Sets the document and view; a view also gives its drawing scale.
    virtual void SetDocView(CBaseDoc* pDoc, CBaseView* pView);
    // Takes the parent's GUID as ParentBaseID (when there is a parent), then appends itself.
    virtual void SaveShapeChild(CBaseShape* pParent, std::list<CBaseShape*>& shapes, bool bFlag);
    virtual CBaseDoc* GetShapeDoc();
    virtual CBaseView* GetShapeView();
    virtual unsigned char GetPenIndex() const;
    virtual int SortPath();              // default 0
    virtual void SetArcPath(int nPath);  // default nothing
    virtual void FreeShapePtr();         // default nothing
    virtual Gdiplus::RectF GetShapeRect();
    virtual int IsSelectedForRect(Gdiplus::RectF& rect);  // default 0
    // 1 when `rect` and the shape rectangle overlap or touch.
    virtual int IsIntersectRect(Gdiplus::RectF& rect);
    // Copies the caption into its stored form.
    virtual void UpdatePropsValue();
    // Hooks around a mark (default nothing).
    virtual void PrepareBeforeMark(tagMarkCtlData control, int nStep);
    virtual void CleanupAfterMark(int nStep, int nResult, tagMarkCtlData control);
    // Empties the mark buffer under the shape's lock.
    virtual void ClearMarkBuff();

    // Identity and tree.
    unsigned long GetID() const { return m_nID; }
    GUID GetBaseID() const { return BaseID; }
    GUID GetParentBaseID() const { return ParentBaseID; }
    void SetParentBaseID(GUID id) { ParentBaseID = id; }
    void SetParentZhenLie(CBaseShape* pParent) { m_pParent = pParent; }
    // The top-most ancestor's own flag decides.
    bool IsVisible() const { return m_pParent ? m_pParent->IsVisible() : m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    // 1 for the kinds of real drawable shapes: 3 to 9 and 11 to 16.
    int IsRealShape();

    // Caption, pen and flags; the setters return 0.
    CString GetCaption() const { return m_csCaption; }
    int SetCaption(CString caption);
    int GetTypeName(CString& name) const;
    int SetLock(int bLocked);
    int IsLocked() const { return bLock; }
    int SetMirrorFlag(int flag);
    int GetMirrorFlag() const { return m_nMirrorFlag; }
    // Reverses the path direction.
    int SetPathState();
    int IsAntiPath() const { return m_bAntiPath; }

    // Stores the shape rectangle; 1 when its X is 0.0, else 0.
    int SetShapeRect(Gdiplus::RectF& rect);
    // The 7 x 5 pixel box that a rubber band starts from around a device point.
    Gdiplus::Rect GetStartRectInPoint(Gdiplus::PointF point);

    // Mirror state: each call records the signs of a scaling; an odd number of non-positive
    // factors on an axis leaves that axis mirrored. The setter returns 0.
    int SetZoomAntiState(float fx, float fy);
    int IsZoomAntiX() const { return m_nZoomAntiX == -1 ? 1 : 0; }
    int IsZoomAntiY() const { return m_nZoomAntiY == -1 ? 1 : 0; }

    // Point transforms about a centre c, for the host's shapes; angles in degrees, positive
    // counter-clockwise. Results are narrowed to float.
    static tagPOINTF PointfMirrorX(tagPOINTF p, tagPOINTF c);
    static tagPOINTF PointfMirrorY(tagPOINTF p, tagPOINTF c);
    static tagPOINTF PointfMirrorXY(tagPOINTF p, tagPOINTF c);
    static tagPOINTF PointfRotate(tagPOINTF p, tagPOINTF c, double angle);
    static tagPOINTF PointfRotate(float x, float y, tagPOINTF c, double angle);
    static tagPOINTF PointfZoom(tagPOINTF p, double sx, double sy, tagPOINTF c);
    // Skews x by a times the height above c, then y by b times the new distance right of c.
    static tagPOINTF PointfSlope(tagPOINTF p, double a, double b, tagPOINTF c);
    static tagPOINTF PointfSlope(float x, float y, double a, double b, tagPOINTF c);
    // The bounding rectangle (top-left X, Y; y up); 0, 0, 0, 0 for no points.
    static Gdiplus::RectF CalculateRectangle(std::vector<tagPOINTF> points);

    // Points and angles. The swaps return 1.
    int PointfSwap(tagPOINTF& a, tagPOINTF& b);
    int PointfSwap(Gdiplus::PointF& a, Gdiplus::PointF& b);
    tagPOINTF CenterPoint(tagPOINTF a, tagPOINTF b);
    tagPOINTF GetMidPointF(tagPOINTF a, tagPOINTF b);
    tagPOINTF GetMidPointF(Gdiplus::PointF a, Gdiplus::PointF b);
    CPoint GetMidPoint(CPoint a, CPoint b);
    // dy / dx: infinite or not a number when the x values are equal.
    double GetSlope(tagPOINTF p1, tagPOINTF p2);
    double GetAngleFromSlope(double k);
    // Direction from p1 to p2 in [0, 360); 90 for equal points.
    double Angle2P(tagPOINTF p1, tagPOINTF p2);
    // The circle through three points; false (radius -1, centre untouched) when they are in a line.
    bool GetCircleParamerFrom3P(tagPOINTF p1, tagPOINTF p2, tagPOINTF p3, tagPOINTF& centre, double& radius);
    // Lays a point of rc onto an arc of the given radius starting at angle, for text on an arc:
    // flag non-zero bends about the bottom edge outwards, 0 about the top edge inwards. d is not read.
    tagPOINTF PointfFan(int flag, double radius, double angle, double d, Gdiplus::RectF rc, tagPOINTF p);

    // Drawing help. An arrow cap at the pen's end, scaled down when the view is zoomed out; a
    // shape without a view gets the full-size cap.
    void SetPenArrow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    // The COLORREF of pen (-1: the shape's own), from the document's pen table, else from the
    // parameter manager's; 0 without the library's frame. Only the low 8 bits select a pen.
    unsigned long GetPenColor(int pen);
    // The curve smoothing ratio, clamped to [0.001, 0.3] in the drawing settings themselves;
    // 0.1 without the library's frame.
    float GetSmoothRatio();

    // Object number of the next shape. It starts with all bits set, so the first shape of a
    // process is 4294967295 and the next ones 0, 1, 2... The host may set it.
    static unsigned long m_nObjectNum;

    // The stored properties.
    float fZ = 0;                          // z value, for derived shapes
    float fZSize = 0;                      // z extent, for derived shapes
    std::wstring strCaption = L"No Name";  // stored copy of m_csCaption
    std::vector<GUID> m_Arr_ArrShape;      // BaseIDs of the shapes of the same array
    int m_bArraySubset = 0;                // non-zero: an array member, not selectable alone
    unsigned char cPenIndex = 0;
    int iPenStyle = 0;
    int iWidth = 0;
    int bLock = 0;
    GUID BaseID{};
    GUID ParentBaseID{};
    bool m_bVisible = true;
    bool m_bAutoChangeAry = false;  // previews also draw the shapes of m_Arr_ArrShape

    tagMarkDataPar m_MarkData;  // guarded by LockHandle / UnlockHandle

protected:
    // The angle opposite side c of a triangle with sides a, b, c, in degrees; 0 for no triangle.
    double CalcAngleBySide(float a, float b, float c);

    CBaseShape* m_pParent = nullptr;
    UniqueKernelHandle m_hLockEvent;
    unsigned long m_nID = 0;
    bool m_bGetDataForce = false;
    CString m_csCaption = L"No Name";
    CBaseView* m_pView = nullptr;
    CBaseDoc* m_pDoc = nullptr;
    CString m_csTypeName;
    int m_bSelected = 0;
    int m_nMirrorFlag = 0;
    int m_bAntiPath = 0;
    int m_nZoomAntiX = 1, m_nZoomAntiY = 1;
    int m_nZoomAntiAccX = 1, m_nZoomAntiAccY = 1;
    // Model space, y up: X, Y is the top-left corner, the bottom edge is at Y - Height.
    Gdiplus::RectF m_rcShape{0, 0, 0, 0};
    int m_nSubPolyType = 0;
    float m_fZoom = 1.0f;  // pixels per millimetre times the view's zoom
    CAD_SHAPE_TYPE m_nShapeKind = SHAPE_KIND_BASE;
};
