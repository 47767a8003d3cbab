// The hooks that the host's own frame overrides. The library's answers are harmless: nothing
// happens, nothing is found, nothing is granted.
#include "ui/BaseFrame.h"

void CBaseFrame::SetMarkTime(CString) {}
void CBaseFrame::SetPartNum(CString) {}
CBaseDoc* CBaseFrame::GetActiveDoc() { return m_pActiveDoc; }
CBaseView* CBaseFrame::GetActiveView() { return m_pActiveView; }
unsigned int CBaseFrame::LoadDefaultShortCutSetting(std::vector<tagShortCut>&) { return 0; }
int CBaseFrame::GetSortedValidShapeList(int, std::vector<tagDevDocs>&, bool, bool) { return 0; }
int CBaseFrame::GetValidShapeList(int, std::vector<tagDevDocs>&, bool, bool) { return 0; }
int CBaseFrame::GetQrxParIdxByDocName(CString) { return 0; }
void CBaseFrame::SetDocMarkState(int, int) {}
int CBaseFrame::UpdateLeftData(int) { return 1; }
int CBaseFrame::UpdateRightData() { return 1; }
void CBaseFrame::SetStopMark(bool stop) { m_nStopMark = stop ? 1 : 0; }
int CBaseFrame::GetStopMark() { return m_nStopMark; }
void CBaseFrame::CloseAutoRedLight() {}
void CBaseFrame::OnEndAutoRedLight() {}
void CBaseFrame::PauseDoorInputIO() {}
void CBaseFrame::RestartDoorInputIO() {}
void CBaseFrame::PreviewRedLight(CDlgRTSBase*) {}
void CBaseFrame::RestartIOTest(bool) {}
void CBaseFrame::SaveAxisPar(tagQrxPar&) {}
void CBaseFrame::SetSPIMode(int) {}
void CBaseFrame::UpdateShapePropAfterMark(CBaseShape*) {}
CWnd* CBaseFrame::GetDlgMultiMrk() { return nullptr; }
CWnd* CBaseFrame::GetDlgSingleMrk() { return nullptr; }
HWND CBaseFrame::GetIOStateWnd() { return nullptr; }
bool CBaseFrame::HasMultiAss() { return false; }
bool CBaseFrame::PauseIOTest() { return false; }
bool CBaseFrame::IsQ9Dev() { return false; }
bool CBaseFrame::IsIoLegal(bool, int) { return false; }
