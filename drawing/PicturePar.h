// PICTURE_PAR: how a bitmap is marked (file, scanning, dot times, grey levels, power mapping,
// position and size).
//
// Ten values have class-wide defaults, held in the static m_pDefaultPar: it is constructed when
// the library loads, and being the first PICTURE_PAR it reads section "PICTRUE" of
// config\ZovAZA.cfg (beside the library, where the frame's cached copy lies) once. Every new
// record copies those ten values; later changes of the defaults do not reach existing records.
// The static setters change a default and write it to that file at once, through a CIniFile of
// their own, and, while a main frame lives, into the frame's cached copy too, so that the frame's
// shut-down keeps the change; a value equal to the current default writes nothing.
//
// Texts are held twice: csFilename is the working copy, m_wstrFilename the stored one; nothing
// copies one into the other, the owner keeps them in step.
// Failure: none reported. A missing file, section or key gives the built-in defaults.
// Threads: the defaults are read on the loading thread; the setters take no lock, so call them
// from one thread.
#pragma once

#include "serialization/SriBase.h"

#include <string>
#include <vector>

class AFX_EXT_CLASS PICTURE_PAR : public SriBase {
public:
    PICTURE_PAR();
    void Copy(const PICTURE_PAR& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    // csFilename, the flags, dot times, brightness, contrast and scale factors, and the first
    // 256 power entries (within 0.001). Tables of other lengths compare safely: both must hold
    // the same number of entries up to 256.
    bool operator==(const PICTURE_PAR& other) const;
    bool operator!=(const PICTURE_PAR& other) const { return !(*this == other); }

    static void SetDefaultBrightness(double brightness);
    static void SetDefaultContrast(double contrast);
    static void SetDefaultInvert(bool invert);
    static void SetDefaultGray(bool gray);
    static void SetDefaultNetDot(bool netDot);
    // Takes every value of `par` as the class default and writes the stored defaults.
    static void SetDefaultPicturePar(const PICTURE_PAR& par);
    static void SetDefaultPicturePar(const PICTURE_PAR* par);  // null: nothing

    CString csFilename;
    std::wstring m_wstrFilename;
    int m_iHostMode = 1;  // the host's own: copied, never stored or compared
    int m_bInvert = 0;
    int m_bGray = 0;
    int m_bNetDot = 0;
    int m_bDualDirection = 1;
    int m_bDotMode = 1;
    int m_bAdjustPower = 1;
    double m_fDotTime = 0.2f;  // as the file gives it: single precision
    int m_iMinDotTime = 170;
    unsigned char m_cThreshold = 128;
    double m_fBrightness = 0;
    double m_fContrast = 0;
    int m_bDpiFixed = 0;
    int m_nDpi = 96;
    int m_nDpiX = 96;
    int m_nDpiY = 96;
    double m_nShinkRate = 1.0;
    double m_nShinkRateX = 1.0;
    double m_nShinkRateY = 1.0;
    int m_bAdjustTime = 1;
    int m_bFixDotPerMM = 0;
    int m_iLinePerMM = 1;
    int m_iPowerValue = 70;
    int m_bSetPixel = 0;
    int m_iMinPixel = 0;
    int m_bSetStep = 0;
    int m_iStep = 1;
    int m_bYScan = 0;
    int m_iPowerMapMin = 0;
    int m_iPowerMapMax = 100;
    std::vector<double> m_vPowerValue;  // 256 entries from m_iPowerMapMin to m_iPowerMapMax
    bool m_bDotMix = false;
    bool m_bOptimize = false;
    float m_fIncreaseDistance = 0;
    float m_fDescreaseDistance = 0;
    float m_fHollOffset = 0;
    float m_fDoubleOffset = 0;
    bool m_bHostOption = true;  // the host's own: copied, never stored or compared
    int m_bDynaic = 0;
    int m_nPos = 0;
    float m_fPosX = 0;
    float m_fPosY = 0;
    int m_bFixSizeX = 0;
    int m_bFixSizeY = 0;
    float m_fSizeCX = 100.0f;
    float m_fSizeCY = 100.0f;

    // The class defaults, exported data: built when the library loads, changed by the setters.
    static PICTURE_PAR m_pDefaultPar;
    static bool m_bInitedStatic;  // set by the first construction in the process

private:
    static void ReadDefaults(PICTURE_PAR& into);
};
