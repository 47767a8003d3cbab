// What a shape takes from the editor for drawing: its pen's colour, the smoothing ratio of
// curves and the arrow cap of a pen.
#include "drawing/ArrowCap.h"
#include "drawing/BaseDoc.h"
#include "drawing/BaseShape.h"
#include "drawing/DrawPar.h"
#include "drawing/MainWindow.h"

#include <gdiplus.h>

#include <algorithm>

unsigned long CBaseShape::GetPenColor(int pen) {
    const unsigned char index = static_cast<unsigned char>(pen == -1 ? cPenIndex : pen);
    const std::vector<tagPenPar>* table = MainWindowPenTable();
    if (!table) return 0;
    const std::vector<tagPenPar>& pens = m_pDoc ? m_pDoc->m_DocParam.m_vecPens : *table;
    return index < pens.size() ? pens[index].cPenColor : 0;
}

float CBaseShape::GetSmoothRatio() {
    tagDrawPar* settings = MainWindowDrawSettings();
    if (!settings) return 0.1f;
    // Clamped where it is kept, so that the settings written back hold a usable ratio.
    settings->SmoothRatio = std::clamp(settings->SmoothRatio, 0.001, 0.3);
    return static_cast<float>(settings->SmoothRatio);
}

void CBaseShape::SetPenArrow(Gdiplus::Graphics&, Gdiplus::Pen& pen) {
    // Without a view there is no zoom to scale by: the cap keeps its full size.
    const ArrowCapSize size = m_pView ? ArrowCapForZoom(MainWindowViewZoom(m_pView)) : ArrowCapForZoom(4);
    Gdiplus::AdjustableArrowCap cap(size.length, size.width, TRUE);
    pen.SetCustomEndCap(&cap);
}
