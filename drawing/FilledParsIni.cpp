// The fill set in a configuration section. Several keys differ from the record's ("AlongBorder",
// "CrossFill", "QuickFill", "nMarkCount"), and the gradual-fill values are not kept here.
#include "common/IniSetting.h"
#include "drawing/FillRecords.h"

namespace {

constexpr wchar_t kSection[] = L"FILLED_PARS";

constexpr Setting<FILLED_PARS> kFlags[] = {
    {L"bOutLine", &FILLED_PARS::bOutLine, 1},
    {L"bOutLineFirst", &FILLED_PARS::bOutLineFirst, 1},
    {L"bKeepSeperate", &FILLED_PARS::bKeepSeperate, 0},
    {L"bDelUngroup", &FILLED_PARS::bDelUngroup, 1},
};

using Entry = SHAPE_FILLER_PARAM;
constexpr Setting<Entry> kEntryKeys[] = {
    {L"nFillType", &Entry::nFillType, 1},
    {L"nExecuteType", &Entry::nExecuteType, 0},
    {L"bRoundInvert", &Entry::bRoundInvert, 0},
    {L"fLineSpacing", &Entry::fLineSpacing, 0.06f},
    {L"fMargin", &Entry::fMargin, 0.0f},
    {L"bWholeConsider", &Entry::bWholeConsider, 1},
    {L"AlongBorder", &Entry::bAlongBorder, 0},
    {L"CrossFill", &Entry::bCrossFill, 0},
    {L"QuickFill", &Entry::bQuickFill, 0},
    {L"fAngle", &Entry::fAngle, 0.0f},
    {L"nMarkCount", &Entry::nFillMarkCount, 1.0f},  // read as a float, cut to an integer
    {L"nPenNum", &Entry::nPenNum, 0},
    {L"nCircularCount", &Entry::nCircularCount, 0},
    {L"fCircularGap", &Entry::fCircularGap, 0.5f},
    {L"fInnerSpacing", &Entry::fInnerSpacing, 0.0f},
    {L"bArrangeEqually", &Entry::bArrangeEqually, 1},
    {L"fStartPreserve", &Entry::fStartPreserve, 0.0f},
    {L"fEndPreserve", &Entry::fEndPreserve, 0.0f},
    {L"m_fill_rotate", &Entry::m_fill_rotate, 0},
    {L"m_fRotateAngle", &Entry::m_fRotateAngle, 0.0f},
    {L"cPenColor", &Entry::cPenColor, L"0"},  // the colour as decimal text
};

// Two keys depend on the entry's place: its number, and whether it is the first (enabled) one.
const wchar_t kIndexKey[] = L"nIndex";
const wchar_t kEnableKey[] = L"bEnable";

CString Suffix(int i) {
    CString suffix;
    suffix.Format(L"_%d", i);
    return suffix;
}

}  // namespace

bool FILLED_PARS::SaveToIni(CIniFile& ini) {
    WriteSettings(ini, kSection, *this, kFlags);
    for (int i = 0; i < kEntries; ++i) {
        const CString suffix = Suffix(i);
        const Entry& entry = m_FillerParams[i];
        ini.SetInt(kSection, kIndexKey + suffix, i);
        ini.SetInt(kSection, kEnableKey + suffix, entry.bEnable);
        WriteSettings(ini, kSection, entry, kEntryKeys, suffix);
    }
    return true;
}

bool FILLED_PARS::ReadFromIni(CIniFile& ini) {
    ReadSettings(ini, kSection, *this, kFlags);
    for (int i = 0; i < kEntries; ++i) {
        const CString suffix = Suffix(i);
        Entry& entry = m_FillerParams[i];
        entry.nIndex = ini.GetInt(kSection, kIndexKey + suffix, i);
        entry.bEnable = ini.GetInt(kSection, kEnableKey + suffix, i == 0 ? 1 : 0);
        ReadSettings(ini, kSection, entry, kEntryKeys, suffix);
    }
    return true;
}
