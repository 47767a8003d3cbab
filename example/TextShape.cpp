/*
 * Draws a one-line text whose parts can change from piece to piece, and saves it with the drawing.
 * The constructor builds the elements, and their joined text is what gets painted along the top
 * edge of a four-corner box. Element texts exist as a working copy and a stored copy. Saving
 * therefore copies working to stored before the record is written, and loading copies stored back
 * to working after it is read. The box alone decides the size and angle of the text on screen.
 */
#include "TextShape.h"

#include <cmath>
#include <numbers>

#include "MarkCycle.h"
#include "Record.h"
#include "ShapeKinds.h"

IMPLEMENT_SERIAL(CTextShape, CBaseShape, 1)

namespace {

// Fills only the working text; the stored copy stays empty until WorkingToStored runs. The caller
// takes over the new element, here by putting it in the vector that the destructor empties.
TEXT_FIXED_PAR* NewFixed(const wchar_t* text) {
    auto* fixed = new TEXT_FIXED_PAR;
    fixed->m_nElementType = static_cast<int>(TextElementKind::Fixed);
    fixed->m_csText = text;
    return fixed;
}

}  // namespace

CTextShape::CTextShape(float x, float y, float height) {
    m_nShapeKind = kTextKind;
    SetCaption(L"Serial plate");
    m_VarText.bEnabled = 1;

    auto* year = new TEXT_DATE_PAR;  // m_nDateType 0: the year, read from the clock at each piece
    year->m_nElementType = static_cast<int>(TextElementKind::Date);
    auto* serial = new TEXT_SN_PAR;
    serial->m_nElementType = static_cast<int>(TextElementKind::SerialNumber);
    serial->m_bLeadZero = 0;  // pad to the width: every plate has five digits
    serial->m_nTextWidth = serial->m_nDrawTextWidth = 5;
    serial->m_csEndSn = L"99999";
    serial->m_nEndSn = 99999;
    m_VarText.vecTextElement = {NewFixed(L"PART-"), year, NewFixed(L"-"), serial};

    // About as wide as the text is when drawn: "PART-2026-00001" is 15 characters.
    const float width = height * 0.62f * 15;
    // Corners run top left, top right, bottom right, bottom left, with y growing upwards. Paint
    // relies on this order when it reads corners 0, 1 and 3. A height of 10 gives a width of 93.
    SetPoints({{x, y}, {x + width, y}, {x + width, y - height}, {x, y - height}});
    StartHistory(*this);
}

CTextShape::~CTextShape() { m_VarText.DeleteAllItems(); }

void CTextShape::AddAllProp(bool bForRead) {
    COutlineShape::AddAllProp(bForRead);
    AddProp("m_VarText", &m_VarText);
    AddProp("vecTextElement", &m_VarText.vecTextElement);
}

void CTextShape::WorkingToStored() {
    for (TEXT_ELEMENT* element : m_VarText.vecTextElement)
        if (auto* fixed = dynamic_cast<TEXT_FIXED_PAR*>(element))
            fixed->m_wstrTEXTTEXTPARText = fixed->m_csText.Std();
    // The serial number copies its own texts when it registers them.
}

void CTextShape::StoredToWorking() {
    for (TEXT_ELEMENT* element : m_VarText.vecTextElement) {
        if (auto* fixed = dynamic_cast<TEXT_FIXED_PAR*>(element)) {
            fixed->m_csText = fixed->m_wstrTEXTTEXTPARText.c_str();
        } else if (auto* sn = dynamic_cast<TEXT_SN_PAR*>(element)) {
            sn->m_csCurSn = sn->m_strCurSn.c_str();
            sn->m_csStartSn = sn->m_wstrStartSn.c_str();
            sn->m_csEndSn = sn->m_wstrEndSn.c_str();
            sn->m_csFilterPattern = sn->m_strFilterPattern.c_str();
            // Copies the working text, so it has to follow the line that restores m_csCurSn.
            sn->m_csSavedCurSn = sn->m_csCurSn;
            sn->UpdateDigitBaseArray();
            sn->SetMtmReset();
        }
    }
}

void CTextShape::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        WorkingToStored();
        StoreRecord(ar, *this);
        return;
    }
    // Reading replaces the element list without deleting what it held.
    m_VarText.DeleteAllItems();
    LoadRecord(ar, *this);
    StoredToWorking();
    SetCaption(strCaption.c_str());
    PointsChanged();
    StartHistory(*this);  // histories are not stored: they start again
}

CString CTextShape::ShownText() const {
    return m_csLastMarked.IsEmpty() ? m_VarText.GetText(true) : m_csLastMarked;
}

void CTextShape::Paint(CDC* pDC) {
    if (!m_pView || m_vPoints.size() != 4) return;
    // The text runs along the box's top edge, from its first corner; its height is the box's.
    Gdiplus::PointF topLeft, topRight, bottomLeft;
    m_pView->LP2DP(m_pView->m_fViewZoom, m_vPoints[0], topLeft, 0);
    m_pView->LP2DP(m_pView->m_fViewZoom, m_vPoints[1], topRight, 0);
    m_pView->LP2DP(m_pView->m_fViewZoom, m_vPoints[3], bottomLeft, 0);
    const double height = std::hypot(bottomLeft.X - topLeft.X, bottomLeft.Y - topLeft.Y);
    // Device y grows downwards, so it is negated to make anticlockwise angles positive. A top edge
    // from (0, 0) to (10, -10) gives 45 degrees, which lfEscapement takes as 450 tenths.
    const double angle =
        std::atan2(-(topRight.Y - topLeft.Y), topRight.X - topLeft.X) * 180 / std::numbers::pi;

    LOGFONTW face{};
    // A negative lfHeight asks for the character height, without the internal leading that a
    // positive value would include.
    face.lfHeight = -std::lround(height);
    face.lfEscapement = face.lfOrientation = std::lround(angle * 10);
    face.lfWeight = FW_NORMAL;
    face.lfQuality = ANTIALIASED_QUALITY;
    wcscpy_s(face.lfFaceName, L"Liberation Sans");
    CFont font;
    font.CreateFontIndirect(&face);
    CFont* oldFont = pDC->SelectObject(&font);
    const COLORREF color = IsSelected() ? RGB(220, 0, 0) : GetPenColor(-1);
    pDC->SetTextColor(color);
    pDC->SetBkMode(TRANSPARENT);
    const CString text = ShownText();
    pDC->TextOut(std::lround(topLeft.X), std::lround(topLeft.Y), text, text.GetLength());
    // The font must be out of the device context before its destructor deletes it at the end of
    // this method.
    pDC->SelectObject(oldFont);
    if (IsSelected()) DrawOutline(pDC, color, m_vPoints);
}
