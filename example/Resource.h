// Resource and command numbers of the example.
#pragma once

#include <afxres.h>  // the standard command numbers: ID_FILE_NEW, ...

#define IDR_MAINFRAME 100
#define IDR_DRAWING 101  // the drawing template's texts
#define IDS_VIN_AT_END 102

#define ID_MARK_PIECE 32801
#define ID_MARK_FIVE 32802
#define ID_APP_QUIT 32803

#define IDD_PEN 200
#define IDC_PEN_NAME 201
#define IDC_PEN_POWER 202
#define IDC_PEN_POWER_SPIN 203
#define IDC_PEN_SPEED 204
#define IDC_PEN_SPEED_SPIN 205
#define IDC_PEN_COLOR 206
#define IDC_PEN_TABLE 207
