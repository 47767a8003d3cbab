// tagQrxPar: one named device parameter set, everything that the marking-device module needs,
// beside the pens, to drive one laser source and one scan head.
//
// Ownership: a set owns all its texts, tables and grids by value; copies share nothing.
// Lifetime: the parameter manager fills each set once at start-up (ReadQrxPar) and the library
// treats it as read-only afterwards; nothing writes a set back to config\QrxPar.cfg.
// Threads: none inside; sets are read and handed out on the thread that created the main frame.
// Fields that only the reader gives a value start at zero.
#pragma once

#include <afx.h>

#include "device/CtrlPar.h"
#include "device/LensPar.h"

// Eleven-point maps of power, analog outputs and ramps, indexed 0 to 10.
constexpr int kMapPoints = 11;

struct tagQrxPar {
    CString PARNAME;  // looked up without regard to case; need not match the section it came from
    unsigned short LASERTYPE = 0, FIBERTYPE = 0;
    unsigned char OPC_PWM_LEVEL = 0;
    unsigned short OPC_ENPWMOUT = 0;
    float OPC_MAXPWMFREQ = 0, OPC_MINPWMFREQ = 0;
    float OPC_MINQPW = 0, OPC_MAXQPW = 0;
    float OPC_MAXPWMFREQ_MOPA = 0, OPC_MINPWMFREQ_MOPA = 0;
    unsigned short OPC_ENPWMTICK = 0, OPC_PWMTICKPERIOD = 0, OPC_PWMTICKPULSEWIDTH = 0, OPC_MoDelay = 0;
    unsigned short OPC_ENCO2FPK = 0;
    float OPC_CO2FPKSTARTPOWER = 0, OPC_CO2FPKINCPOWER = 0;
    unsigned short OPC_EnableCo2QuickPulseMode = 0;
    unsigned short OPC_ENABLEDIGITALQSWITCH = 0, OPC_ENABLECLOSEQSWTICH = 0, OPC_PULSEWIDTHREVERSE = 0,
                   OPC_FPK = 0, OPC_FPKTIME = 0, VIOLET_REDLIGHT_MODE2 = 0, OPC_SPIWAVE = 0,
                   OPC_SPICONTINUES = 0;
    float OPC_SPISIMMERCUR = 0;
    unsigned short OPC_SPIFPK = 0, OPC_ENPOWERANALOGOUT = 0, OPC_ENFREQANALOGOU = 0, OPC_ENABLEANALOGFPK = 0,
                   OPC_FPKDIRLOWTOHIGH = 0;
    float OPC_ANALOGFPKMAXV = 0, OPC_ANALOGFPKMINV = 0;
    unsigned short OPC_ANALOGFPKTIME = 0, OPC_ANALOGFPKTIME2 = 0;
    float OPC_POWERMAP[kMapPoints] = {}, OPC_POWERANALOGMAP[kMapPoints] = {},
          OPC_FREQANALOGMAP[kMapPoints] = {}, OPC_CURRENTMAP[kMapPoints] = {};
    unsigned short OPC_EN_DAOUTACC = 0, OPC_EN_PWMOUTACC = 0;
    float OPC_RAMPACCMAP[kMapPoints] = {}, OPC_RAMPDECMAP[kMapPoints] = {};
    double LEN_LINELEN = 2;
    float LEN_MAXSPEED = 0, LEN_MINSPEED = 0;
    int LEN_ENABLECORFILE = 0;  // not 0: the lens correction file COR_FILENAME is read
    CString COR_FILENAME;
    tagLensPar LensPar;
    tagCtrlPar CtrlPar;
    // The section the set was read from; empty for a set that the host made. PARNAMES lists the
    // set under that section again, renamed or not, so that its stored settings outlive a restart.
    CString csLoadedSection;
};
