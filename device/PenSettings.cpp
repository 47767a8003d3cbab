// The pens of [PENPAR]: the 256-pen table and the configured pen list share one table of keys.
// Only read: nothing writes [PENPAR] back.
#include "common/IniFile.h"
#include "device/ParaMgr.h"
#include "common/IniSetting.h"

namespace {

constexpr wchar_t kSection[] = L"PENPAR";

// Reader defaults; several differ from a new pen's (power 75 here, 60 there), and a pen read
// from the file takes these.
constexpr Setting<tagPenPar> kPenKeys[] = {
    {L"SWITCHON", &tagPenPar::iSwitchOn, 1},
    {L"PARNAME", &tagPenPar::csName, L"Default"},
    {L"MACHINECOUNT", &tagPenPar::nMachineCount, 1},
    {L"RUNSPEED", &tagPenPar::nRunSpeed, 1000},
    {L"LSRPWR", &tagPenPar::nLaserPower, 75},
    {L"LSRFREQ", &tagPenPar::fLaserFreq, 30.0f},
    {L"LSRZKB", &tagPenPar::fLaserZkb, 1.0f},
    {L"OPENDEPLAY", &tagPenPar::iOpenDelay, 0},
    {L"SHUTDEPLAY", &tagPenPar::iShutDelay, 100},
    {L"ENDDEPLAY", &tagPenPar::iEndDelay, 50},
    {L"CORNERDEPLAY", &tagPenPar::iCornerDelay, 80},
    {L"STEPDEPLAY", &tagPenPar::iStepDelay, 100},
    {L"STEPLEN", &tagPenPar::fStepLen, 0.02f},
    {L"CURRENT", &tagPenPar::fCurrent, 1.0f},
    {L"QPULSE", &tagPenPar::nMopaPulse, 10},
    {L"DAADVANCE", &tagPenPar::nDAAdvance, 0},
    {L"OVERLAPLEN", &tagPenPar::fOverlapLen, 0.0f},
    {L"ACCLEN", &tagPenPar::fAccLen, 0.0f},
    {L"DECLEN", &tagPenPar::fDecLen, 0.0f},
    {L"DAPOWERST", &tagPenPar::fDAPowerStart, 0.0f},
    {L"DAPOWEREND", &tagPenPar::fDAPowerEnd, 0.0f},
    {L"PWMZKBST", &tagPenPar::fPWMDutyStart, 0.0f},
    {L"PWMZkbEnd", &tagPenPar::fPWMDutyEnd, 0.0f},
    // PENCOLOR comes here for the list; the table takes its colours from the built-in ones.
    {L"ADV_JUMPSPEED", &tagPenPar::JUMPSPEED, 4000},
    {L"ADV_JUMPPOSITONDELAY", &tagPenPar::JUMPPOSITONDELAY, 500},
    {L"ADV_JUMPDISTANCEDELAY", &tagPenPar::JUMPDISTANCEDELAY, 100},
    {L"ADV_ENDCOMP", &tagPenPar::ENDCOMP, 100},
    {L"ADV_ACCDISTANCE", &tagPenPar::ACCDISTANCE, 0},
    {L"ADV_POINTTIME", &tagPenPar::POINTTIME, 0.1f},
    {L"ADV_PULSEPOINTMODE", &tagPenPar::PULSEPOINTMODE, 0},
    {L"ADV_PULSEPERPOINT", &tagPenPar::PULSEPERPOINT, 1},
    {L"ADV_WOBBLE", &tagPenPar::WOBBLE, 0},
    {L"ADV_WOBBLEDIAMETER", &tagPenPar::WOBBLEDIAMETER, 1.0f},
    {L"ADV_WOBBLEDISTANCE", &tagPenPar::WOBBLEDISTANCE, 0.5f},
    {L"ADV_ENDADDPOINT", &tagPenPar::ENDADDPOINT, 0},
    {L"ADV_ADDCOUNT", &tagPenPar::ADDCOUNT, 1},
    {L"ADV_ADDPOINTDISTANCE", &tagPenPar::ADDPOINTDISTANCE, 0.01f},
    {L"ADV_ADDPOINTTIME", &tagPenPar::ADDPOINTTIME, 1.0f},
    {L"ADV_ADDPOINTCYCLES", &tagPenPar::ADDPOINTCYCLES, 1},
    {L"ADV_OPENLIGHTOFFSET", &tagPenPar::OPENLIGHTBEHIND, 0},
    {L"ADV_JUMPMINDELAY", &tagPenPar::JUMPMINDELAY, 20},
    {L"ADV_JUMPMAXDELAY", &tagPenPar::JUMPMAXDELAY, 500},
    {L"ADV_JUMPMAXDISTANCE", &tagPenPar::JUMPMAXDISTANCE, 20},
};

constexpr COLORREF kBuiltInColours[16] = {
    RGB(0, 0, 0),     RGB(0, 0, 255),     RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 0, 255), RGB(255, 255, 0),   RGB(255, 125, 125), RGB(170, 0, 0),
    RGB(155, 0, 155), RGB(0, 125, 125),   RGB(205, 125, 0),   RGB(0, 125, 195),
    RGB(255, 0, 125), RGB(255, 125, 255), RGB(145, 145, 0),   RGB(125, 125, 255),
};

COLORREF BuiltInColour(int pen) { return pen < 16 ? kBuiltInColours[pen] : 0; }

// Pen i's keys end in _000, _001 ...; from 1000 on the suffix has four or more digits.
CString PenSuffix(int pen) {
    CString suffix;
    suffix.Format(L"_%03d", pen);
    return suffix;
}

tagPenPar ReadPen(CIniFile& ini, const CString& suffix) {
    tagPenPar pen;
    ReadSettings(ini, kSection, pen, kPenKeys, suffix);
    return pen;
}

}  // namespace

void CParaMgr::ReadPenTable(std::vector<tagPenPar>& pens, CIniFile* ini) {
    pens.clear();
    pens.reserve(256);
    for (int i = 0; i < 256; ++i) {
        tagPenPar pen = ReadPen(*ini, PenSuffix(i));
        pen.cPenColor = BuiltInColour(i);  // a stored PENCOLOR colours only the list
        pens.push_back(pen);
    }
}

void CParaMgr::ReadPenList(std::vector<tagPenPar>& pens, CIniFile* ini) {
    pens.clear();
    // A count from the file decides how many pens are built: bounded, so that a damaged value
    // cannot take all memory.
    const int count = (std::min)(ini->GetInt(kSection, L"PENPAR_COUNT", 1), kMaxPenListCount);
    for (int i = 0; i < count; ++i) {
        const CString suffix = PenSuffix(i);
        tagPenPar pen = ReadPen(*ini, suffix);
        CString colour;
        colour.Format(L"%u", static_cast<unsigned>(BuiltInColour(i)));
        setting::Store(pen.cPenColor, ini->GetString(kSection, L"PENCOLOR" + suffix, colour));
        pens.push_back(pen);
    }
}
