// The set's own keys: laser source, lens and field, per-line tables, and the correction file.
#include "device/QrxParReader.h"

#include <cwctype>

#include "common/ModuleFolder.h"
#include "common/RunLog.h"
#include "device/LensCorrection.h"
#include "common/IniSetting.h"

namespace {

constexpr Setting<tagQrxPar> kSetHead[] = {
    {L"PARNAME", &tagQrxPar::PARNAME, L"default"},  // not the section's name: a set names itself
    {L"LASERTYPE", &tagQrxPar::LASERTYPE, 2},
    {L"FIBERTYPE", &tagQrxPar::FIBERTYPE, 0},
    {L"LEN_LINELEN", &tagQrxPar::LEN_LINELEN, 2.0f},
    {L"LEN_MAXSPEED", &tagQrxPar::LEN_MAXSPEED, 10000.0f},
    {L"LEN_MINSPEED", &tagQrxPar::LEN_MINSPEED, 1.0f},
    {L"LEN_ENABLECORFILE", &tagQrxPar::LEN_ENABLECORFILE, 0},
};

// Read before the correction file, which derives defaults from the work size.
constexpr Setting<tagLensPar> kLensHead[] = {
    {L"LEN_WORKSIZE", &tagLensPar::LEN_WORKSIZE, 120.0f},
    {L"LEN_XYFLIP", &tagLensPar::LEN_XYFLIP, 0},
    {L"LEN_XINVERT", &tagLensPar::LEN_XINVERT, 0},
    {L"LEN_YINVERT", &tagLensPar::LEN_YINVERT, 0},
};

constexpr Setting<tagLensPar> kLensField[] = {
    {L"LEN_FIELDOFFSETX", &tagLensPar::LEN_FIELDOFFSETX, 0.0f},
    {L"LEN_FIELDOFFSETY", &tagLensPar::LEN_FIELDOFFSETY, 0.0f},
    {L"LEN_ROTATEANGLE", &tagLensPar::LEN_ROTATEANGLE, 0.0f},
    {L"LEN_ROTATEOX", &tagLensPar::LEN_ROTATEOX, 0.0f},
    {L"LEN_ROTATEOY", &tagLensPar::LEN_ROTATEOY, 0.0f},
    {L"LEN_BUCKETX", &tagLensPar::LEN_BUCKETX, 1.0f},
    {L"LEN_BUCKETY", &tagLensPar::LEN_BUCKETY, 1.0f},
    {L"LEN_PRRLX", &tagLensPar::LEN_PRRLX, 1.0f},
    {L"LEN_PRRLY", &tagLensPar::LEN_PRRLY, 1.0f},
    {L"LEN_TRAPEX", &tagLensPar::LEN_TRAPEX, 1.0f},
    {L"LEN_TRAPEY", &tagLensPar::LEN_TRAPEY, 1.0f},
    {L"LEN_SCALEX", &tagLensPar::LEN_SCALEX, 100.0f},
    {L"LEN_SCALEY", &tagLensPar::LEN_SCALEY, 100.0f},
    {L"LEN_GRID", &tagLensPar::LEN_GRID, 0},
    {L"LEN_LINECOUNT", &tagLensPar::LEN_LINECOUNT, 25},
};

// Taken as text, so that these keep the full double precision that the float accessor loses.
constexpr Setting<tagLensPar> kLensFiles[] = {
    {L"LEN_USE_STANDALONG_FILE", &tagLensPar::LEN_USE_STANDALONG_FILE, 0},
    {L"LEN_STANDALONG_FILE", &tagLensPar::LEN_STANDALONG_FILE, L""},
    {L"LEN_BUCKETX_FROMFILE", &tagLensPar::LEN_BUCKETX_FROMFILE, L"1.0"},
    {L"LEN_BUCKETY_FROMFILE", &tagLensPar::LEN_BUCKETY_FROMFILE, L"1.0"},
    {L"LEN_PRRLX_FROMFILE", &tagLensPar::LEN_PRRLX_FROMFILE, L"1.0"},
    {L"LEN_PRRLY_FROMFILE", &tagLensPar::LEN_PRRLY_FROMFILE, L"1.0"},
    {L"LEN_TRAPEX_FROMFILE", &tagLensPar::LEN_TRAPEX_FROMFILE, L"1.0"},
    {L"LEN_TRAPEY_FROMFILE", &tagLensPar::LEN_TRAPEY_FROMFILE, L"1.0"},
    {L"LEN_SCALEX_FROMFILE", &tagLensPar::LEN_SCALEX_FROMFILE, L"100.0"},
    {L"LEN_SCALEY_FROMFILE", &tagLensPar::LEN_SCALEY_FROMFILE, L"100.0"},
};

constexpr Setting<tagQrxPar> kSource[] = {
    {L"OPC_ENPWMOUT", &tagQrxPar::OPC_ENPWMOUT, 1},
    {L"OPC_MAXPWMFREQ", &tagQrxPar::OPC_MAXPWMFREQ, 200000.0f},
    {L"OPC_MINPWMFREQ", &tagQrxPar::OPC_MINPWMFREQ, 20000.0f},
    {L"OPC_MAXPWMFREQ_MOPA", &tagQrxPar::OPC_MAXPWMFREQ_MOPA, 2000000.0f},
    {L"OPC_MINPWMFREQ_MOPA", &tagQrxPar::OPC_MINPWMFREQ_MOPA, 1000.0f},
    {L"OPC_ENPWMTICK", &tagQrxPar::OPC_ENPWMTICK, 1},
    {L"OPC_PWMTICKPERIOD", &tagQrxPar::OPC_PWMTICKPERIOD, 5000},
    {L"OPC_PWMTICKPULSEWIDTH", &tagQrxPar::OPC_PWMTICKPULSEWIDTH, 1},
    {L"OPC_ENCO2FPK", &tagQrxPar::OPC_ENCO2FPK, 0},
    {L"OPC_CO2FPKSTARTPOWER", &tagQrxPar::OPC_CO2FPKSTARTPOWER, 100.0f},
    {L"OPC_CO2FPKINCPOWER", &tagQrxPar::OPC_CO2FPKINCPOWER, 1.0f},
    {L"OPC_EnableCo2QuickPulseMode", &tagQrxPar::OPC_EnableCo2QuickPulseMode, 0},
    {L"OPC_ENABLEDIGITALQSWITCH", &tagQrxPar::OPC_ENABLEDIGITALQSWITCH, 0},
    {L"OPC_ENABLECLOSEQSWTICH", &tagQrxPar::OPC_ENABLECLOSEQSWTICH, 0},
    {L"OPC_PULSEWIDTHREVERSE", &tagQrxPar::OPC_PULSEWIDTHREVERSE, 0},
    {L"OPC_FPK", &tagQrxPar::OPC_FPK, 40},
    {L"OPC_FPKTIME", &tagQrxPar::OPC_FPKTIME, 20.0f},
    {L"VIOLET_REDLIGHT_MODE2", &tagQrxPar::VIOLET_REDLIGHT_MODE2, 0},
    {L"OPC_SPIWAVE", &tagQrxPar::OPC_SPIWAVE, 0},
    {L"OPC_SPICONTINUES", &tagQrxPar::OPC_SPICONTINUES, 0},
    {L"OPC_SPISIMMERCUR", &tagQrxPar::OPC_SPISIMMERCUR, 1.0f},
    {L"OPC_SPIFPK", &tagQrxPar::OPC_SPIFPK, 1},
    {L"OPC_ENPOWERANALOGOUT", &tagQrxPar::OPC_ENPOWERANALOGOUT, 0},
    {L"OPC_ENFREQANALOGOU", &tagQrxPar::OPC_ENFREQANALOGOU, 0},
    {L"OPC_ENABLEANALOGFPK", &tagQrxPar::OPC_ENABLEANALOGFPK, 0},
    {L"OPC_FPKDIRLOWTOHIGH", &tagQrxPar::OPC_FPKDIRLOWTOHIGH, 0},
    {L"OPC_ANALOGFPKMAXV", &tagQrxPar::OPC_ANALOGFPKMAXV, 5.0f},
    {L"OPC_ANALOGFPKMINV", &tagQrxPar::OPC_ANALOGFPKMINV, 0.0f},
    {L"OPC_ANALOGFPKTIME", &tagQrxPar::OPC_ANALOGFPKTIME, 100},
    {L"OPC_ANALOGFPKTIME2", &tagQrxPar::OPC_ANALOGFPKTIME2, 1000},
    {L"OPC_MoDelay", &tagQrxPar::OPC_MoDelay, 8},
};

constexpr Setting<tagQrxPar> kPulse[] = {
    {L"OPC_PWM_LEVEL", &tagQrxPar::OPC_PWM_LEVEL, 0.0f},
    {L"OPC_MINQPW", &tagQrxPar::OPC_MINQPW, 0.0f},
    {L"OPC_MAXQPW", &tagQrxPar::OPC_MAXQPW, 200.0f},
    {L"OPC_EN_DAOUTACC", &tagQrxPar::OPC_EN_DAOUTACC, 0},
    {L"OPC_EN_PWMOUTACC", &tagQrxPar::OPC_EN_PWMOUTACC, 0},
};

constexpr float kMapDefaults[kMapPoints] = {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 97};

// A drive letter and a colon, or two backslashes, make a full path; anything else lies under the
// executable's folder.
CString CorrectionPath(const CString& name, const CString& folder) {
    const bool drive = name.GetLength() >= 2 && std::iswalpha(name[0]) && name[1] == L':';
    const bool share = name.Left(2) == L"\\\\";
    return drive || share ? name : folder + name;
}

void ReadCorrectionFile(const CString& path, tagLensPar& lens) {
    CIniFile file;
    file.SetPath(path, 1);
    file.Load();  // no AutoSave recovery: a correction file has no copy
    ReadLensCorrection(file, lens);
    file.m_bLoaded = 0;  // so that destroying it writes nothing: the file is only read
}

// The set's per-line tables, in millionths of a tenth: each value is divided by 1e7.
void ReadLineTables(CIniFile& ini, const CString& section, tagLensPar& lens) {
    lens.LEN_LINECOUNT = (std::min)(lens.LEN_LINECOUNT, kMaxLineCount);
    std::vector<double>* tables[] = {&lens.LEN_XT, &lens.LEN_XA, &lens.LEN_YT,
                                     &lens.LEN_YA, &lens.LEN_XR, &lens.LEN_YR};
    const wchar_t* stems[] = {L"LEN_XT", L"LEN_XA", L"LEN_YT", L"LEN_YA", L"LEN_XR", L"LEN_YR"};
    for (auto* table : tables) table->clear();
    const double width = lens.LEN_WORKSIZE;
    const int lines = lens.LEN_LINECOUNT;
    // A single line lies at the left edge of the field.
    const double step = lines > 1 ? width / (lines - 1) : 0;
    for (int i = 0; i < lines; ++i) {
        const float across = static_cast<float>(i * step - width / 2);
        for (int t = 0; t < 6; ++t) {
            const float fallback = t < 4 ? across : 1.0f;
            tables[t]->push_back(ini.GetFloat(section, IndexedKey(stems[t], i), fallback) / 1e7);
        }
    }
}

void ReadMaps(CIniFile& ini, const CString& section, tagQrxPar& par) {
    for (int i = 0; i < kMapPoints; ++i) {
        par.OPC_POWERMAP[i] = ini.GetFloat(section, IndexedKey(L"OPC_POWERMAP", i), kMapDefaults[i]);
        par.OPC_POWERANALOGMAP[i] =
            ini.GetFloat(section, IndexedKey(L"OPC_POWERANALOGMAP", i), kMapDefaults[i]);
        par.OPC_FREQANALOGMAP[i] =
            ini.GetFloat(section, IndexedKey(L"OPC_FREQANALOGMAP", i), kMapDefaults[i]);
        par.OPC_CURRENTMAP[i] = ini.GetFloat(section, IndexedKey(L"OPC_CURRENTMAP", i), kMapDefaults[i]);
    }
}

void ReadRamps(CIniFile& ini, const CString& section, tagQrxPar& par) {
    for (int i = 0; i < kMapPoints; ++i) {
        const float fallback = 10.0f * static_cast<float>(i);
        par.OPC_RAMPACCMAP[i] = ini.GetFloat(section, IndexedKey(L"OPC_RAMPACCMAP", i), fallback);
        par.OPC_RAMPDECMAP[i] = ini.GetFloat(section, IndexedKey(L"OPC_RAMPDECMAP", i), fallback);
    }
}

}  // namespace

void ReadQrxPar(CIniFile& ini, const CString& section, tagQrxPar& par) {
    tagLensPar& lens = par.LensPar;
    ReadSettings(ini, section, par, kSetHead);
    ReadSettings(ini, section, lens, kLensHead);

    lens.caltype = 1;
    const CString folder = CString(ExecutableFolder()) + L"\\";
    par.COR_FILENAME = ini.GetString(section, L"COR_FILENAME", folder + L"dax.cor");
    if (par.LEN_ENABLECORFILE != 0) ReadCorrectionFile(CorrectionPath(par.COR_FILENAME, folder), lens);

    ReadSettings(ini, section, lens, kLensField);
    ReadLineTables(ini, section, lens);
    ReadSettings(ini, section, lens, kLensFiles);
    CRunLog::GetInstance()->WriteLog(L"corfile=%s", par.COR_FILENAME.GetString());

    ReadSettings(ini, section, par, kSource);
    ReadMaps(ini, section, par);
    ReadSettings(ini, section, par, kPulse);
    ReadRamps(ini, section, par);
    ReadCtrlPar(ini, section, par.CtrlPar);
}
