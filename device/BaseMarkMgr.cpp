// The manager's own part: the parameter manager it was given and the cache of file objects.
#include "device/BaseMarkMgr.h"

#include "device/ParaMgr.h"

CBaseMarkMgr::~CBaseMarkMgr() {
    // A map destroys its nodes in no promised order; files are written in the order of their keys.
    for (auto& entry : m_mapIniFiles) entry.second.reset();
    m_mapIniFiles.clear();
}

void CBaseMarkMgr::SetParam(CParaMgr* paraMgr) { m_pParaMgr = paraMgr; }

CIniFile& CBaseMarkMgr::InstanceOfIni(CString path, int absolute) {
    // A relative name lies under the library's folder, even when it already is a full path.
    const CString fullPath = absolute ? path : GetModuleFolder() + path;
    CString key = fullPath;
    key.MakeLower();
    std::shared_ptr<CIniFile>& cached = m_mapIniFiles[key];
    if (!cached) {
        cached = std::make_shared<CIniFile>();
        cached->SetPath(fullPath, 1);
        cached->LoadWithAutoSave();
        // Missing or unreadable, it is still the one object for this file and is written at the
        // end, except when it exists but could not be opened: CIniFile never overwrites that one.
        cached->m_bLoaded = 1;
    }
    return *cached;
}

tagQrxPar* CBaseMarkMgr::FirstQrxPar() const {
    if (!m_pParaMgr || m_pParaMgr->m_vecQrxPars.empty()) return nullptr;
    return &m_pParaMgr->m_vecQrxPars.front();
}

tagQrxPar* CBaseMarkMgr::GetQrxParByDev(wchar_t*) { return FirstQrxPar(); }
tagQrxPar* CBaseMarkMgr::GetQrxParByDocName(wchar_t*) { return FirstQrxPar(); }
