#include "ui/DlgRTSBase.h"

IMPLEMENT_DYNAMIC(CDlgRTSBase, UIColorDialog)

BEGIN_MESSAGE_MAP(CDlgRTSBase, UIColorDialog)
END_MESSAGE_MAP()

CDlgRTSBase::CDlgRTSBase(UINT nIDTemplate, CWnd* pParent)
    : UIColorDialog(MAKEINTRESOURCEW(nIDTemplate), pParent) {}

bool CDlgRTSBase::UpdateStatus() { return false; }
