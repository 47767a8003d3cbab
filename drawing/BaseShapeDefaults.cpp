// The defaults of the operations that only concrete shapes can answer. Each is the real
// behaviour of a shape that has nothing of the kind: no conversion, no edit points, no
// drawing of its own.
#include "drawing/BaseShape.h"

#include "common/Lang.h"

#include <afxwin.h>

// Empty bodies, so calling either one on a shape without its own version changes nothing.
void CBaseShape::AllDelCountNum() {}
void CBaseShape::FreeShapePtr() {}

// A null result means that no new shape was made, so callers of these three must test the pointer
// before using it.
CBaseShape* CBaseShape::Clone() { return nullptr; }
CBaseShape* CBaseShape::ToBezier() { return nullptr; }
CBaseShape* CBaseShape::ToPolyLine() { return nullptr; }
int CBaseShape::GetArcPath() { return 0; }
int CBaseShape::IsInClientRectF() { return 0; }
int CBaseShape::SortPath() { return 0; }

void CBaseShape::FillShape(const FILLED_PARS&) {}
void CBaseShape::SetArcPath(int) {}

int CBaseShape::DrawEditPoints(CDC*) { return 0; }
int CBaseShape::ExportGCodeToBuff(GCodeContext&) { return 0; }
int CBaseShape::ExportXmlToBuff(tagXmlBuff&) { return 0; }
// The vector is neither filled nor cleared: points that the caller had in it before the call are
// still there after the 0.
int CBaseShape::GetEditPoint(std::vector<tagPOINTF>&) { return 0; }
int CBaseShape::GetFlattenPathLastPoint(tagPOINTF&) { return 0; }
int CBaseShape::GetSnapPoint(std::vector<tagPOINTF>&) { return 0; }
int CBaseShape::IsInRect(Gdiplus::RectF&) { return 0; }
int CBaseShape::IsSelectedForRect(Gdiplus::RectF&) { return 0; }

int CBaseShape::DrawToGraphics(Gdiplus::Graphics*, std::vector<tagPenPar>&, unsigned long, int, float,
                               float) {
    return 0;
}
int CBaseShape::SetCircleProperty(double, double, double) { return 0; }

// The three references are not written, so on 0 the caller still holds whatever it put in them.
int CBaseShape::GetCircleProperty(double&, double&, double&) { return 0; }
int CBaseShape::Mirror(tagPOINTF, int) { return 0; }
int CBaseShape::ModifyEditPoint(int, tagPOINTF) { return 0; }

int CBaseShape::GetArcDegree(double&, double&) { return 0; }
int CBaseShape::GetFlattenPathPoints(std::vector<tagPOINTF>&, float) { return 0; }

// Draw has three overloads here. A derived class that declares just one hides the other two from
// calls made through its own type, unless it adds a using declaration.
int CBaseShape::Draw(CDC*, Gdiplus::Rect, float, float) { return 0; }
int CBaseShape::DrawWnd(CCustWnd*, CDC*, unsigned long, int, int, float, float) { return 0; }

int CBaseShape::DrawSlope(CDC*, unsigned long, tagPOINTF, double, double) { return 0; }
int CBaseShape::DrawReSize(CDC*, unsigned long, tagPOINTF, double, double) { return 0; }
int CBaseShape::DrawRotate(CDC*, unsigned long, double, tagPOINTF) { return 0; }
int CBaseShape::Draw(CDC*, int, int, int, int) { return 0; }
int CBaseShape::Draw(CDC*, Gdiplus::Graphics*, unsigned long, int, int, int, int, float, float) { return 0; }
// IsMeNew ends in this call once its rectangle test passes, so without an override even a point
// inside the rectangle gives 0.
int CBaseShape::IsMe(tagPOINTF) { return 0; }
int CBaseShape::GetRectangle(Gdiplus::RectF&) { return 0; }
int CBaseShape::SetArcDegree(double, double) { return 0; }

void CBaseShape::PrepareBeforeMark(tagMarkCtlData, int) {}
void CBaseShape::CleanupAfterMark(int, int, tagMarkCtlData) {}

// Unlike GetFlattenPathLastPoint, which returns 0 silently, this default shows a modal message
// first and so holds up the calling thread until it is dismissed. The point is not written.
int CBaseShape::GetFlattenPathFirstPoint(tagPOINTF&) {
    AfxMessageBox(CLang::Instance()->GetString(L"IDS_FUNC_ERROR"));
    return 0;
}
