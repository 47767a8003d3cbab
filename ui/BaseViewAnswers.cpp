// The questions that shapes and documents ask about drawing views.
#include "drawing/MainWindow.h"
#include "ui/BaseView.h"

float MainWindowViewZoom(const CBaseView* view) { return view ? view->m_fViewZoom : 1.0f; }

CBaseView* AsDrawingView(CView* view) {
    return view && view->IsKindOf(RUNTIME_CLASS(CBaseView)) ? static_cast<CBaseView*>(view) : nullptr;
}

void RepaintDrawingView(CBaseView* view) {
    if (view) view->Invalidate(TRUE);
}
