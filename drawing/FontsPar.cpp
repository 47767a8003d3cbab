/*
 * Lists the text settings that are stored, and decides whether two sets of settings count as the
 * same. Flags and choices must match exactly, while measured values may differ by a small
 * tolerance, so that a rounding difference does not look like a change. One of the stored values,
 * fRoundTextAngle, is shared by the whole class.
 */
#include "drawing/TextRecords.h"

#include <cmath>

float FONTS_PAR::fRoundTextAngle = 0;

void FONTS_PAR::AddAllProp(bool) {
    AddProp("fHeight", &fHeight);
    AddProp("bEqualWidth", &bEqualWidth);
    AddProp("bBold", &bBold);
    AddProp("bRoundAlign", &bRoundAlign);
    AddProp("bInvert", &bInvert);
    AddProp("bLimitAngle", &bLimitAngle);
    AddProp("nTextAlign", &nTextAlign);
    AddProp("fCharWidthRatio", &fCharWidthRatio);
    AddProp("fDiameter", &fDiameter);
    AddProp("fBaseAngle", &fBaseAngle);
    AddProp("fAngleLimit", &fAngleLimit);
    AddProp("fAngle", &fAngle);
    AddProp("nTextDirection", &nTextDirection);
    AddProp("bUpsidedown", &bUpsidedown);
    // This is the address of the class-wide value, so a value read under this key applies to every
    // FONTS_PAR and not just to this one.
    AddProp("fRoundTextAngle", &fRoundTextAngle);
    AddProp("fRowSpacing", &fRowSpacing);
    AddProp("fCharGap", &fCharGap);
    AddProp("dZoomRatioX", &dZoomRatioX);
    AddProp("dZoomRatioY", &dZoomRatioY);
    AddProp("dSlopeDegreeX", &dSlopeDegreeX);
    AddProp("dSlopeDegreeY", &dSlopeDegreeY);
    AddProp("fRotateAngle", &fRotateAngle);
    AddProp("bCharLayDown", &bCharLayDown);
    AddProp("bFontInside", &bFontInside);
    AddProp("fTextTotalWidth", &fTextTotalWidth);
    AddProp("bTextTotalWidth", &bTextTotalWidth);
    AddProp("bItalic", &bItalic);
}

namespace {

// The tolerance itself is already too far. A NaN on either side gives false, so a record that
// holds one does not even equal itself.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace

// The argument must not be null. Equality does not carry over from pair to pair: heights of 3.000,
// 3.006 and 3.012 each match their neighbour, but the first and the last are 0.012 apart and
// differ.
int FONTS_PAR::Equal(FONTS_PAR* other) {
    const FONTS_PAR& o = *other;
    const bool flags = bEqualWidth == o.bEqualWidth && bBold == o.bBold && bItalic == o.bItalic &&
                       bLimitAngle == o.bLimitAngle && bInvert == o.bInvert && bUpsidedown == o.bUpsidedown &&
                       bRoundAlign == o.bRoundAlign && nTextAlign == o.nTextAlign &&
                       nTextDirection == o.nTextDirection && bTextTotalWidth == o.bTextTotalWidth;
    // These five have the wider tolerance: a difference of 0.005 passes here and would fail in the
    // group below.
    const bool sizes = Near(fHeight, o.fHeight, 0.01) && Near(fCharWidthRatio, o.fCharWidthRatio, 0.01) &&
                       Near(fAngle, o.fAngle, 0.01) && Near(fCharGap, o.fCharGap, 0.01) &&
                       Near(fRowSpacing, o.fRowSpacing, 0.01);
    const bool fine =
        Near(fDiameter, o.fDiameter, 0.001) && Near(fBaseAngle, o.fBaseAngle, 0.001) &&
        Near(fAngleLimit, o.fAngleLimit, 0.001) && Near(fTextTotalWidth, o.fTextTotalWidth, 0.001) &&
        Near(dZoomRatioX, o.dZoomRatioX, 0.001) && Near(dZoomRatioY, o.dZoomRatioY, 0.001) &&
        Near(dSlopeDegreeX, o.dSlopeDegreeX, 0.001) && Near(dSlopeDegreeY, o.dSlopeDegreeY, 0.001) &&
        Near(fRotateAngle, o.fRotateAngle, 0.001);
    return flags && sizes && fine ? 1 : 0;
}
