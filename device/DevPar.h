// The records of the marking-device interface. The device module outside the library gives
// their fields a meaning; the library only constructs, copies and destroys them.
//
// Plain values: copies share nothing. No lock: a record belongs to whoever holds it.
#pragma once

#include <afx.h>

#include <vector>

#include "drawing/PenPar.h"

// The fixed part of a device description, copied member by member.
struct tagDevInfo {
    unsigned char cState = 255;
    unsigned short wSerial[20] = {};
    unsigned char cType = 0;
    unsigned short wVersion = 0;
    unsigned char cFlag1 = 0, cFlag2 = 0, cFlag3 = 0;
    unsigned short wOptions = 0;
    unsigned char byData[60] = {};
    unsigned char byExtra[30] = {};
    int nDevIndex = -1;
};

// A document that the device module has given to a device, with the pens it marks with.
struct tagDevDoc {
    int nDocId = 0;
    std::vector<unsigned int> vecItems;
    std::vector<tagPenPar> vecPens;
};

// One device, as GetFirstDevParByDocId and GetAllDevices give it.
struct AFX_EXT_CLASS tagDevPar {
    tagDevPar() = default;
    tagDevPar(const tagDevPar&) = default;
    ~tagDevPar() = default;
    // Takes everything but csText2 and vecDocs, which stay the target's own. Returns a copy.
    tagDevPar operator=(tagDevPar& other);

    tagDevInfo Info;
    int nEnabled = 1;
    int nValue1 = 0, nValue2 = 0, nValue3 = 0;
    CString csText1, csText2, csText3;
    std::vector<tagDevDoc> vecDocs;
};

struct AFX_EXT_CLASS MarkStep {
    int nStep = 0;
    bool bDone = false;
};

// Records that the interface passes between the host and the device module unread. Their
// content is the device module's.
struct tagDaxCMD {
    void* pDeviceData = nullptr;
};
struct tagDaxSTATE {
    void* pDeviceData = nullptr;
};
struct tagDevDocs {
    void* pDeviceData = nullptr;
};
struct tagDocShape {
    void* pDeviceData = nullptr;
};
struct tagMarkState {
    void* pDeviceData = nullptr;
};
struct tagMarkerState {
    void* pDeviceData = nullptr;
};
