// What travels with a row when it is moved, swapped or sorted into another place.
#pragma once

#include "ui/ReportCtrl.h"

struct CReportCtrl::RowContent {
    DWORD states = 0;         // ITEMSTATE_ flags
    LPARAM record = 0;        // the row's tagReportRow
    std::vector<int> images;  // one per column
    std::vector<CString> texts;
};
