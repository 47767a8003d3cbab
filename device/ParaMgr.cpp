// Loading and saving the whole configuration, and finding a parameter set by name.
#include "device/ParaMgr.h"

#include "common/IniFile.h"
#include "common/ProtectedText.h"
#include "device/DrawParIni.h"
#include "device/QrxParReader.h"
#include "common/IniSetting.h"

namespace {

constexpr Setting<CParaMgr> kCustomPar[] = {
    {L"FILEPASSWORD", &CParaMgr::FILEPASSWORD, L""},
    {L"USINGFILEPASSWORD", &CParaMgr::USINGFILEPASSWORD, 0},
    {L"COMPANY", &CParaMgr::COMPANY, L""},
    {L"PHONE", &CParaMgr::PHONE, L""},
    {L"URL", &CParaMgr::URL, L""},
};

// The section a set is listed under: the one it was read from, whatever it is called now, so that
// the next start reads its stored settings again (a rename is lost, as every change to a set is,
// but the set is not replaced by one of built-in values). A set the host added has only its name.
CString ListedName(const tagQrxPar& par) {
    return par.csLoadedSection.IsEmpty() ? par.PARNAME : par.csLoadedSection;
}

}  // namespace

bool CParaMgr::LoadConfig(CIniFile* main, CIniFile* qrxPar) {
    ReadSysPar(main);
    ReadDrawPar(m_DrawPar, main);
    m_vecQrxPars.clear();
    std::vector<CString> sections;
    SplitString(sections, PARNAMES, L";");
    for (const CString& section : sections) {
        tagQrxPar par;
        ReadQrxPar(*qrxPar, section, par);
        par.csLoadedSection = section;
        m_vecQrxPars.push_back(std::move(par));
    }
    cDefaultPen = static_cast<unsigned char>(main->GetInt(L"PENPAR", L"cDefaultPen", 0));
    ReadPenTable(m_vecPenTable, main);
    ReadPenList(m_vecPenList, main);
    return true;
}

void CParaMgr::ReadCustomPar(CIniFile* custom) {
    ReadSettings(*custom, L"CUSTOMPAR", *this, kCustomPar);
    FILEPASSWORD = ReadProtectedText(FILEPASSWORD);
}

bool CParaMgr::SaveConfig(CIniFile* main) {
    PARNAMES.Empty();
    for (const tagQrxPar& par : m_vecQrxPars) {
        if (&par != &m_vecQrxPars.front()) PARNAMES += L";";
        PARNAMES += ListedName(par);
    }
    WriteSysPar(main);
    WriteDrawPar(m_DrawPar, main);
    return true;
}

int CParaMgr::FindQrxParIdx(CString name) {
    for (size_t i = 0; i < m_vecQrxPars.size(); ++i)
        if (m_vecQrxPars[i].PARNAME.CompareNoCase(name) == 0) return static_cast<int>(i);
    return 0;
}

tagQrxPar* CParaMgr::FindQrxPar(CString name) {
    if (m_vecQrxPars.empty()) return nullptr;
    return &m_vecQrxPars[static_cast<size_t>(FindQrxParIdx(name))];
}
