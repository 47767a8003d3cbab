/*
 * Builds, stores and compares the settings of a picture. The first record constructed reads its
 * defaults from the configuration file, and later ones copy those values from m_pDefaultPar, so
 * making a picture does not touch the disk again. Each new record also gets a power table of 256
 * entries, a straight line between the two ends of its power map. AddAllProp registers the table
 * beside those ends, and the comparison checks both, with a tolerance for the table alone.
 */
#include "drawing/PicturePar.h"

#include <algorithm>
#include <cmath>

PICTURE_PAR::PICTURE_PAR() {
    // These ten fields are the rows of kDefaults in PictureDefaults.cpp. A new default needs a row
    // there and a line here; without the line, records made later would keep the value from the
    // declaration.
    if (m_bInitedStatic) {
        const PICTURE_PAR& d = m_pDefaultPar;
        m_bNetDot = d.m_bNetDot;
        m_bGray = d.m_bGray;
        m_bInvert = d.m_bInvert;
        m_fContrast = d.m_fContrast;
        m_fBrightness = d.m_fBrightness;
        m_bDpiFixed = d.m_bDpiFixed;
        m_cThreshold = d.m_cThreshold;
        m_bDualDirection = d.m_bDualDirection;
        m_fDotTime = d.m_fDotTime;
        m_bAdjustPower = d.m_bAdjustPower;
    } else {
        // The first record of the process is the class default itself.
        m_bInitedStatic = true;
        // The flag is set before this call, so a record constructed from now on takes the copying
        // branch and does not read the file again. Only the ten fields of kDefaults are filled;
        // the others keep their declared values.
        ReadDefaults(*this);
    }
    m_vPowerValue.resize(256);
    const int span = m_iPowerMapMax - m_iPowerMapMin;
    // Entry 0 is the lower end and entry 255 the upper one. With ends of 10 and 90 the span is 80,
    // and entry 51 becomes 80 * 51 / 255 + 10 = 26. The cast comes before the division, so
    // fractions are kept.
    for (int i = 0; i < 256; ++i) m_vPowerValue[i] = static_cast<double>(span * i) / 255 + m_iPowerMapMin;
}

void PICTURE_PAR::AddAllProp(bool) {
    // The stored name is m_wstrFilename, while operator== looks at csFilename. Neither function
    // carries one over to the other, so whoever stores or reads a record has to keep the two in
    // step.
    AddProp("m_wstrFilename", &m_wstrFilename);
    AddProp("m_bAdjustPower", &m_bAdjustPower);
    AddProp("m_bDualDirection", &m_bDualDirection);
    AddProp("m_bDotMode", &m_bDotMode);
    AddProp("m_bGray", &m_bGray);
    AddProp("m_bInvert", &m_bInvert);
    AddProp("m_bNetDot", &m_bNetDot);
    AddProp("m_fDotTime", &m_fDotTime);
    AddProp("m_iMinDotTime", &m_iMinDotTime);
    AddProp("m_cThreshold", &m_cThreshold);
    AddProp("m_fBrightness", &m_fBrightness);
    AddProp("m_fContrast", &m_fContrast);
    AddProp("m_bDpiFixed", &m_bDpiFixed);
    AddProp("m_nDpi", &m_nDpi);
    AddProp("m_nDpiX", &m_nDpiX);
    AddProp("m_nDpiY", &m_nDpiY);
    AddProp("m_nShinkRate", &m_nShinkRate);
    AddProp("m_nShinkRateX", &m_nShinkRateX);
    AddProp("m_nShinkRateY", &m_nShinkRateY);
    AddProp("m_bAdjustTime", &m_bAdjustTime);
    AddProp("m_bFixDotPerMM", &m_bFixDotPerMM);
    AddProp("m_iLinePerMM", &m_iLinePerMM);
    AddProp("m_iPowerValue", &m_iPowerValue);
    AddProp("m_bSetPixel", &m_bSetPixel);
    AddProp("m_iMinPixel", &m_iMinPixel);
    AddProp("m_bSetStep", &m_bSetStep);
    AddProp("m_iStep", &m_iStep);
    AddProp("m_bYScan", &m_bYScan);
    AddProp("m_iPowerMapMin", &m_iPowerMapMin);
    AddProp("m_iPowerMapMax", &m_iPowerMapMax);
    // The table is stored as it stands and is not worked out again from the two ends, so a table
    // that is not a straight line keeps its shape.
    AddProp("m_vPowerValue", &m_vPowerValue);
    AddProp("m_bDotMix", &m_bDotMix);
    AddProp("m_bOptimize", &m_bOptimize);
    AddProp("m_fIncreaseDistance", &m_fIncreaseDistance);
    AddProp("m_fDescreaseDistance", &m_fDescreaseDistance);
    AddProp("m_fHollOffset", &m_fHollOffset);
    AddProp("m_fDoubleOffset", &m_fDoubleOffset);
    AddProp("m_bDynaic", &m_bDynaic);
    AddProp("m_nPos", &m_nPos);
    AddProp("m_fPosX", &m_fPosX);
    AddProp("m_fPosY", &m_fPosY);
    AddProp("m_bFixSizeX", &m_bFixSizeX);
    AddProp("m_bFixSizeY", &m_bFixSizeY);
    AddProp("m_fSizeCX", &m_fSizeCX);
    AddProp("m_fSizeCY", &m_fSizeCY);
}

namespace {

constexpr std::size_t kComparedPowers = 256;

// A stored record may carry a table of another length: only what both hold is compared, and a
// shorter table differs from a longer one.
bool SamePowers(const std::vector<double>& a, const std::vector<double>& b) {
    // Lengths are cut to 256 before they are compared: tables of 300 and 256 entries can still be
    // equal, 200 against 256 cannot, and two empty tables are equal. The brackets around std::min
    // keep a min macro from the Windows headers from expanding.
    const std::size_t n = (std::min)(a.size(), kComparedPowers);
    if (n != (std::min)(b.size(), kComparedPowers)) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::fabs(a[i] - b[i]) > 0.001) return false;
    return true;
}

}  // namespace

// Numbers outside the power table must match exactly, floating-point ones included. Position,
// fixed size and m_bDynaic take no part, so records that differ only there are equal. The table
// comes last, so its loop runs only when everything before it agrees.
bool PICTURE_PAR::operator==(const PICTURE_PAR& o) const {
    return csFilename == o.csFilename && m_bInvert == o.m_bInvert && m_bGray == o.m_bGray &&
           m_bNetDot == o.m_bNetDot && m_bDualDirection == o.m_bDualDirection && m_bDotMode == o.m_bDotMode &&
           m_bAdjustPower == o.m_bAdjustPower && m_fDotTime == o.m_fDotTime &&
           m_iMinDotTime == o.m_iMinDotTime && m_cThreshold == o.m_cThreshold &&
           m_fBrightness == o.m_fBrightness && m_fContrast == o.m_fContrast && m_bDpiFixed == o.m_bDpiFixed &&
           m_nDpi == o.m_nDpi && m_nDpiX == o.m_nDpiX && m_nDpiY == o.m_nDpiY &&
           m_nShinkRate == o.m_nShinkRate && m_nShinkRateX == o.m_nShinkRateX &&
           m_nShinkRateY == o.m_nShinkRateY && m_bAdjustTime == o.m_bAdjustTime &&
           m_bFixDotPerMM == o.m_bFixDotPerMM && m_iLinePerMM == o.m_iLinePerMM &&
           m_iPowerValue == o.m_iPowerValue && m_bSetPixel == o.m_bSetPixel && m_iMinPixel == o.m_iMinPixel &&
           m_bSetStep == o.m_bSetStep && m_iStep == o.m_iStep && m_bYScan == o.m_bYScan &&
           m_iPowerMapMin == o.m_iPowerMapMin && m_iPowerMapMax == o.m_iPowerMapMax &&
           m_bDotMix == o.m_bDotMix && m_bOptimize == o.m_bOptimize &&
           m_fIncreaseDistance == o.m_fIncreaseDistance && m_fDescreaseDistance == o.m_fDescreaseDistance &&
           m_fHollOffset == o.m_fHollOffset && m_fDoubleOffset == o.m_fDoubleOffset &&
           SamePowers(m_vPowerValue, o.m_vPowerValue);
}
