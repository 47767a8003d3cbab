// Ids of the resources and controls of the user-interface tests.
#pragma once

#define IDD_CONTROLS 400
#define IDR_POPUPS 401
#define IDR_NO_POPUPS 402
#define IDC_VALUE 1101
#define IDC_SPIN 1102
#define IDC_COLOUR 1103
#define ID_CUT 2101
#define ID_PASTE 2102
#define ID_UNHANDLED 2103
#define ID_NESTED 2104
