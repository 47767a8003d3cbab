// CMDIFrameWndEx: the MDI frame that the library's main window derives from. It adds nothing
// to CMDIFrameWnd that the library uses: docking panes and visual managers are not part of
// this layer.
#pragma once

#include "daxmfc/MDI.h"

class DAXMFC_API CMDIFrameWndEx : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWndEx)
public:
    CMDIFrameWndEx() = default;
};
