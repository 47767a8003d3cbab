// Resource ids of the library's cursors and icons. The numbers are fixed: hosts and the
// library's tools load them by number.
#pragma once

// Cursors of the tracker's resize mode: edges, corners and the centre.
#define IDC_TRACK_NS 147
#define IDC_TRACK_NESW 149
#define IDC_TRACK_NWSE 150
#define IDC_TRACK_WE 151
#define IDC_TRACK_MOVE 242
// Cursors of the tracker's rotate mode: skew along an edge, turn at a corner, the turning centre.
#define IDC_SKEW_VERT 160
#define IDC_SKEW_HORZ 161
#define IDC_ROTATE_CENTRE 162
#define IDC_ROTATE 163

// 16 x 16 icons drawn at the tracker's handles.
#define IDI_LOCK 197
#define IDI_ROTATE_TOPLEFT 198
#define IDI_ROTATE_TOPRIGHT 199
#define IDI_ROTATE_BOTTOMLEFT 200
#define IDI_ROTATE_BOTTOMRIGHT 201
#define IDI_SKEW_LEFT 173
#define IDI_SKEW_BOTTOM 174
#define IDI_SKEW_TOP 271
#define IDI_SKEW_RIGHT 272
#define IDI_ROTATE_CENTRE 275
