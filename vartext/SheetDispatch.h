// CWorksheet: a worksheet of the spreadsheet application, driven through IDispatch.
//
// Owns its IDispatch reference like any COleDispatchDriver. Failure: a member throws
// COleException or COleDispatchException (see afxdisp.h). Threads: the thread whose apartment
// created the application.
#pragma once

#include <afxdisp.h>

class AFX_EXT_CLASS CWorksheet : public COleDispatchDriver {
public:
    using COleDispatchDriver::COleDispatchDriver;

    // The range of all the sheet's cells; a new reference that the caller owns.
    LPDISPATCH get_Cells();
};
