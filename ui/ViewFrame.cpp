#include "ui/ViewFrame.h"

#include "device/ParaMgr.h"
#include "ui/BaseFrame.h"

ViewFrameSettings MainFrameViewSettings() {
    CBaseFrame* frame = DYNAMIC_DOWNCAST(CBaseFrame, AfxGetMainWnd());
    // Before its window is made a frame has no parameter manager and no zoom yet.
    if (!frame || !frame->m_pParaMgr) return {frame};
    return {frame, frame->m_fZoom, frame->GetIniFilePtr(), &frame->m_pParaMgr->m_DrawPar};
}
