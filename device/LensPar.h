// The lens and field correction of one device parameter set, with its seven correction grids.
//
// Plain records of public fields: a set owns them by value, so a copy shares nothing. The set
// reader and the correction-file reader fill them once at start-up; after that the library only
// hands them to the marking-device module, which alone knows what the numbers mean.
#pragma once

#include <string>
#include <vector>

// Bound of LEN_LINECOUNT and of a grid's LineCount. The readers read six keys for each line, so
// that a damaged file must not make start-up slow or exhaust memory.
constexpr int kMaxLineCount = 10000;

// One point of a correction grid: its four numbers, in the order the correction file gives them.
struct tagCalPoint {
    double V[4] = {};
};

// One correction grid of GridSize x GridSize points. A grid whose Points holds fewer than that
// is incomplete, and its other fields then keep the values they had before the file was read.
struct tagCalGrid {
    int GridSize = 3;
    int grid = 0;
    std::vector<tagCalPoint> Points;
    double AxisXL = 50, AxisXR = 50, AxisYT = 50, AxisYB = 50;
    double OX = 0, OY = 0;
    double SXL = 1, SXR = 1, SYT = 1, SYB = 1;
    double TXL = 0, TXR = 0, TYT = 0, TYB = 0;
    double PLX = 0, PLY = 0;
    double Y2XAngle = 1.5707963267948966;  // a right angle between the Y and X axes
    double k[20] = {};
    int LineCount = 21;
    // Per-line tables; only the first grid (size 3) fills them.
    std::vector<double> XT, YT, XA, YA, XR, YR;
};

struct tagLensPar {
    int caltype = 2;
    int nStack = 0;
    double LEN_WORKSIZE = 100;
    double ValSize = 80;
    double TagSize = 4;
    int LEN_XYFLIP = 0, LEN_XINVERT = 0, LEN_YINVERT = 0;
    int order = 3;
    double LEN_FIELDOFFSETX = 0, LEN_FIELDOFFSETY = 0;
    double LEN_ROTATEANGLE = 0, LEN_ROTATEOX = 0, LEN_ROTATEOY = 0;
    double LEN_BUCKETX = 1, LEN_BUCKETY = 1, LEN_PRRLX = 1, LEN_PRRLY = 1, LEN_TRAPEX = 1, LEN_TRAPEY = 1;
    double LEN_SCALEX = 100, LEN_SCALEY = 100;
    bool LEN_USE_STANDALONG_FILE = false;
    std::wstring LEN_STANDALONG_FILE;
    // The eight factors above in full double precision: the set reader takes them as text.
    double LEN_BUCKETX_FROMFILE = LEN_BUCKETX, LEN_BUCKETY_FROMFILE = LEN_BUCKETY;
    double LEN_PRRLX_FROMFILE = LEN_PRRLX, LEN_PRRLY_FROMFILE = LEN_PRRLY;
    double LEN_TRAPEX_FROMFILE = LEN_TRAPEX, LEN_TRAPEY_FROMFILE = LEN_TRAPEY;
    double LEN_SCALEX_FROMFILE = LEN_SCALEX, LEN_SCALEY_FROMFILE = LEN_SCALEY;
    int LEN_GRID = 0;
    int LEN_LINECOUNT = 21;  // entries of each per-line table below
    std::vector<double> LEN_XT, LEN_YT, LEN_XA, LEN_YA, LEN_XR, LEN_YR;
    // In the order of the grid sizes 3, 5, 9, 17, 33, 65, 25.
    tagCalGrid CalGrid[7];
};
