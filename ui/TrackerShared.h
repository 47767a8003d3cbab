// What every tracker of the process shares: the handle size, the cursor table and the pens.
// Internal to the tracker's files; the user-interface thread only.
#pragma once

#include <afxwin.h>

#include <memory>

// Handles 0-7, the centre (8) and moving by a border press (9).
constexpr int kTrackerCursors = 10;

struct TrackerShared {
    bool setUp = false;  // by the first tracker made; the cursors chosen since stay
    int handleSize = 0;
    HCURSOR cursors[kTrackerCursors] = {};
    std::unique_ptr<CPen> dottedPen;  // while any tracker lives
    std::unique_ptr<CPen> solidPen;
    int liveTrackers = 0;
};

TrackerShared& SharedTrackerState();
