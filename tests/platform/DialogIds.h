// Ids of the dialogs, menus and controls that the dialog and menu tests use.
#pragma once

#define IDD_SETTINGS 200
#define IDD_FROM_LIBRARY 300
#define IDR_LIBRARY_MENU 301
#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_SPEED 1003
#define IDC_ENABLED 1004
#define ID_SAVE 2001
#define ID_DISABLED 2002
#define ID_RENAMED 2003
