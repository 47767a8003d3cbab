// The array records of the shapes: rectangular, circular and special rectangular arrays of
// copies, and ARRAY_PAR, which holds one rectangular and one circular array.
//
// Plain records with their defaults and the compiler's copies. ARRAY_PAR registers nothing (it
// is stored as an empty record; a host stores its two members as records of their own).
// ARRAY_PAR_SPCIAL registers its fields only through its two-argument AddAllProp, which a
// caller calls before Save or Read with the key mode it then passes; a fresh one saved
// without it is an empty record.
// Threads: none inside; one thread at a time per record.
#pragma once

#include "serialization/SriBase.h"

class AFX_EXT_CLASS ARRAY_PAR_RECT : public SriBase {
public:
    ARRAY_PAR_RECT& Copy(const ARRAY_PAR_RECT& other) { return *this = other; }
    void AddAllProp(bool bForRead) override;

    bool bEnabled = true;
    int iDirection = 1;
    int iPathType = 1;
    unsigned int nCountX = 2;
    unsigned int nCountY = 2;
    float fDistenceX = 10.0f;
    float fDistenceY = 10.0f;
    int iDirectionBase = 1;
};

class AFX_EXT_CLASS ARRAY_PAR_CIRCLE : public SriBase {
public:
    void AddAllProp(bool bForRead) override;

    int iDirection = 1;
    unsigned int nCount = 2;
    float fRadis = 10.0f;
    float fStartAngle = 90.0f;
    float fSweepAngle = 90.0f;
    int iRotateType = 1;
};

class AFX_EXT_CLASS ARRAY_PAR_SPCIAL : public SriBase {
public:
    using SriBase::AddAllProp;  // the inherited one registers nothing
    // Takes `keyMode` as the record's key mode, then registers the ten fields.
    void AddAllProp(bool keyMode, bool unused);

    int iDirection = 1;
    int iPathType = 1;
    unsigned int nCountX = 2;
    unsigned int nCountY = 2;
    float fDistenceX = 10.0f;
    float fDistenceY = 10.0f;
    bool bGapDistance = false;
    float fGapDistanceX = 0;
    float fGapDistanceY = 0;
    bool bSerialArrayMode = false;
};

class AFX_EXT_CLASS ARRAY_PAR : public SriBase {
public:
    ARRAY_PAR_RECT m_RectPar;
    ARRAY_PAR_CIRCLE m_CirclePar;
};
