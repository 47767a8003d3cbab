// Small records that serve only as vector elements: Bezier and arc segments, recorded shape
// changes, named characters, and the plain polyline structure.
//
// Each record (all but tagPLTLINE) lists its stored fields in AddAllProp and is saved and read
// as any record (SriBase.h); inside a vector each element is one nested record. Copies copy
// every field. Plain values, no locking: one thread at a time per object.
#pragma once

#include "serialization/SriBase.h"

#include <string>
#include <vector>

// One Bezier or arc segment.
class AFX_EXT_CLASS BEZIER_4POINTF : public SriBase {
public:
    void AddAllProp(bool bForRead) override;

    tagPOINTF p1{}, p2{}, p3{}, p4{};
    // Only the first four bytes (the x of the first point) are stored; reading leaves the
    // other seven coordinates as they were.
    tagPOINTF dev4P[4]{};
    int LineType = 0;
    tagPOINTF ArcStartPoint{}, ArcEndPoint{}, ArcCenterPoint{};
    int SmoothType = 0;
};

// One recorded change of a shape.
class AFX_EXT_CLASS SHAPE_MODIFY : public SriBase {
public:
    void AddAllProp(bool bForRead) override;

    int cmd = 103;
    double par1 = 0.0, par2 = 0.0, par3 = 0.0, par4 = 0.0;
    tagPOINTF refPoint{};
};

// One named character. Only the name is stored, through strName: AddAllProp first sets strName
// from csName, and reading sets strName alone. A copy whose csName is empty takes the text of
// strName, which is how an element read into a vector gets its name.
class AFX_EXT_CLASS FONTSCHAR : public SriBase {
public:
    FONTSCHAR() = default;
    FONTSCHAR(const FONTSCHAR& other);
    FONTSCHAR& operator=(const FONTSCHAR& other);
    void AddAllProp(bool bForRead) override;

    CString csName;
    std::wstring strName;
    std::vector<tagPOINTF> points;     // the glyph's outline, for the host; not stored
    std::vector<unsigned char> types;  // a kind byte per outline point; not stored
};

// One polyline of a vector of lines: a plain structure, not a record.
struct tagPLTLINE {
    unsigned char flag = 0;
    std::vector<tagPOINTF> points;
};
