// What a shape hands to the marking device: paths of polylines, each with its pen.
//
// Plain values that copy and move as the compiler makes them. A shape fills its mark buffer
// under its own lock (CBaseShape::LockHandle); nothing here locks.
#pragma once

#include <windows.h>

#include <gdiplus.h>
#include <ocidl.h>  // tagPOINTF

#include <vector>

// One path to mark.
struct tagPathData {
    int nPenIndex = 0;  // pen number 0-255 of the document's pen table
    int nPathFlag = 0;  // 1 for the outline paths of CBaseShape::GetOutRectPath
    std::vector<std::vector<tagPOINTF>> vecPolyLines;  // model-space points, in marking order
};

// A shape's mark buffer. The library reads only vecPaths; the other fields are the host's.
struct tagMarkDataPar {
    bool bFlag = false;
    int nValue1 = 1;
    int nValue2 = 0;
    Gdiplus::RectF rcRect{0, 0, 0, 0};
    std::vector<tagPathData> vecPaths;
    int nValue3 = 1;
    std::vector<tagPathData> vecPaths2;

    // Empties both path lists; the other fields stay.
    void Clear() {
        vecPaths.clear();
        vecPaths2.clear();
    }
};

// What the device module passes to a shape's mark hooks around a mark. Its content is the
// device module's; the library passes it on unread.
struct tagMarkCtlData {
    void* pDeviceData = nullptr;  // owned by the device module
};
