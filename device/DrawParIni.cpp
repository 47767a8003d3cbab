// [DRAWPAR]: one table serves reading and writing. The file's order of keys is its own (sorted);
// the table keeps the order in which the values are read.
#include "device/DrawParIni.h"

#include "common/IniSetting.h"

namespace {

using setting::kFlag;
using setting::kFloatInFile;
using setting::kNotRead;

constexpr wchar_t kSection[] = L"DRAWPAR";

constexpr Setting<tagDrawPar> kDrawPar[] = {
    {L"RGBBACKGROUND", &tagDrawPar::RGBBACKGROUND, L"16777215"},
    {L"RGBWORKSPACE", &tagDrawPar::RGBWORKSPACE, L"0"},
    {L"RGBGRID", &tagDrawPar::RGBGRID, L"14606046"},
    {L"RGBCENTERLINE", &tagDrawPar::RGBCENTERLINE, L"1310720"},
    {L"RGBGUIDESLINE", &tagDrawPar::RGBGUIDESLINE, L"1310720"},
    {L"SmoothRatio", &tagDrawPar::SmoothRatio, 0.001f},  // range enforced where it is used
    {L"PasteOx", &tagDrawPar::PasteOx, 5.0f},
    {L"PasteOy", &tagDrawPar::PasteOy, 2.0f},
    {L"PasteDx", &tagDrawPar::PasteDx, 5.0f},
    {L"PasteDy", &tagDrawPar::PasteDy, 2.0f},
    {L"GridPlex", &tagDrawPar::GridPlex, 10.0f},
    {L"EnableAlignHSpace", &tagDrawPar::EnableAlignHSpace, 0},
    {L"AlignHSpace", &tagDrawPar::AlignHSpace, 10.0f},
    {L"EnableAlignVSpace", &tagDrawPar::EnableAlignVSpace, 0},
    {L"AlignVSpace", &tagDrawPar::AlignVSpace, 10.0f},
    {L"AutoSaveInterval", &tagDrawPar::AutoSaveInterval, 5},
    {L"RoundWk", &tagDrawPar::RoundWk, 0},
    {L"ShowWk", &tagDrawPar::ShowWk, 1},
    {L"ShowCrossLine", &tagDrawPar::ShowCrossLine, 1},
    {L"ShowNoneShape", &tagDrawPar::ShowNoneShape, 0},
    {L"WkX", &tagDrawPar::WkX, -50},
    {L"WkY", &tagDrawPar::WkY, -50},
    {L"WkWidth", &tagDrawPar::WkWidth, 100},
    {L"WkHeight", &tagDrawPar::WkHeight, 100},
    {L"NudgeDistance", &tagDrawPar::NudgeDistance, 0.1f},
    {L"BigNudgeScale", &tagDrawPar::BigNudgeScale, 10.0f},
    {L"Rotate", &tagDrawPar::Rotate, 15.0f},
    {L"Origin", &tagDrawPar::Origin, 0},
    {L"MoveRotateX", &tagDrawPar::MoveRotateX, 0.0f},
    {L"MoveRotateY", &tagDrawPar::MoveRotateY, 0.0f},
    {L"Scale", &tagDrawPar::Scale, 5.0f},
    {L"ShowRuler", &tagDrawPar::ShowRuler, 1, kFlag},
    {L"ShowGrid", &tagDrawPar::ShowGrid, 1, kFlag},
    {L"ShowGuideLine", &tagDrawPar::ShowGuideLine, 1, kFlag},
    {L"ShowArrow", &tagDrawPar::ShowArrow, 0, kFlag | kNotRead},  // every start shows no arrows
    {L"SnapObject", &tagDrawPar::SnapObject, 0, kFlag},
    {L"SnapGrid", &tagDrawPar::SnapGrid, 0, kFlag},
    {L"SnapGuideline", &tagDrawPar::SnapGuideline, 0, kFlag},
    {L"PicLinePerMM", &tagDrawPar::PicLinePerMM, 16},
    {L"SelectACC", &tagDrawPar::SelectACC, 1.0f},
    {L"StardardTextHeight", &tagDrawPar::StardardTextHeight, 0.0f, kFloatInFile},
};

// Distances that divide or step the grid and the alignment: never 0 or negative.
constexpr float kMinDistance = 0.001f;

}  // namespace

void ReadDrawPar(tagDrawPar& par, CIniFile* ini) {
    ReadSettings(*ini, kSection, par, kDrawPar);
    for (float* distance : {&par.GridPlex, &par.AlignHSpace, &par.AlignVSpace})
        *distance = (std::max)(*distance, kMinDistance);
}

void WriteDrawPar(const tagDrawPar& par, CIniFile* ini) { WriteSettings(*ini, kSection, par, kDrawPar); }
