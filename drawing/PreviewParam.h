// The preview records that a host's document and the selection tool hand each other: points of
// a preview path and the line segments of a preview. Plain values: copies copy every field,
// and a PreviewParam owns its vector. Any thread, one at a time per object.
#pragma once

#include <afx.h>

#include <vector>

class AFX_EXT_CLASS DPointNode {
public:
    int nFlag = 0;
    float x = 0;
    float y = 0;
    float z = 0;
};

class AFX_EXT_CLASS MyLineSegment {
public:
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

class AFX_EXT_CLASS PreviewParam {
public:
    int nType = 0;
    std::vector<MyLineSegment> vecLines;
};
