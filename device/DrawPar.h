// tagDrawPar: the drawing-view settings of section [DRAWPAR] of config\ZovAZA.cfg.
//
// Held inside the parameter manager, which reads it at start-up and writes it back at shut-down.
// Views keep pointers to its flags, grid distance and colours, documents to its paste offsets,
// and shapes clamp SmoothRatio in place. Every field starts at 0; the readers give the defaults.
// Threads: the thread that creates the main frame; no lock.
#pragma once

#include <windows.h>

struct tagDrawPar {
    int RoundWk = 0, ShowWk = 0, ShowCrossLine = 0, ShowNoneShape = 0;
    int WkX = 0, WkY = 0, WkWidth = 0, WkHeight = 0;
    int PicLinePerMM = 0;
    float NudgeDistance = 0, BigNudgeScale = 0, Rotate = 0;
    int Origin = 0;
    float MoveRotateX = 0, MoveRotateY = 0, Scale = 0, GridPlex = 0;
    int EnableAlignHSpace = 0;
    float AlignHSpace = 0;
    int EnableAlignVSpace = 0;
    float AlignVSpace = 0;
    // Flags: 0 or not 0, written back as 0 or 1.
    int ShowRuler = 0, ShowGrid = 0, ShowGuideLine = 0, ShowArrow = 0, SnapGrid = 0, SnapGuideline = 0,
        SnapObject = 0;
    COLORREF RGBBACKGROUND = 0, RGBGRID = 0, RGBWORKSPACE = 0, RGBCENTERLINE = 0, RGBGUIDESLINE = 0;
    int AutoSaveInterval = 0;  // minutes; the host times autosave with it
    float PasteDx = 0, PasteDy = 0, PasteOx = 0, PasteOy = 0;
    double SmoothRatio = 0;  // carries single precision through the file
    float SelectACC = 0;
    int StardardTextHeight = 0;  // stored as a float, truncated when read
};

class CIniFile;

// Internal to the library: the steps of CParaMgr::LoadConfig and CParaMgr::SaveConfig.
void ReadDrawPar(tagDrawPar& par, CIniFile* ini);
void WriteDrawPar(const tagDrawPar& par, CIniFile* ini);
