// The text layout records: one rule that cuts a part out of a variable text (SPLITRULE), and the
// font and layout of a text shape (FONTS_PAR).
//
// Texts are held twice: a CString working copy (csName) and the wide string that is stored
// (wstrName). Nothing copies the working copy into the stored one; whoever edits csName sets
// wstrName too. Copying a SPLITRULE gives an empty csName the stored text, which is how a rule
// read from a file gets its working copy.
//
// FONTS_PAR's key "fRoundTextAngle" is bound to one class-wide value: every FONTS_PAR saved
// writes it, and every one read that carries the key overwrites it.
// Threads: none inside. The class-wide value makes saving and reading FONTS_PAR records a
// one-thread affair.
#pragma once

#include "serialization/SriBase.h"

#include <string>

class AFX_EXT_CLASS SPLITRULE : public SriBase {
public:
    SPLITRULE() = default;
    SPLITRULE(const SPLITRULE& other);
    SPLITRULE& operator=(const SPLITRULE& other);
    void Copy(const SPLITRULE& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    int iPos = 1;
    int iTotal = 1;
    CString csName;
    std::wstring wstrName;  // stored under two keys: "SplitRuleWstrName" and "wstrName"
    int iMode = 0;
};

class AFX_EXT_CLASS FONTS_PAR : public SriBase {
public:
    void Copy(const FONTS_PAR& other) { *this = other; }
    void AddAllProp(bool bForRead) override;
    // 1 when the layouts agree: flags exactly, sizes within 0.01, angles and ratios within 0.001.
    // csText, bCharLayDown and bFontInside are not compared.
    int Equal(FONTS_PAR* other);

    static float fRoundTextAngle;  // the one value behind every record's "fRoundTextAngle"

    double fHeight = 10.0;
    double fCharWidthRatio = 45.8;
    CString csText;  // copied, never stored
    int bEqualWidth = 0;
    int bBold = 0;
    int bItalic = 0;
    float fAngle = 0;
    float fCharGap = 0;
    float fRowSpacing = 0;
    double dZoomRatioX = 1.0;
    double dZoomRatioY = 1.0;
    double dSlopeDegreeX = 0;
    double dSlopeDegreeY = 0;
    double fRotateAngle = 0;
    int bRoundAlign = 0;
    float fDiameter = 50.0f;
    float fBaseAngle = 90.0f;
    int bLimitAngle = 0;
    float fAngleLimit = 90.0f;
    int bInvert = 0;
    int bUpsidedown = 0;
    int nTextAlign = 1;
    bool bCharLayDown = false;
    int nTextDirection = 0;
    int bFontInside = 0;
    int bTextTotalWidth = 0;
    float fTextTotalWidth = 20.0f;
};
