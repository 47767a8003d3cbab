// CDlgRTSBase: a dialog that the main frame can ask to bring its status up to date (the red-light
// preview keeps one). Use on the user-interface thread.
#pragma once

#include "ui/UIColorDialog.h"

class AFX_EXT_CLASS CDlgRTSBase : public UIColorDialog {
    DECLARE_DYNAMIC(CDlgRTSBase)
public:
    // Takes no copy of the shared dialog colour.
    CDlgRTSBase(UINT nIDTemplate, CWnd* pParent);

    // Derived dialogs answer whether their status changed; the base has none.
    virtual bool UpdateStatus();

protected:
    DECLARE_MESSAGE_MAP()
};
