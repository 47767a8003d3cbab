// tagDrawPar: the drawing-view settings, section [DRAWPAR] of the application's configuration.
//
// A plain record: the parameter manager owns the one that is loaded and reads and writes it;
// views and documents keep pointers into it (flags, grid, colours, paste offsets). Every field
// is 0 until it is read; the defaults belong to the reader. Fields are named after their keys.
// Threads: the user-interface thread.
#pragma once

#include <windows.h>

struct tagDrawPar {
    int RoundWk = 0;
    int ShowWk = 0;
    int ShowCrossLine = 0;
    int ShowNoneShape = 0;
    int WkX = 0;
    int WkY = 0;
    int WkWidth = 0;
    int WkHeight = 0;
    int PicLinePerMM = 0;
    float NudgeDistance = 0;
    float BigNudgeScale = 0;
    float Rotate = 0;
    int Origin = 0;
    float MoveRotateX = 0;
    float MoveRotateY = 0;
    float Scale = 0;
    float GridPlex = 0;
    int EnableAlignHSpace = 0;
    float AlignHSpace = 0;
    int EnableAlignVSpace = 0;
    float AlignVSpace = 0;
    int ShowRuler = 0;
    int ShowGrid = 0;
    int ShowGuideLine = 0;
    int ShowArrow = 0;
    int SnapGrid = 0;
    int SnapGuideline = 0;
    int SnapObject = 0;
    COLORREF RGBBACKGROUND = 0;
    COLORREF RGBGRID = 0;
    COLORREF RGBWORKSPACE = 0;
    COLORREF RGBCENTERLINE = 0;
    COLORREF RGBGUIDESLINE = 0;
    int AutoSaveInterval = 0;
    float PasteDx = 0;
    float PasteDy = 0;
    float PasteOx = 0;
    float PasteOy = 0;
    double SmoothRatio = 0;
    float SelectACC = 0;
    int StardardTextHeight = 0;
};
