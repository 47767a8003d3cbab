// Reading the last filled cell of a column by automating the spreadsheet application.
#include "vartext/TextTxtPar.h"

#include <afxwin.h>

namespace {

// Dispatch ids of the spreadsheet application's members, fixed by its type library.
constexpr DISPID kApplicationVisible = 0x22E;
constexpr DISPID kApplicationWorkbooks = 0x23C;
constexpr DISPID kApplicationQuit = 0x12E;
constexpr DISPID kWorkbooksAdd = 0xB5;
constexpr DISPID kWorkbookWorksheets = 0x1EE;
constexpr DISPID kWorkbookSaved = 0x12A;
constexpr DISPID kWorkbookClose = 0x115;
constexpr DISPID kItem = 0xAA;  // of Worksheets and of Range
constexpr DISPID kWorksheetCells = 0xEE;

// Rows are passed as 16-bit integers, so the scan of a column ends here.
constexpr int kLastRow = 0x7FFF;

const BYTE kNoArgs[] = VTS_NONE;

// The value that stands for an omitted optional argument. Built before any other static object
// of the library and cleared after all of them.
struct OptionalArgument {
    VARIANT value;
    OptionalArgument() {
        VariantInit(&value);
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
    }
    ~OptionalArgument() { VariantClear(&value); }
};
OptionalArgument g_omitted __attribute__((init_priority(101)));

LPDISPATCH GetDispatch(const COleDispatchDriver& owner, DISPID member) {
    LPDISPATCH result = nullptr;
    owner.GetProperty(member, VT_DISPATCH, &result);
    return result;
}

// Marks the workbook saved and closes it without writing, then quits the application.
void CloseAndQuit(COleDispatchDriver& workbook, COleDispatchDriver& application, const CString& fileName) {
    static const BYTE kCloseArgs[] = VTS_VARIANT VTS_BSTR VTS_VARIANT;
    if (workbook.m_lpDispatch) {
        workbook.SetProperty(kWorkbookSaved, VT_BOOL, TRUE);
        workbook.InvokeHelper(kWorkbookClose, DISPATCH_METHOD, VT_EMPTY, nullptr, kCloseArgs,
                              &g_omitted.value, fileName.GetString(), &g_omitted.value);
    }
    application.InvokeHelper(kApplicationQuit, DISPATCH_METHOD, VT_EMPTY, nullptr, kNoArgs);
}

// After a failed call: leave no hidden application behind, whatever else fails on the way.
void CloseAndQuitQuietly(COleDispatchDriver& workbook, COleDispatchDriver& application,
                         const CString& fileName) {
    try {
        CloseAndQuit(workbook, application, fileName);
        return;
    } catch (CException* e) {
        e->Delete();
    }
    try {
        application.InvokeHelper(kApplicationQuit, DISPATCH_METHOD, VT_EMPTY, nullptr, kNoArgs);
    } catch (CException* e) {
        e->Delete();
    }
}

// The last non-empty cell of the column from row 1 down; " " when row 1 is empty.
CString LastFilledCell(CWorksheet& sheet, int column) {
    CString last = L" ";
    for (int row = 1; row <= kLastRow; ++row) {
        CString text = TEXTTXT_PAR::GetRangeStr(sheet, row, column);
        if (text.IsEmpty()) break;
        last = text;
    }
    return last;
}

}  // namespace

LPDISPATCH CWorksheet::get_Cells() { return GetDispatch(*this, kWorksheetCells); }

CString TEXTTXT_PAR::GetRangeStr(CWorksheet& sheet, int row, int column) {
    static const BYTE kCellArgs[] = VTS_I2 VTS_I2;
    COleDispatchDriver cells(sheet.get_Cells());
    VARIANT value;
    VariantInit(&value);
    cells.InvokeHelper(kItem, DISPATCH_PROPERTYGET, VT_VARIANT, &value, kCellArgs, static_cast<short>(row),
                       static_cast<short>(column));
    CString text;
    if (value.vt != VT_EMPTY && value.vt != VT_NULL) {
        // A range converts through its value.
        HRESULT hr = VariantChangeType(&value, &value, 0, VT_BSTR);
        if (FAILED(hr)) {
            VariantClear(&value);
            AfxThrowOleException(hr);
        }
        text = CString(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    }
    VariantClear(&value);
    return text;
}

bool TEXTTXT_PAR::GetExcelLastLine(CString& out, CString fileName, int sheet, int column) {
    out = L" ";
    DWORD attributes = GetFileAttributesW(fileName);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        AfxMessageBox(L"\u672A\u627E\u5230Excel\u6587\u4EF6\uFF01", MB_OK);
        return false;
    }

    COleDispatchDriver application;
    if (!application.CreateDispatch(L"Excel.Application")) {
        if (!AfxOleInit() || !application.CreateDispatch(L"Excel.Application")) return false;
    }

    COleDispatchDriver workbook;
    try {
        application.SetProperty(kApplicationVisible, VT_BOOL, FALSE);
        COleDispatchDriver workbooks(GetDispatch(application, kApplicationWorkbooks));
        static const BYTE kAddArgs[] = VTS_BSTR;
        LPDISPATCH added = nullptr;
        workbooks.InvokeHelper(kWorkbooksAdd, DISPATCH_METHOD, VT_DISPATCH, &added, kAddArgs,
                               fileName.GetString());
        workbook.AttachDispatch(added);
        COleDispatchDriver worksheets(GetDispatch(workbook, kWorkbookWorksheets));
        static const BYTE kItemArgs[] = VTS_I2;
        LPDISPATCH item = nullptr;
        worksheets.InvokeHelper(kItem, DISPATCH_PROPERTYGET, VT_DISPATCH, &item, kItemArgs,
                                static_cast<short>(sheet));
        CWorksheet worksheet(item);
        COleDispatchDriver(worksheet.get_Cells()).ReleaseDispatch();
        out = LastFilledCell(worksheet, column);
        CloseAndQuit(workbook, application, fileName);
    } catch (CException*) {
        CloseAndQuitQuietly(workbook, application, fileName);
        throw;
    }
    return true;
}
