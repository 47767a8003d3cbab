// The mark-control keys of a set: ports and levels, timing, fly marking, red light, the axis and
// the stop messages.
#include "device/QrxParReader.h"
#include "common/IniSetting.h"

namespace {

constexpr Setting<tagCtrlPar> kAfterMark[] = {
    {L"AFTERMODE", &tagCtrlPar::AFTERMODE, 1},    {L"AFTERPOSX", &tagCtrlPar::AFTERPOSX, 0.0f},
    {L"AFTERPOSY", &tagCtrlPar::AFTERPOSY, 0.0f}, {L"CheckLasmState", &tagCtrlPar::CheckLasmState, 0},
    {L"LeakPro", &tagCtrlPar::LeakPro, 0},        {L"usEnablePulse", &tagCtrlPar::usEnablePulse, 0},
};

// -1 is a port that is not connected.
constexpr Setting<tagIoPar> kPorts[] = {
    {L"STOPIOHIGH", &tagIoPar::STOPIOHIGH, 0},
    {L"STOPIOLOW", &tagIoPar::STOPIOLOW, 0},
    {L"STOPIOOUTPORT", &tagIoPar::STOPIOOUTPORT, -1},
    {L"LASERPOWERPORT", &tagIoPar::LASERPOWERPORT, -1},
    {L"REDLIGHTOUTPORT", &tagIoPar::REDLIGHTOUTPORT, -1},
    {L"INFINITEREDLIGHTOUT", &tagIoPar::INFINITEREDLIGHTOUT, 0},
    {L"REDLIGHTINPORT", &tagIoPar::REDLIGHTINPORT, -1},
    {L"MARKOUTPORT", &tagIoPar::MARKOUTPORT, -1},
    {L"STARTMARKPORT", &tagIoPar::STARTMARKPORT, -1},
    {L"STARTSIGNALPULSEMODE", &tagIoPar::STARTSIGNALPULSEMODE, 1},
    {L"HARDWARETRIGGERMODE", &tagIoPar::HARDWARETRIGGERMODE, 0},
    {L"DOORINPORT", &tagIoPar::DOORINPORT, -1},
    {L"MKENDOUTPORT", &tagIoPar::MKENDOUTPORT, -1},
    {L"MKENDOUTPORTLOWVAL", &tagIoPar::MKENDOUTPORTLOWVAL, 0},
    {L"PULSEPERI", &tagIoPar::PULSEPERI, 1},
    {L"MKENDPROT2", &tagIoPar::MKENDPROT2, -1},
    {L"PULSEPERI_STOP", &tagIoPar::PULSEPERI_STOP, 1},
    {L"MKENDPROTLOWVAL2", &tagIoPar::MKENDPROTLOWVAL2, 0},
    {L"STOPMARKIOOUTPORTVAlID", &tagIoPar::STOPMARKIOOUTPORTVAlID, 0},
    {L"PULSEPERI2", &tagIoPar::PULSEPERI2, 1},
    {L"FILTERTIME", &tagIoPar::FILTERTIME, 50},
    {L"ROTINPORT", &tagIoPar::ROTINPORT, -1},
    {L"ROTOUTPORT", &tagIoPar::ROTOUTPORT, -1},
    {L"MarkLaserPowerPortLowValid", &tagIoPar::MarkLaserPowerPortLowValid, 0},
    {L"RedLightOutportLowValid", &tagIoPar::RedLightOutportLowValid, 0},
    {L"RedLightInportLowValid", &tagIoPar::RedLightInportLowValid, 0},
    {L"DoorInportLowValid", &tagIoPar::DoorInportLowValid, 0},
    {L"MarkInPortLowValid", &tagIoPar::MarkInPortLowValid, 1},
    {L"MarkOutPortLowValid", &tagIoPar::MarkOutPortLowValid, 0},
    {L"ROTInPortLowValid", &tagIoPar::ROTInPortLowValid, 0},
    {L"ROTOutPortLowValid", &tagIoPar::ROTOutPortLowValid, 0},
    {L"SusINPORT", &tagIoPar::SusINPORT, -1},
    {L"SusInportLowValid", &tagIoPar::SusInportLowValid, 0},
    {L"SigWidth", &tagIoPar::SigWidth, 1},
};

constexpr Setting<tagCtrlPar> kMarking[] = {
    {L"MARKSTARTDELA", &tagCtrlPar::MARKSTARTDELA, 0},
    {L"MAXPOWERDELAY", &tagCtrlPar::MAXPOWERDELAY, 0},
    {L"MAXFREQDELAY", &tagCtrlPar::MAXFREQDELAY, 0},
    {L"MARKFINISHDELAY", &tagCtrlPar::MARKFINISHDELAY, 0},
    {L"IPGSLEEPTIME", &tagCtrlPar::IPGSLEEPTIME, 600},
    {L"ARCTOL", &tagCtrlPar::ARCTOL, 0.01f},
    {L"MARKSUSPEND", &tagCtrlPar::MARKSUSPEND, 0},
    {L"CONTINUEMARKMOVESHAPE", &tagCtrlPar::CONTINUEMARKMOVESHAPE, 0},
    {L"SHOWSTARTDLG", &tagCtrlPar::SHOWSTARTDLG, 0},
    {L"ENEXEBATFILE", &tagCtrlPar::ENEXEBATFILE, 0},
    {L"AUTORESETCOUNT", &tagCtrlPar::AUTORESETCOUNT, 0},
    {L"DISMARKWHENREACHTOTALCOUNT", &tagCtrlPar::DISMARKWHENREACHTOTALCOUNT, 0},
    {L"PowerOffSaveFile", &tagCtrlPar::PowerOffSaveFile, 0},
    {L"DisableContinueOptimizeMode", &tagCtrlPar::DisableContinueOptimizeMode, 0},
    {L"TOTALPARTNUM", &tagCtrlPar::TOTALPARTNUM, 0},
    {L"MARKTOTALTIME", &tagCtrlPar::MARKTOTALTIME, 0},
    {L"EnableAnalogCurrentFpk", &tagCtrlPar::EnableAnalogCurrentFpk, 0},
    {L"AnalogCurrentFpkTime", &tagCtrlPar::AnalogCurrentFpkTime, 100},
    {L"STEPMARKMODE", &tagCtrlPar::STEPMARKMODE, 0},
    {L"EnableOffLineMark", &tagCtrlPar::EnableOffLineMark, 0},
    {L"CountOfOffline", &tagCtrlPar::CountOfOffline, 2},
    {L"BTNOPTIMIZE", &tagCtrlPar::BTNOPTIMIZE, 0},
    {L"STARTLENGTH", &tagCtrlPar::STARTLENGTH, 0.5f},
    {L"ENDLENGTH", &tagCtrlPar::ENDLENGTH, 0.5f},
    {L"INTERRUPTDEGREE", &tagCtrlPar::INTERRUPTDEGREE, 0},
    {L"GAPLENGTH", &tagCtrlPar::GAPLENGTH, 0.0f},
    {L"STARTPOWER", &tagCtrlPar::STARTPOWER, 0.1f},
    {L"ENDPOWER", &tagCtrlPar::ENDPOWER, 100.0f},
    {L"POWERFOLLOWMODE", &tagCtrlPar::POWERFOLLOWMODE, -1},
    {L"SWITCHTRIG", &tagCtrlPar::SWITCHTRIG, 1},
    {L"iPortTrig", &tagCtrlPar::iPortTrig, 1},
    {L"FILESMARKTRIGGER", &tagCtrlPar::FILESMARKTRIGGER, 0},
    {L"ADV_AUTOADJUSTMARKPATH", &tagCtrlPar::ADV_AUTOADJUSTMARKPATH, 0},
    {L"ADV_ADJUSTGROUPMARKPATH", &tagCtrlPar::ADV_ADJUSTGROUPMARKPATH, 0},
    {L"bIsMutiWork", &tagCtrlPar::bIsMutiWork, 0},
    {L"bIsMainWork", &tagCtrlPar::bIsMainWork, 0},
    {L"bIsDelayMod", &tagCtrlPar::bIsDelayMod, 0},
    {L"WorkName", &tagCtrlPar::WorkName, L""},
    {L"iServerPort", &tagCtrlPar::iServerPort, 5555},
    {L"ServIPAdress", &tagCtrlPar::ServIPAdress, L"127.0.0.1"},
    {L"iShutterChangeDelay", &tagCtrlPar::iShutterChangeDelay, 500},
};

constexpr Setting<tagFlyPar> kFly[] = {
    {L"ENABLEFLYMARK", &tagFlyPar::ENABLEFLYMARK, 0},
    {L"FLYMARKRISINGEDGE", &tagFlyPar::FLYMARKRISINGEDGE, 1},
    {L"FLYCONTINUEMODE", &tagFlyPar::FLYCONTINUEMODE, 0},
    {L"FLYSPEED", &tagFlyPar::FLYSPEED, 25.0f},
    {L"FLYRIGHT2LEFT", &tagFlyPar::FLYRIGHT2LEFT, 0},
    {L"FLY_STARTINPORT", &tagFlyPar::FLY_STARTINPORT, 8},
    {L"FLYINITDISTANCE", &tagFlyPar::FLYINITDISTANCE, 3.0f},
    {L"FLYMARKDISTANCE", &tagFlyPar::FLYMARKDISTANCE, 10.0f},
    {L"SIMFLYMARK", &tagFlyPar::SIMFLYMARK, 0},
    {L"SIMFLYSPEED", &tagFlyPar::SIMFLYSPEED, 0.0f},
    {L"FLYKV", &tagFlyPar::FLYKV, 0.0f},
    {L"BSOFTAD", &tagFlyPar::BSOFTAD, 0},
    {L"FLYSUPMARK", &tagFlyPar::FLYSUPMARK, 0},
    {L"FLYSPLSIZE", &tagFlyPar::FLYSPLSIZE, 5.0f},
    {L"OFFSETINTER", &tagFlyPar::OFFSETINTER, 0.0f},
};

constexpr Setting<tagRedPar> kRedLight[] = {
    {L"OUTLINETYPE", &tagRedPar::OUTLINETYPE, 3},
    {L"REDCONTMODE", &tagRedPar::REDCONTMODE, 0},
    {L"RED_PORTCONT", &tagRedPar::RED_PORTCONT, 0},
    {L"REDLIGHTSPEED", &tagRedPar::REDLIGHTSPEED, 3000.0f},
    {L"REDLIGHTOFFSETX", &tagRedPar::REDLIGHTOFFSETX, 0.0f},
    {L"REDLIGHTOFFSETY", &tagRedPar::REDLIGHTOFFSETY, 0.0f},
    {L"REDLIGHTSCALEX", &tagRedPar::REDLIGHTSCALEX, 1.0f},
    {L"REDLIGHTSCALEY", &tagRedPar::REDLIGHTSCALEY, 1.0f},
    {L"LASERCONTAINSREDLIGHT", &tagRedPar::LASERCONTAINSREDLIGHT, 0},
};

// Stems: each key is read with the axis number appended.
constexpr Setting<tagAxisPar> kAxis[] = {
    {L"EAX_ENABLE", &tagAxisPar::EAX_ENABLE, 0},
    {L"EAX_ROTAXIS", &tagAxisPar::EAX_ROTAXIS, 1},
    {L"EAX_SPEEDBUMP", &tagAxisPar::EAX_SPEEDBUMP, 0},
    {L"EAX_REVROT", &tagAxisPar::EAX_REVROT, 0},
    {L"EAX_LIMIT", &tagAxisPar::EAX_LIMIT, 0},
    {L"EAX_DIR", &tagAxisPar::EAX_DIR, 0},
    {L"EAX_PPR", &tagAxisPar::EAX_PPR, 12800.0f},
    {L"EAX_LPR", &tagAxisPar::EAX_LPR, 5.0f},
    {L"EAX_MINCOORD", &tagAxisPar::EAX_MINCOORD, -1000.0f},
    {L"EAX_MAXCOORD", &tagAxisPar::EAX_MAXCOORD, 1000.0f},
    {L"EAX_MINPPS", &tagAxisPar::EAX_MINPPS, 100.0f},
    {L"EAX_MAXPPS", &tagAxisPar::EAX_MAXPPS, 6400.0f},
    {L"EAX_ACCTIME", &tagAxisPar::EAX_ACCTIME, 255.0f},
    {L"EAX_RUNPPS", &tagAxisPar::EAX_RUNPPS, 3200.0f},
    {L"EAX_ZEROTYPE", &tagAxisPar::EAX_ZEROTYPE, 2},
    {L"EAX_ZEROPPS", &tagAxisPar::EAX_ZEROPPS, 5000.0f},
    {L"EAX_TIMEOUT", &tagAxisPar::EAX_TIMEOUT, 100},  // read as an int into its float field
    {L"EAX_ACCUR2ZERO", &tagAxisPar::EAX_ACCUR2ZERO, 0},
    {L"EAX_PPDEC", &tagAxisPar::EAX_PPDEC, 1.0f},
    {L"EAX_STTPPS", &tagAxisPar::EAX_STTPPS, 100.0f},
    {L"EAX_LIGHTOUTDEVIATION", &tagAxisPar::EAX_LIGHTOUTDEVIATION, 0.0f},
    {L"EAX_MARKSPEEDDEVIATION", &tagAxisPar::EAX_MARKSPEEDDEVIATION, 0.0f},
    {L"EAX_ROTTIMEDEVIATION", &tagAxisPar::EAX_ROTTIMEDEVIATION, 0.0f},
    {L"EAX_POINTDISTENCE", &tagAxisPar::EAX_POINTDISTENCE, 0.01f},
    {L"EAX_MOTORMODE", &tagAxisPar::EAX_MOTORMODE, 0},
    {L"EAX_ORIGNLEVEL", &tagAxisPar::EAX_ORIGNLEVEL, 0},
    {L"EAX_DISLOCCOMPENSATE", &tagAxisPar::EAX_DISLOCCOMPENSATE, 0.0f},
    {L"EAX_GAPCOMPENSATE", &tagAxisPar::EAX_GAPCOMPENSATE, 0.0f},
    {L"EAX_GVSX", &tagAxisPar::EAX_GVSX, 0.2f},
    {L"EAX_GVSY", &tagAxisPar::EAX_GVSY, 0.2f},
    {L"EAX_GVT", &tagAxisPar::EAX_GVT, 0.2f},
};

// A longer message is cut to what its field holds, and the field stays terminated.
void ReadStopMessages(CIniFile& ini, const CString& section, tagIoPar& par) {
    for (int i = 0; i < 16; ++i)
        setting::Store(par.STOPIOMSG[i], ini.GetString(section, IndexedKey(L"STOPIOMSG", i), L""));
}

}  // namespace

void ReadFlyPar(CIniFile& ini, const CString& section, tagFlyPar& par) {
    ReadSettings(ini, section, par, kFly);
}

void ReadRedPar(CIniFile& ini, const CString& section, tagRedPar& par) {
    ReadSettings(ini, section, par, kRedLight);
}

void ReadAxisPar(CIniFile& ini, const CString& section, int axis, tagAxisPar& par) {
    CString number;
    number.Format(L"%d", axis);
    ReadSettings(ini, section, par, kAxis, number);
}

void ReadCtrlPar(CIniFile& ini, const CString& section, tagCtrlPar& par) {
    ReadSettings(ini, section, par, kAfterMark);
    ReadSettings(ini, section, par.IoPar, kPorts);
    ReadLaserAlarmPars(ini, section, par.IoPar);
    ReadSettings(ini, section, par, kMarking);
    ReadFlyPar(ini, section, par.FlyPar);
    ReadRedPar(ini, section, par.RedPar);
    ReadAxisPar(ini, section, 0, par.AxisPar);
    ReadStopMessages(ini, section, par.IoPar);
}
