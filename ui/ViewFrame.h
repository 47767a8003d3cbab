// What a new drawing view takes from the main frame: the frame itself, its zoom, its drawing
// settings and its cached config\ZovAZA.cfg. Without a created frame a view gets the fall-back:
// zoom 1, no settings and no file (and no frame unless one not yet made is the main window), so
// that a missing frame is a result, not a crash.
#pragma once

class CBaseFrame;
class CIniFile;
struct tagDrawPar;

struct ViewFrameSettings {
    CBaseFrame* frame = nullptr;
    float zoom = 1;
    CIniFile* ini = nullptr;
    tagDrawPar* draw = nullptr;
};

ViewFrameSettings MainFrameViewSettings();
