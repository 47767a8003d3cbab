// Automation clients: COleDispatchDriver wraps one IDispatch pointer and calls its members by
// dispatch id; COleException and COleDispatchException carry what went wrong.
//
//   COleDispatchDriver app;
//   if (!app.CreateDispatch(L"Some.Application")) return;      // FALSE, nothing thrown
//   static const BYTE kArgs[] = VTS_BSTR;
//   app.InvokeHelper(0x10, DISPATCH_METHOD, VT_EMPTY, nullptr, kArgs, L"text");
//
// Ownership: a driver with m_bAutoRelease releases its pointer when it is destroyed or given
// another one; a copy adds a reference of its own. Results of type VT_DISPATCH are new
// references that the caller owns (attach them to a driver); a VT_VARIANT result is the
// caller's to VariantClear.
// Failure: InvokeHelper, SetProperty and GetProperty throw a new COleDispatchException when the
// server reports an exception of its own, and a new COleException for any other failing
// HRESULT; the catcher deletes it. CreateDispatch only returns FALSE.
// Threads: COM's rules: a driver is used on the thread (apartment) that created its object.
#pragma once

#include <oaidl.h>
#include <ole2.h>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Exception.h"

#include <cstdarg>

#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif

// Parameter type strings for InvokeHelper, concatenated: VTS_BSTR VTS_I2.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_BSTR "\x08"     // LPCOLESTR
#define VTS_BOOL "\x0B"     // BOOL
#define VTS_VARIANT "\x0C"  // const VARIANT*, passed by value

// A failing HRESULT of an OLE call.
class DAXMFC_API COleException : public CException {
    DECLARE_DYNAMIC(COleException)
public:
    COleException() = default;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    SCODE m_sc = S_OK;
};

// An exception that the automation server raised itself (DISP_E_EXCEPTION), with its texts.
class DAXMFC_API COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    WORD m_wCode = 0;
    SCODE m_scError = S_OK;  // the server's SCODE when it gave one instead of m_wCode
    CString m_strSource;
    CString m_strDescription;
    CString m_strHelpFile;
    DWORD m_dwHelpContext = 0;
};

[[noreturn]] DAXMFC_API void AFXAPI AfxThrowOleException(SCODE sc);

// Initialises OLE for the calling thread (an apartment of its own). TRUE when OLE is usable on
// the thread, also when it already was. The layer never uninitialises it.
DAXMFC_API BOOL AFXAPI AfxOleInit();

class DAXMFC_API COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    COleDispatchDriver(const COleDispatchDriver& dispatchSrc);
    const COleDispatchDriver& operator=(const COleDispatchDriver& dispatchSrc);
    ~COleDispatchDriver();

    // Creates the object of the class (or of the class registered under the ProgID) and takes
    // its IDispatch. FALSE on failure, with the SCODE in *pError when given.
    BOOL CreateDispatch(REFCLSID clsid, COleException* pError = nullptr);
    BOOL CreateDispatch(LPCTSTR lpszProgID, COleException* pError = nullptr);

    void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    void ReleaseDispatch();  // releases when m_bAutoRelease; the pointer becomes null

    // Calls member dwDispID with the arguments that pbParamInfo describes, one VTS_ byte each,
    // and stores the result (of type vtRet, converted when the server gave another) in pvRet.
    void AFX_CDECL InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                const BYTE* pbParamInfo, ...);
    void AFX_CDECL SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);
    void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;

    operator LPDISPATCH() const { return m_lpDispatch; }

    LPDISPATCH m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;

protected:
    void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                       va_list argList) const;
};
