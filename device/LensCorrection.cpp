#include "device/LensCorrection.h"

#include <algorithm>
#include <cmath>

#include "common/IniSetting.h"

namespace {

constexpr wchar_t kCoefSection[] = L"CalCoefs";

constexpr Setting<tagLensPar> kCoefs[] = {
    {L"ValSize", &tagLensPar::ValSize, -1.0f},  // below 0: derived from the work size
    {L"TagSize", &tagLensPar::TagSize, 4.0f},  {L"caltype", &tagLensPar::caltype, 1},
    {L"order", &tagLensPar::order, 3},         {L"nStack", &tagLensPar::nStack, 0},
};

// The grids' sizes, in the order in which they are stored in CalGrid.
constexpr int kGridSizes[] = {3, 5, 9, 17, 33, 65, 25};

constexpr Setting<tagCalGrid> kGridKeys[] = {
    {L"grid", &tagCalGrid::grid, 0},
    {L"TXL", &tagCalGrid::TXL, 0.0f},
    {L"TXR", &tagCalGrid::TXR, 0.0f},
    {L"TYT", &tagCalGrid::TYT, 0.0f},
    {L"TYB", &tagCalGrid::TYB, 0.0f},
    {L"SXL", &tagCalGrid::SXL, 1.0f},
    {L"SXR", &tagCalGrid::SXR, 1.0f},
    {L"SYT", &tagCalGrid::SYT, 1.0f},
    {L"SYB", &tagCalGrid::SYB, 1.0f},
    {L"OX", &tagCalGrid::OX, 0.0f},
    {L"OY", &tagCalGrid::OY, 0.0f},
    {L"PLX", &tagCalGrid::PLX, 0.0f},
    {L"PLY", &tagCalGrid::PLY, 0.0f},
    {L"Y2XAngle", &tagCalGrid::Y2XAngle, static_cast<float>(1.5707963267948966)},
};

// The file's own field size, or one derived from the work size when the file gives none.
double ValidSize(double stored, double workSize) {
    if (stored >= 0) return stored;
    if (workSize == 205) return 165;
    return std::trunc(workSize * 0.84 / 10) * 10;
}

// Appends points "PNT0", "PNT1", ... until one is missing or is not four numbers.
void ReadPoints(CIniFile& file, const CString& section, tagCalGrid& grid, int count) {
    std::vector<CString> pieces;
    for (int i = 0; i < count; ++i) {
        CString text = file.GetString(section, IndexedKey(L"PNT", i), L"");
        if (text.IsEmpty()) return;
        SplitString(pieces, text, L" ");
        if (pieces.size() != 4) return;
        tagCalPoint& point = grid.Points.emplace_back();
        for (int v = 0; v < 4; ++v) point.V[v] = _wtof(pieces[v]);
    }
}

// The per-line tables of the first grid, stored as read.
void ReadLineTables(CIniFile& file, const CString& section, tagCalGrid& grid, double workSize) {
    if (!grid.XT.empty()) {
        for (auto* table : {&grid.XT, &grid.YT, &grid.XA, &grid.YA, &grid.XR, &grid.YR}) table->clear();
    }
    grid.LineCount = (std::min)(file.GetInt(section, L"LineCount", 21), kMaxLineCount);
    if (grid.LineCount <= 1) return;
    const double step = workSize / (grid.LineCount - 1);
    for (int j = 0; j < grid.LineCount; ++j) {
        const float across = static_cast<float>(j * step - workSize * 0.5);
        grid.XT.push_back(file.GetFloat(section, IndexedKey(L"XT", j), across));
        grid.YT.push_back(file.GetFloat(section, IndexedKey(L"YT", j), across));
        grid.XA.push_back(file.GetFloat(section, IndexedKey(L"XA", j), -100000.0f));
        grid.YA.push_back(file.GetFloat(section, IndexedKey(L"YA", j), -100000.0f));
        grid.XR.push_back(file.GetFloat(section, IndexedKey(L"XR", j), 1.0f));
        grid.YR.push_back(file.GetFloat(section, IndexedKey(L"YR", j), 1.0f));
    }
}

void ReadGrid(CIniFile& file, tagCalGrid& grid, int size, const tagLensPar& lens, bool first) {
    const CString section = IndexedKey(L"Cal", size);
    grid.Points.clear();
    grid.GridSize = size;
    ReadPoints(file, section, grid, size * size);
    if (grid.Points.size() != static_cast<size_t>(size * size)) return;  // incomplete: the rest stays

    ReadSettings(file, section, grid, kGridKeys);
    const float half = static_cast<float>(lens.ValSize * 0.5);
    const Setting<tagCalGrid> axes[] = {
        {L"AxisXL", &tagCalGrid::AxisXL, half},
        {L"AxisXR", &tagCalGrid::AxisXR, half},
        {L"AxisYT", &tagCalGrid::AxisYT, half},
        {L"AxisYB", &tagCalGrid::AxisYB, half},
    };
    ReadSettings(file, section, grid, axes);
    for (int i = 0; i < 20; ++i) grid.k[i] = file.GetFloat(section, IndexedKey(L"k", i), 1.0f);
    if (first) ReadLineTables(file, section, grid, lens.LEN_WORKSIZE);
}

}  // namespace

bool ReadLensCorrection(CIniFile& file, tagLensPar& lens) {
    ReadSettings(file, kCoefSection, lens, kCoefs);
    lens.ValSize = ValidSize(lens.ValSize, lens.LEN_WORKSIZE);
    for (int g = 0; g < 7; ++g) ReadGrid(file, lens.CalGrid[g], kGridSizes[g], lens, g == 0);
    return true;
}
