// CParaMgr: the parameter manager, everything the application reads from its configuration
// files at start-up, held in memory.
//
// [SYSPAR] and [DRAWPAR] of config\ZovAZA.cfg, [CUSTOMPAR] of config\KdrCustom.cfg, the pens of
// [PENPAR] and the device parameter sets of config\QrxPar.cfg named in PARNAMES. The manager
// never opens, saves or closes a file: it reads and writes values of the file objects that its
// caller passes (the mark manager's cache), which reach the disk when that cache is destroyed.
// Only [SYSPAR] and [DRAWPAR] are written back; pens, sets and [CUSTOMPAR] are only read.
//
// Ownership: the manager owns every value, pen and set; a pointer into them stays valid until
// the next LoadConfig or the manager's destruction.
// Threads: the thread that creates and destroys the main frame; no lock.
// Failure: nothing fails and nothing is reported. A missing file, section or key gives the
// built-in default, so a start without any file gives the defaults throughout.
#pragma once

#include <afx.h>

#include <vector>

#include "device/QrxPar.h"
#include "drawing/DrawPar.h"
#include "drawing/PenPar.h"

class CIniFile;

class AFX_EXT_CLASS CParaMgr {
public:
    // Every text empty, every vector empty, every number 0; nothing is read.
    CParaMgr() = default;

    // [SYSPAR], [DRAWPAR], the sets named in PARNAMES from qrxPar, the default pen and both pen
    // vectors, in that order. Always true.
    bool LoadConfig(CIniFile* main, CIniFile* qrxPar);
    // [CUSTOMPAR]. FILEPASSWORD is read in its protected form or in the clear.
    void ReadCustomPar(CIniFile* custom);
    // PARNAMES from the sets (each under the section it was read from, one added at run time under
    // its name), then [SYSPAR] and [DRAWPAR] into the file object. Always true.
    bool SaveConfig(CIniFile* main);

    // The first set whose name equals name without regard to case; else the first set; null when
    // there is none.
    tagQrxPar* FindQrxPar(CString name);
    // Its index; 0 when no set has the name.
    int FindQrxParIdx(CString name);

    void ReadSysPar(CIniFile* ini);
    void WriteSysPar(CIniFile* ini);
    // 256 pens, pen i from the keys with suffix _%03d of i.
    static void ReadPenTable(std::vector<tagPenPar>& pens, CIniFile* ini);
    // PENPAR_COUNT pens (none when it is 0 or less, at most kMaxPenListCount).
    static void ReadPenList(std::vector<tagPenPar>& pens, CIniFile* ini);

    static constexpr int kMaxPenListCount = 10000;

    // [SYSPAR]
    wchar_t ENTRY[64] = {};
    int LANGTYPE = 0;
    CString LANGLIST, LANGFILELIST, LANGFILEPATH;
    int UITYPE = 0, COLOR_R = 0, COLOR_G = 0, COLOR_B = 0, IOMarkAct = 0, REDLIGHTTEST = 0, RECONNMARK = 0,
        AUTOASS = 0, MAXDEVCOUNT = 0, MarkDuplicate = 0, INITCARDONLINE = 0;
    wchar_t TOOLBAR[100] = {};
    CString PARNAMES, EXEATSTART, EXEATEXIT;
    int OPENNEWWHENLAUNCH = 0, EXITWHENMARKFINISHED = 0, OUTPUTMASK = 0, INPUTMASK = 0, SINGLEFILEMODE = 0,
        ILOGLEVEL = 0, ILOGLEAVEDAY = 0;

    tagDrawPar m_DrawPar;

    // [CUSTOMPAR], held for the host. FILEPASSWORD is in the clear here: never log or show it.
    CString FILEPASSWORD;
    int USINGFILEPASSWORD = 0;
    CString COMPANY, PHONE, URL;

    unsigned char cDefaultPen = 0;
    std::vector<tagPenPar> m_vecPenTable;  // exactly 256 pens after loading
    std::vector<tagPenPar> m_vecPenList;   // PENPAR_COUNT pens after loading
    std::vector<tagQrxPar> m_vecQrxPars;   // in the order of PARNAMES
};
