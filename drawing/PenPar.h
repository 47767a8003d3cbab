// tagPenPar: one pen, the laser parameters with which a path is marked.
//
// A plain value. The name is held twice: csName is the working copy that the editor uses and
// wstrName the stored one; whoever stores or reads a pen keeps the two in step (CDocParam
// refreshes wstrName from csName before it registers it). Copying takes every field;
// construction takes wstrName from the source's wstrName, assignment (copy or move) from its
// csName.
// Nothing here fails or locks: a pen belongs to whoever holds it.
#pragma once

#include <afx.h>

#include <string>

struct AFX_EXT_CLASS tagPenPar {
    tagPenPar() = default;
    tagPenPar(const tagPenPar&) = default;
    tagPenPar(tagPenPar&&) = default;
    tagPenPar& operator=(const tagPenPar& other);
    tagPenPar& operator=(tagPenPar&& other);

    int iSwitchOn = 1;
    CString csName = L"Default";
    std::wstring wstrName = L"Default";
    unsigned int nMachineCount = 1;
    unsigned int nRunSpeed = 1000;
    unsigned int nLaserPower = 60;
    int nEffectWaitTime = 20;
    float fCurrent = 1.0f;
    float fLaserFreq = 30.0f;
    float fLaserZkb = 25.0f;
    int nMopaPulse = 10;
    int iOpenDelay = 100;
    int iShutDelay = 100;
    int iEndDelay = 300;
    int iCornerDelay = 100;
    int iStepDelay = 100;
    float fStepLen = 0.02f;
    bool bChangeOfCornerDelay = false;
    int nVoltADOutput = 0;
    // Not stored with a drawing.
    int nDAAdvance = 0;
    float fOverlapLen = 0;
    float fAccLen = 0;
    float fDecLen = 0;
    float fDAPowerStart = 0;
    float fDAPowerEnd = 0;
    float fPWMDutyStart = 0;
    float fPWMDutyEnd = 0;
    // Stored again from here on. The rest are the device module's to interpret.
    unsigned long cPenColor = 0;  // a COLORREF: what the editor draws the pen's shapes with
    unsigned int JUMPSPEED = 4000;
    unsigned int JUMPPOSITONDELAY = 500;
    unsigned int JUMPDISTANCEDELAY = 100;
    unsigned int ENDCOMP = 100;
    unsigned int ACCDISTANCE = 0;
    float POINTTIME = 0.1f;
    int PULSEPOINTMODE = 0;
    unsigned int PULSEPERPOINT = 10;
    int WOBBLE = 0;
    float WOBBLEDIAMETER = 1.0f;
    float WOBBLEDISTANCE = 0.5f;
    int ENDADDPOINT = 0;
    unsigned int ADDCOUNT = 1;
    float ADDPOINTDISTANCE = 0.01f;
    float ADDPOINTTIME = 1.0f;
    unsigned int ADDPOINTCYCLES = 1;
    unsigned int OPENLIGHTBEHIND = 0;
    unsigned int JUMPMINDELAY = 100;
    unsigned int JUMPMAXDELAY = 5000;
    unsigned int JUMPMAXDISTANCE = 100;
};
