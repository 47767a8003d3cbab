// [SYSPAR]: the application settings, one table for reading and writing. Apart from PARNAMES and
// the two log keys the library does not act on them; they are held for the host.
#include "common/IniFile.h"
#include "device/ParaMgr.h"
#include "common/IniSetting.h"

namespace {

// In the order of the 18 language files.
constexpr wchar_t kLanguageList[] =
    L"Chinese(Simplified)-简体中文|Chinese(Traditional)-繁体中文|English(US)-English|"
    L"French(FRA)-Le français|Korean(KOR)-한국어|Japanese(JPN)-日本語|Arabic(UAE)|Russian(RUS)-русский|"
    L"Portuguese(POR)-Português|Thail(THA)-ไทย|spanish(ESP)-Espanol|Vietnamese(VIE)-Tiếng việt nam|"
    L"German(GER)-Deutsche|Farsi(FAR)-فارسی|Turkish(TUR)-Türk dili|Czech(CZ)-Česko|"
    L"Italian(ITAL)-Italiano|Poland(PL)-Polski";

constexpr wchar_t kLanguageFiles[] =
    L"lang_chs.ini|lang_cht.ini|lang_en.ini|lang_fra.ini|lang_kor.ini|lang_jpn.ini|lang_uae.ini|"
    L"lang_rus.ini|lang_por.ini|lang_tha.ini|lang_esp.ini|lang_vie.ini|lang_ger.ini|lang_far.ini|"
    L"lang_tur.ini|lang_cz.ini|lang_ital.ini|lang_pl.ini";

constexpr wchar_t kSection[] = L"SYSPAR";

constexpr Setting<CParaMgr> kSysPar[] = {
    {L"ENTRY", &CParaMgr::ENTRY, L""},
    {L"IOMarkAct", &CParaMgr::IOMarkAct, 1},
    {L"LANGTYPE", &CParaMgr::LANGTYPE, 0},
    {L"LANGLIST", &CParaMgr::LANGLIST, kLanguageList, setting::kNotRead},  // the library's own list
    {L"LANGFILELIST", &CParaMgr::LANGFILELIST, kLanguageFiles},
    {L"LANGFILEPATH", &CParaMgr::LANGFILEPATH, L"\\lang\\lang_chs.ini"},
    {L"UITYPE", &CParaMgr::UITYPE, 1},
    {L"COLOR_R", &CParaMgr::COLOR_R, 240},
    {L"COLOR_G", &CParaMgr::COLOR_G, 240},
    {L"COLOR_B", &CParaMgr::COLOR_B, 240},
    {L"REDLIGHTTEST", &CParaMgr::REDLIGHTTEST, 1},
    {L"RECONNMARK", &CParaMgr::RECONNMARK, 0},
    {L"AUTOASS", &CParaMgr::AUTOASS, 1},
    {L"MAXDEVCOUNT", &CParaMgr::MAXDEVCOUNT, 8},
    {L"MarkDuplicate", &CParaMgr::MarkDuplicate, 0},
    {L"PARNAMES", &CParaMgr::PARNAMES, L"default"},
    {L"TOOLBAR", &CParaMgr::TOOLBAR, L"11111111"},
    {L"EXEATSTART", &CParaMgr::EXEATSTART, L""},
    {L"EXEATEXIT", &CParaMgr::EXEATEXIT, L""},
    {L"OPENNEWWHENLAUNCH", &CParaMgr::OPENNEWWHENLAUNCH, 1},
    {L"EXITWHENMARKFINISHED", &CParaMgr::EXITWHENMARKFINISHED, 0},
    {L"OUTPUTMASK", &CParaMgr::OUTPUTMASK, 3},
    {L"INPUTMASK", &CParaMgr::INPUTMASK, 3},
    {L"SINGLEFILEMODE", &CParaMgr::SINGLEFILEMODE, 0},
    {L"INITCARDONLINE", &CParaMgr::INITCARDONLINE, 1},
    {L"ILOGLEVEL", &CParaMgr::ILOGLEVEL, 2},  // kept for the host: the run log has no levels
    {L"ILOGLEAVEDAY", &CParaMgr::ILOGLEAVEDAY, 4},
};

}  // namespace

void CParaMgr::ReadSysPar(CIniFile* ini) {
    ReadSettings(*ini, kSection, *this, kSysPar);
    if (MAXDEVCOUNT <= 0) MAXDEVCOUNT = 8;
}

void CParaMgr::WriteSysPar(CIniFile* ini) { WriteSettings(*ini, kSection, *this, kSysPar); }
