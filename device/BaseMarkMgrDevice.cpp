// The defaults of the device operations: what a host without a device module sees.
#include "device/BaseMarkMgr.h"

int CBaseMarkMgr::ClearCache(wchar_t*) { return 0; }
int CBaseMarkMgr::DeAllDocFromDev(wchar_t*) { return 0; }
int CBaseMarkMgr::EnableInfiniteRedlightOut(bool) { return 0; }
unsigned short CBaseMarkMgr::GetInPortState(wchar_t*) { return 0; }
unsigned short CBaseMarkMgr::GetLaserStateAll(wchar_t*) { return 0; }
int CBaseMarkMgr::GetLaserStateAllTest(wchar_t*) { return 0; }
int CBaseMarkMgr::GetQrxParIdxByDocName(wchar_t*) { return 0; }
int CBaseMarkMgr::GetMarkCount(wchar_t*) { return 0; }
unsigned short CBaseMarkMgr::GetOutPortState(wchar_t*) { return 0; }
int CBaseMarkMgr::InitDevices(int&) { return 0; }
int CBaseMarkMgr::ReleaseCMDList(wchar_t*) { return 0; }

int CBaseMarkMgr::CloseAllDevice() { return 0; }
int CBaseMarkMgr::GetUsbSpeedType() { return 0; }
int CBaseMarkMgr::PauseAllDevice() { return 0; }
int CBaseMarkMgr::ResumeAllDevice() { return 0; }

std::vector<tagDevPar> CBaseMarkMgr::GetAllDevices(int) { return {}; }
std::vector<tagDocShape> CBaseMarkMgr::BackupAllDocFromDev(wchar_t*) { return {}; }

CString CBaseMarkMgr::GetDevNoByDocId(wchar_t*) { return CString(); }
CString CBaseMarkMgr::GetFirstValidDevNoByDocId(wchar_t*) { return CString(); }

int CBaseMarkMgr::AssocDocToDev(wchar_t*, wchar_t*) { return 0; }
int CBaseMarkMgr::DeAssocDocFromDev(wchar_t*, wchar_t*) { return 0; }
int CBaseMarkMgr::SetDevPar(wchar_t*, tagDevPar&) { return 0; }

bool CBaseMarkMgr::ResetMarkCount(wchar_t*) { return false; }
bool CBaseMarkMgr::SetDevDocs(const std::vector<tagDevPar>&) { return false; }
bool CBaseMarkMgr::SetStopMarkIoOutPut_pulsePeri(wchar_t*) { return false; }

bool CBaseMarkMgr::GetLaserType(wchar_t*, int&) { return false; }
bool CBaseMarkMgr::RestoreAllDocFromDev(wchar_t*, std::vector<tagDocShape>&) { return false; }
bool CBaseMarkMgr::SetStopMarkIoOutput(wchar_t*, int) { return false; }

bool CBaseMarkMgr::MarkPaths(wchar_t*, const std::vector<tagPathData>&, const tagMarkCtlData*, tagPenPar&,
                             tagQrxPar&) {
    return true;
}
bool CBaseMarkMgr::MarkPathsSDK(wchar_t*, const std::vector<tagPathData>&, const tagMarkCtlData*, tagPenPar&,
                                tagQrxPar&) {
    return true;
}
bool CBaseMarkMgr::MarkPoints(wchar_t*, const std::vector<tagPOINTF>&, const tagMarkCtlData*, tagPenPar&,
                              tagQrxPar&) {
    return true;
}

bool CBaseMarkMgr::DelMarkState(const wchar_t*) { return true; }
bool CBaseMarkMgr::EmergenyStop(wchar_t*) { return true; }
bool CBaseMarkMgr::GetMarkState(std::vector<tagMarkerState>&) { return true; }

bool CBaseMarkMgr::ExitRepeatMark(wchar_t*, int) { return true; }
bool CBaseMarkMgr::GetMarkState(const wchar_t*, tagMarkState&) { return true; }
bool CBaseMarkMgr::GetMarkState(const wchar_t*, std::vector<tagMarkState>&) { return true; }
bool CBaseMarkMgr::StopMark(wchar_t*, int) { return true; }

void CBaseMarkMgr::ClearMarkCount(wchar_t*) {}
void CBaseMarkMgr::MarkContinue(wchar_t*) {}
void CBaseMarkMgr::MarkPause(wchar_t*) {}

int CBaseMarkMgr::ReInitDevices(CString, int) { return 0; }
tagDevPar CBaseMarkMgr::GetFirstDevParByDocId(wchar_t*) { return tagDevPar(); }
int CBaseMarkMgr::GetDeviceByID(wchar_t*) { return -1; }
bool CBaseMarkMgr::MoveAxis(wchar_t*, int, float, const tagAxisPar&, int, int) { return false; }
bool CBaseMarkMgr::MoveAxis(wchar_t*, int, float, int, int) { return false; }
bool CBaseMarkMgr::DoMark(const std::vector<tagDevDocs>&, const tagMarkCtlData*, void*, bool) {
    return false;
}
int CBaseMarkMgr::SetLaserOn(wchar_t*, tagQrxPar&, tagPenPar&, double, double, double) { return 0; }
int CBaseMarkMgr::SetLaserPortSwitch(wchar_t*, int, int, int, int, int, int) { return 0; }
int CBaseMarkMgr::AutoCalFlymarkPara(wchar_t*, unsigned int&, unsigned int&, int) { return 0; }
bool CBaseMarkMgr::SendFactoryCMD(wchar_t*, tagDaxCMD, unsigned char*) { return true; }
bool CBaseMarkMgr::SendFactoryCMD(wchar_t*, tagDaxCMD, bool, tagDaxSTATE&) { return true; }
bool CBaseMarkMgr::SendFactoryData(wchar_t*, unsigned char*, int) { return true; }
int CBaseMarkMgr::GetLaserState(const wchar_t*) { return 2; }
