/*
 * Registers the parameters of a barcode under their stored names, compares two sets of them and
 * builds the ratio text of a symbology. Registration first refreshes the stored wide strings from
 * the working texts, since only the stored ones are registered. The ratio text joins two sources:
 * the barcode library's hint decides which widths appear, and the record's own fields supply their
 * values.
 */
#include "drawing/CodebarPar.h"

#include "common/IniFile.h"
#include "platform/barcode/BarcodeHint.h"

#include <algorithm>
#include <iterator>

// The copy goes one way and overwrites the stored strings. Calling this after a read, before the
// owner has taken the stored texts back, replaces what was read with the old working texts.
void CODEBAR_PAR::UpdatePropsValue() {
    sDIYText = csDIYText.GetString();
    strTextFont = csTextFont.GetString();
}

// The flag is ignored, so the stored strings are refreshed for a read as well as for a write. The
// names are separate literals: renaming a member leaves its stored name unchanged, while editing a
// literal changes it.
void CODEBAR_PAR::AddAllProp(bool) {
    UpdatePropsValue();
    AddProp("nCodeType", &nCodeType);
    AddProp("bInvert", &bInvert);
    AddProp("bShowText", &bShowText);
    AddProp("fB2", &fB2);
    AddProp("fB3", &fB3);
    AddProp("fB4", &fB4);
    AddProp("fModWidth", &fModWidth);
    AddProp("fNotchHeight", &fNotchHeight);
    AddProp("fS1", &fS1);
    AddProp("fS2", &fS2);
    AddProp("fS3", &fS3);
    AddProp("fS4", &fS4);
    AddProp("fSpaceBottom", &fSpaceBottom);
    AddProp("fSpaceLeft", &fSpaceLeft);
    AddProp("fSpaceRight", &fSpaceRight);
    AddProp("fSpaceTop", &fSpaceTop);
    AddProp("strTextFont", &strTextFont);
    AddProp("cTextPen", &cTextPen);
    AddProp("fTextWidth", &fTextWidth);
    AddProp("fTextHeight", &fTextHeight);
    AddProp("fTextDX", &fTextDX);
    AddProp("fTextDY", &fTextDY);
    AddProp("fTextGap", &fTextGap);
    AddProp("iCodePage", &iCodePage);
    AddProp("iMatrix", &iMatrix);
    AddProp("iLevel", &iLevel);
    AddProp("iRow", &iRow);
    AddProp("iCol", &iCol);
    AddProp("iPointMatri", &iPointMatri);
    AddProp("iCircleMatri", &iCircleMatri);
    AddProp("iRecMatri", &iRecMatri);
    AddProp("iWidthRatio", &iWidthRatio);
    AddProp("nDotMultiple", &nDotMultiple);
    AddProp("bCodebarFixSize", &bCodebarFixSize);
    AddProp("fCodebarFixX", &fCodebarFixX);
    AddProp("fCodebarFixY", &fCodebarFixY);
    AddProp("bIsDIYText", &bIsDIYText);
    AddProp("sDIYText", &sDIYText);
    AddProp("strjust", &strjust);
    AddProp("bLogoPic", &bLogoPic);
    AddProp("fLogoPicScale", &fLogoPicScale);
    AddProp("m_bTextFilled", &m_bTextFilled);
    AddProp("m_FilledParFont", &m_FilledParFont);
    AddProp("m_bUseZy", &m_bUseZy);
}

// An id missing from the list counts as one-dimensional: 71 gives 1, 16 gives 0. A new
// two-dimensional symbology has to be added here by hand.
int CODEBAR_PAR::Is2DCode() const {
    static constexpr int kTwoDimensional[] = {55, 58, 71, 92, 97, 115, 116, 124, 125, 126, 127, 128, 200};
    return std::find(std::begin(kTwoDimensional), std::end(kTwoDimensional), nCodeType) !=
                   std::end(kTwoDimensional)
               ? 1
               : 0;
}

// The argument must not be null. Floating-point fields are compared without tolerance, so the
// smallest rounding difference makes two records unequal. Texts are compared through the working
// copies, so it does not matter whether the stored strings are up to date. A new field takes part
// only once it is added to this chain.
int CODEBAR_PAR::Equal(CODEBAR_PAR* other) const {
    const CODEBAR_PAR& o = *other;
    const bool same =
        fNotchHeight == o.fNotchHeight && fModWidth == o.fModWidth && fB2 == o.fB2 && fB3 == o.fB3 &&
        fB4 == o.fB4 && fS1 == o.fS1 && fS2 == o.fS2 && fS3 == o.fS3 && fS4 == o.fS4 &&
        bShowText == o.bShowText && csTextFont == o.csTextFont && cTextPen == o.cTextPen &&
        fTextHeight == o.fTextHeight && fTextWidth == o.fTextWidth && fTextDX == o.fTextDX &&
        fTextDY == o.fTextDY && fTextGap == o.fTextGap && bInvert == o.bInvert && fSpaceTop == o.fSpaceTop &&
        fSpaceLeft == o.fSpaceLeft && fSpaceRight == o.fSpaceRight && fSpaceBottom == o.fSpaceBottom &&
        nCodeType == o.nCodeType && iCodePage == o.iCodePage && iMatrix == o.iMatrix && iLevel == o.iLevel &&
        iRow == o.iRow && iCol == o.iCol && iPointMatri == o.iPointMatri && iCircleMatri == o.iCircleMatri &&
        iRecMatri == o.iRecMatri && iWidthRatio == o.iWidthRatio && nDotMultiple == o.nDotMultiple &&
        bCodebarFixSize == o.bCodebarFixSize && fCodebarFixX == o.fCodebarFixX &&
        fCodebarFixY == o.fCodebarFixY && bIsDIYText == o.bIsDIYText && csDIYText == o.csDIYText &&
        strjust == o.strjust && m_bUseZy == o.m_bUseZy && bLogoPic == o.bLogoPic &&
        fLogoPicScale == o.fLogoPicScale && m_bTextFilled == o.m_bTextFilled;
    return same ? 1 : 0;
}

namespace {

// Three ids share the ratios of symbology 16.
int RatioSymbology(int id) { return id == 121 || id == 122 || id == 123 ? 16 : id; }

}  // namespace

CString CODEBAR_PAR::GetRatio() {
    const std::string hint = BarcodeRatioHint(GetModuleFolder().GetString(), RatioSymbology(nCodeType));
    // A plain substring search: a token counts wherever it stands in the hint, and an empty hint
    // names none.
    const auto names = [&hint](const char* token) { return hint.find(token) != std::string::npos; };
    CString result;
    if (names("1B")) result = L"1";
    // The order of this table, not that of the hint, sets the order in the text: bars first, then
    // spaces. With the default widths, a hint naming 1S, 2B and 1B gives "1:2.00:1.00".
    const struct {
        const char* token;
        float value;
    } widths[] = {{"2B", fB2}, {"3B", fB3}, {"4B", fB4}, {"1S", fS1}, {"2S", fS2}, {"3S", fS3}, {"4S", fS4}};
    for (const auto& width : widths)
        if (names(width.token)) result.AppendFormat(L":%.2f", static_cast<double>(width.value));
    return result;
}

// The id is passed as it is, without the mapping that GetRatio applies: 121 is asked for as 121,
// not as 16.
void CODEBAR_PAR::LoadDefaultBS() { BarcodeRatioHint(GetModuleFolder().GetString(), nCodeType); }
