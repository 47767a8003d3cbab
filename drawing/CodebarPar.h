// CODEBAR_PAR: the parameters of a barcode shape, and the bar and space ratio text of its
// symbology.
//
// Texts are held twice: the CString working copies (csTextFont, csDIYText) and the stored wide
// strings (strTextFont, sDIYText). AddAllProp and UpdatePropsValue copy the working copies into
// the stored ones; after a Read, the owner copies them back.
//
// GetRatio asks the barcode library for its hint on the symbology. The library is bound at run
// time from this library's own folder by full path; without it (or without its function) the
// hint, and so the ratio text, is empty. Nothing fails otherwise.
// Threads: none inside; one thread at a time per record.
#pragma once

#include "drawing/FillRecords.h"

#include <string>

class AFX_EXT_CLASS CODEBAR_PAR : public SriBase {
public:
    void Copy(const CODEBAR_PAR& other) { *this = other; }
    void AddAllProp(bool bForRead) override;
    void UpdatePropsValue();

    // 1 for the two-dimensional symbologies, else 0.
    int Is2DCode() const;
    // 1 when every field but the fill set and the two stored strings is exactly equal.
    int Equal(CODEBAR_PAR* other) const;
    // "1" when the hint names 1B, then ":%.2f" of each of fB2..fB4, fS1..fS4 that it names.
    CString GetRatio();
    // Asks the barcode library for the hint of nCodeType; the record is left as it is.
    void LoadDefaultBS();

    float fNotchHeight = 24.5f;
    float fModWidth = 0.33f;
    float fB2 = 2.0f, fB3 = 3.0f, fB4 = 4.0f;
    float fS1 = 1.0f, fS2 = 2.0f, fS3 = 3.0f, fS4 = 4.0f;
    int bShowText = 0;
    CString csTextFont;
    std::wstring strTextFont;
    unsigned char cTextPen = 0;
    double fTextHeight = 3.0;
    double fTextWidth = 1.5;
    double fTextDX = 0;
    double fTextDY = 0;
    double fTextGap = 0;
    int bInvert = 0;
    float fSpaceTop = 0.33f, fSpaceLeft = 0.33f, fSpaceRight = 0.33f, fSpaceBottom = 0.33f;
    int nCodeType = 0;  // the symbology id
    int iCodePage = 6;
    short iMatrix = 0;
    short iLevel = 0;
    short iRow = 8;
    short iCol = 5;
    short iPointMatri = 0;
    short iCircleMatri = 0;
    short iRecMatri = 0;
    int iWidthRatio = 50;
    int nDotMultiple = 0;
    int bCodebarFixSize = 0;
    float fCodebarFixX = 10.0f, fCodebarFixY = 10.0f;
    int bIsDIYText = 0;
    CString csDIYText;
    std::wstring sDIYText;
    int strjust = 1;
    int m_bUseZy = 0;
    bool bLogoPic = false;
    float fLogoPicScale = 0.15f;
    int m_bTextFilled = 0;
    FILLED_PARS m_FilledParFont;  // stored as a nested record: its three flags only
};
