// The class-wide picture defaults: section "PICTRUE" of config\ZovAZA.cfg, read once when the
// library loads and written back by the setters at once.
#include "common/IniSetting.h"
#include "drawing/MainWindow.h"
#include "drawing/PicturePar.h"

namespace {

constexpr wchar_t kConfigFile[] = L"config\\ZovAZA.cfg";
constexpr wchar_t kSection[] = L"PICTRUE";

using P = PICTURE_PAR;
constexpr Setting<P> kDefaults[] = {
    {L"NetDot", &P::m_bNetDot, 0},
    {L"Gray", &P::m_bGray, 0},
    {L"Invert", &P::m_bInvert, 0},
    {L"Contrast", &P::m_fContrast, 0.0f},
    {L"Brightness", &P::m_fBrightness, 0.0f},
    {L"DpiFixed", &P::m_bDpiFixed, 0},
    {L"Threshold", &P::m_cThreshold, 128},  // the low 8 bits of what the file holds
    {L"DualDreation", &P::m_bDualDirection, 1},
    {L"DotTime", &P::m_fDotTime, 0.2f},
    {L"AdjustPower", &P::m_bAdjustPower, 1},
};
// Written with the others by SetDefaultPicturePar, never read back.
constexpr Setting<P> kWrittenOnly[] = {
    {L"DpiX", &P::m_nDpiX, 96},
    {L"DpiY", &P::m_nDpiY, 96},
};

// The file at once, and the main frame's copy of it while there is one: that copy is written
// over the file at shut-down.
template <class Write>
void WriteToConfig(Write write) {
    {
        CIniFile ini;  // written back when it goes
        OpenLibraryConfig(ini, kConfigFile);
        write(ini);
    }
    if (CIniFile* cached = MainWindowConfigFile()) write(*cached);
}

// A changed default is written under its own key at once; an unchanged one writes nothing.
template <class T, class Value>
void SetDefault(T P::*field, Value value, P& defaults) {
    if (defaults.*field == static_cast<T>(value)) return;
    defaults.*field = static_cast<T>(value);
    const Setting<P>& row = *RowOf(kDefaults, field);
    WriteToConfig([&](CIniFile& ini) { WriteSetting(ini, kSection, row.key, defaults, row); });
}

}  // namespace

// Constant-initialised, so it is false before any constructor runs at load.
bool PICTURE_PAR::m_bInitedStatic = false;
// The first PICTURE_PAR of the process: its constructor reads the file.
PICTURE_PAR PICTURE_PAR::m_pDefaultPar;

void PICTURE_PAR::ReadDefaults(PICTURE_PAR& into) {
    CIniFile ini;
    OpenLibraryConfig(ini, kConfigFile);
    ReadSettings(ini, kSection, into, kDefaults);
}

void PICTURE_PAR::SetDefaultBrightness(double v) { SetDefault(&P::m_fBrightness, v, m_pDefaultPar); }
void PICTURE_PAR::SetDefaultContrast(double v) { SetDefault(&P::m_fContrast, v, m_pDefaultPar); }
void PICTURE_PAR::SetDefaultInvert(bool v) { SetDefault(&P::m_bInvert, v ? 1 : 0, m_pDefaultPar); }
void PICTURE_PAR::SetDefaultGray(bool v) { SetDefault(&P::m_bGray, v ? 1 : 0, m_pDefaultPar); }
void PICTURE_PAR::SetDefaultNetDot(bool v) { SetDefault(&P::m_bNetDot, v ? 1 : 0, m_pDefaultPar); }

void PICTURE_PAR::SetDefaultPicturePar(const PICTURE_PAR& par) {
    m_pDefaultPar.Copy(par);
    WriteToConfig([](CIniFile& ini) {
        WriteSettings(ini, kSection, m_pDefaultPar, kDefaults);
        WriteSettings(ini, kSection, m_pDefaultPar, kWrittenOnly);
    });
}

void PICTURE_PAR::SetDefaultPicturePar(const PICTURE_PAR* par) {
    if (par) SetDefaultPicturePar(*par);
}
