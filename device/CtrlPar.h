// The mark control of one device parameter set: I/O ports and levels, sixteen laser-alarm inputs,
// sixteen stop messages, fly marking, the red-light preview and one extended axis.
//
// Plain records of public fields, held by value. Fields that only the set reader gives a value
// start at zero. The 16-bit and 8-bit fields are unsigned: a value read from a file keeps its
// low 16 or 8 bits.
#pragma once

#include <afx.h>

struct tagLaserAlarm {
    bool LaserAlarmStateUsed = false;
    CString LaserAlarmName = L"报警";
    unsigned short Laser16PortState = 1, Laser21PortState = 1, Laser11PortState = 1, Laser12PortState = 1;
    int LaserOutPort = -1;
    unsigned short LaserOutPortState = 1;
    int LaserAlarmPlan = 0;
};

// A stop message holds at most 99 characters and its terminating zero.
constexpr int kStopMessageLength = 100;

struct tagIoPar {
    unsigned char STOPIOHIGH = 0, STOPIOLOW = 0;
    int STOPIOOUTPORT = 0, LASERPOWERPORT = 0, REDLIGHTOUTPORT = 0, REDLIGHTINPORT = 0, MARKOUTPORT = 0,
        STARTMARKPORT = 0;
    int STARTSIGNALPULSEMODE = 0, HARDWARETRIGGERMODE = 0;
    int DOORINPORT = 0, ROTOUTPORT = 0, ROTINPORT = 0, MKENDOUTPORT = 0;
    int PULSEPERI = 0, PULSEPERI_STOP = 0, MKENDPROT2 = 0, PULSEPERI2 = 0, FILTERTIME = 0,
        INFINITEREDLIGHTOUT = 0;
    int MarkLaserPowerPortLowValid = 0, RedLightOutportLowValid = 0, RedLightInportLowValid = 0,
        DoorInportLowValid = 0, MarkOutPortLowValid = 0, MarkInPortLowValid = 0, ROTOutPortLowValid = 0,
        ROTInPortLowValid = 0;
    int SigWidth = 1;
    tagLaserAlarm LaserAlarm[16];
    int SusINPORT = 0, SusInportLowValid = 0, MKENDOUTPORTLOWVAL = 0, MKENDPROTLOWVAL2 = 0,
        STOPMARKIOOUTPORTVAlID = 0;
    wchar_t STOPIOMSG[16][kStopMessageLength] = {};
};

struct tagFlyPar {
    int ENABLEFLYMARK = 0, FLYMARKRISINGEDGE = 0, FLYCONTINUEMODE = 0;
    float FLYSPEED = 0;
    int FLYRIGHT2LEFT = 0;
    unsigned short FLY_STARTINPORT = 0;
    float FLYINITDISTANCE = 0, FLYMARKDISTANCE = 0;
    int SIMFLYMARK = 0;
    float SIMFLYSPEED = 0, FLYKV = 0;
    int BSOFTAD = 0, FLYSUPMARK = 0;
    float FLYSPLSIZE = 0, OFFSETINTER = 0;
};

struct tagRedPar {
    int OUTLINETYPE = 0, REDCONTMODE = 0, RED_PORTCONT = 0;
    float REDLIGHTSPEED = 0, REDLIGHTOFFSETX = 0, REDLIGHTOFFSETY = 0, REDLIGHTSCALEX = 0, REDLIGHTSCALEY = 0;
    bool LASERCONTAINSREDLIGHT = false;
};

// One extended axis; its stored keys are the field names followed by the axis number.
struct tagAxisPar {
    unsigned short EAX_ENABLE = 0, EAX_ROTAXIS = 0, EAX_SPEEDBUMP = 0, EAX_REVROT = 0, EAX_LIMIT = 0;
    int EAX_DIR = 0;
    unsigned short EAX_PPR = 0;
    float EAX_LPR = 0, EAX_MINCOORD = 0, EAX_MAXCOORD = 0, EAX_MINPPS = 0, EAX_MAXPPS = 0, EAX_RUNPPS = 0,
          EAX_STTPPS = 0, EAX_ACCTIME = 0;
    unsigned short EAX_ZEROTYPE = 0;
    float EAX_ZEROPPS = 0, EAX_TIMEOUT = 0;
    unsigned short EAX_ACCUR2ZERO = 0;
    float EAX_PPDEC = 0;
    unsigned short EAX_MOTORMODE = 0, EAX_ORIGNLEVEL = 0;
    float EAX_DISLOCCOMPENSATE = 0, EAX_GAPCOMPENSATE = 0, EAX_LIGHTOUTDEVIATION = 0,
          EAX_MARKSPEEDDEVIATION = 0, EAX_ROTTIMEDEVIATION = 0, EAX_POINTDISTENCE = 0, EAX_GVSX = 0,
          EAX_GVSY = 0, EAX_GVT = 0;
};

struct tagCtrlPar {
    int SHOWSTARTDLG = 0, ENEXEBATFILE = 0, AUTORESETCOUNT = 0, DISMARKWHENREACHTOTALCOUNT = 0,
        PowerOffSaveFile = 0, DisableContinueOptimizeMode = 0, TOTALPARTNUM = 0, MARKTOTALTIME = 0,
        FILESMARKTRIGGER = 0;
    unsigned short AFTERMODE = 0;
    float AFTERPOSX = 0, AFTERPOSY = 0;
    unsigned short CheckLasmState = 0, usEnablePulse = 0;
    int LeakPro = 0;
    int MARKSTARTDELA = 0, MAXPOWERDELAY = 0, MAXFREQDELAY = 0, MARKFINISHDELAY = 0, IPGSLEEPTIME = 0;
    float ARCTOL = 0;
    int EnableAnalogCurrentFpk = 0, AnalogCurrentFpkTime = 0, STEPMARKMODE = 0, EnableOffLineMark = 0,
        CountOfOffline = 0, BTNOPTIMIZE = 0;
    float STARTLENGTH = 0, ENDLENGTH = 0;
    int INTERRUPTDEGREE = 0;
    float GAPLENGTH = 0, STARTPOWER = 0, ENDPOWER = 0;
    int POWERFOLLOWMODE = 0, SWITCHTRIG = 0, iPortTrig = 0, ADV_AUTOADJUSTMARKPATH = 0,
        ADV_ADJUSTGROUPMARKPATH = 0, MARKSUSPEND = 0, CONTINUEMARKMOVESHAPE = 0;
    int bIsMutiWork = 0, bIsMainWork = 0, bIsDelayMod = 0;  // network stations
    CString WorkName;
    int iServerPort = 0;
    CString ServIPAdress;  // IPv4 address as text
    int iShutterChangeDelay = 0;
    tagIoPar IoPar;
    tagFlyPar FlyPar;
    tagRedPar RedPar;
    tagAxisPar AxisPar;
};
