/*
 * Calls the methods and properties of an Automation object with ordinary C++ arguments.
 * InvokeHelper, SetProperty and GetProperty all lead to InvokeHelperV, which packs the arguments
 * into VARIANTs by a zero-ended list of type bytes, calls Invoke, and then stores the result or
 * throws. The object holds one interface pointer, and m_bAutoRelease tells whether ReleaseDispatch
 * gives up a reference with it.
 */
#include <afxdisp.h>

#include <vector>

// No reference is added: with bAutoRelease the caller's own passes to this object, without it the
// pointer is borrowed.
COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease) {}

// The copy takes a reference of its own and so must release it, even when the source has merely
// borrowed the pointer.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc)
    : m_lpDispatch(dispatchSrc.m_lpDispatch), m_bAutoRelease(TRUE) {
    if (m_lpDispatch) m_lpDispatch->AddRef();
}

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc) {
    if (this != &dispatchSrc) {
        // Adding comes before releasing: if both hold the same interface, releasing first could
        // drop the last reference.
        if (dispatchSrc.m_lpDispatch) dispatchSrc.m_lpDispatch->AddRef();
        ReleaseDispatch();
        m_lpDispatch = dispatchSrc.m_lpDispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* pError) {
    // The old object is given up before the new one is tried, so a failed creation leaves none
    // attached.
    ReleaseDispatch();
    LPDISPATCH dispatch = nullptr;
    HRESULT hr =
        CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr)) {
        if (pError) pError->m_sc = hr;
        return FALSE;
    }
    AttachDispatch(dispatch, TRUE);
    return TRUE;
}

BOOL COleDispatchDriver::CreateDispatch(LPCTSTR lpszProgID, COleException* pError) {
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(lpszProgID, &clsid);
    // An unknown ProgID returns before anything is released, so the object held so far stays
    // attached.
    if (FAILED(hr)) {
        if (pError) pError->m_sc = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, pError);
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease) {
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

void COleDispatchDriver::ReleaseDispatch() {
    if (m_lpDispatch && m_bAutoRelease) m_lpDispatch->Release();
    // Once the pointer is null, a further call, such as the destructor's, does nothing.
    m_lpDispatch = nullptr;
}

namespace {

// Arguments built for one call; each is cleared when the call is over, whatever happened.
struct DispatchArgs {
    std::vector<VARIANT> values;
    ~DispatchArgs() {
        for (VARIANT& value : values) VariantClear(&value);
    }
};

// Reads one argument of the given VTS_ type from the list into a new VARIANT.
VARIANT TakeArgument(BYTE type, va_list& argList) {
    VARIANT value;
    VariantInit(&value);
    switch (type) {
        case VT_I2:
            value.vt = VT_I2;
            // A short passed through an ellipsis arrives as an int and has to be read as one.
            value.iVal = static_cast<SHORT>(va_arg(argList, int));
            break;
        case VT_BOOL:
            value.vt = VT_BOOL;
            // Automation's true is -1, so the BOOL cannot simply be copied.
            value.boolVal = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_BSTR: {
            LPCOLESTR text = va_arg(argList, LPCOLESTR);
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocString(text ? text : L"");
            if (!value.bstrVal) AfxThrowMemoryException();
            break;
        }
        case VT_VARIANT: {
            const VARIANT* source = va_arg(argList, const VARIANT*);
            // A full copy, so that clearing the arguments after the call leaves the caller's
            // VARIANT alone.
            HRESULT hr = VariantCopy(&value, const_cast<VARIANT*>(source));  // only read
            if (FAILED(hr)) AfxThrowOleException(hr);
            break;
        }
        default:
            AfxThrowInvalidArgException();
    }
    return value;
}

// Stores the call's result in the caller's variable of type vtRet.
void StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet) {
    // The contents move out bit by bit, and the emptied source then has nothing left to free.
    // Whatever the caller's VARIANT held before is overwritten without being cleared.
    if (vtRet == VT_VARIANT) {
        *static_cast<VARIANT*>(pvRet) = result;  // the caller owns it now
        VariantInit(&result);
        return;
    }
    // A server may answer in another type, such as VT_I4 where VT_I2 is wanted. 7 converts; 70000
    // does not fit a short and ends in an exception.
    if (result.vt != vtRet) {
        HRESULT hr = VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr)) {
            VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    switch (vtRet) {
        case VT_I2:
            *static_cast<short*>(pvRet) = result.iVal;
            break;
        case VT_BOOL:
            *static_cast<BOOL*>(pvRet) = result.boolVal != VARIANT_FALSE;
            break;
        // The length is passed along, so null characters within the text are kept.
        case VT_BSTR:
            *static_cast<CString*>(pvRet) =
                CString(result.bstrVal, static_cast<int>(SysStringLen(result.bstrVal)));
            break;
        case VT_DISPATCH:
            *static_cast<LPDISPATCH*>(pvRet) = result.pdispVal;  // the caller owns the reference
            // Emptying the VARIANT keeps a later VariantClear from releasing the reference just
            // handed over.
            VariantInit(&result);
            return;
        default:
            VariantClear(&result);
            AfxThrowInvalidArgException();
    }
    VariantClear(&result);
}

[[noreturn]] void ThrowServerException(EXCEPINFO& info) {
    // A server may put off filling in the details until asked, so this has to come before any
    // field is read.
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    auto* e = new COleDispatchException(info.bstrDescription ? info.bstrDescription : L"", info.dwHelpContext,
                                        info.wCode);
    e->m_scError = info.scode;
    if (info.bstrSource) e->m_strSource = info.bstrSource;
    if (info.bstrHelpFile) e->m_strHelpFile = info.bstrHelpFile;
    // The strings belong to the receiver of the EXCEPINFO. They are freed once the exception has
    // its copies; a null one is ignored.
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    throw e;
}

}  // namespace

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList) const {
    if (!m_lpDispatch) AfxThrowOleException(E_POINTER);

    // This object owns the values. The reversed list below holds bitwise copies of them, so
    // clearing that one as well would free the same strings twice.
    DispatchArgs args;
    for (const BYTE* type = pbParamInfo; type && *type; ++type)
        args.values.push_back(TakeArgument(*type, argList));
    // IDispatch takes the arguments last first.
    std::vector<VARIANT> reversed(args.values.rbegin(), args.values.rend());

    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = {};
    params.rgvarg = reversed.empty() ? nullptr : reversed.data();
    params.cArgs = static_cast<UINT>(reversed.size());
    // A property put must name its new value. That is the last argument given, which reversing
    // puts first, where the one name applies: index 2 and value 7 become {7, 2}, and 7 is the
    // named one.
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }

    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info = {};
    UINT argError = 0;
    HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                      vtRet == VT_EMPTY ? nullptr : &result, &info, &argError);
    // Tested before the general failure, which would also match, because this code alone comes
    // with details in info.
    if (hr == DISP_E_EXCEPTION) {
        VariantClear(&result);
        ThrowServerException(info);
    }
    if (FAILED(hr)) {
        VariantClear(&result);
        AfxThrowOleException(hr);
    }
    if (vtRet != VT_EMPTY && pvRet) StoreResult(result, vtRet, pvRet);
    // Matters when a result was asked for but pvRet is null; after StoreResult the VARIANT is
    // already empty.
    VariantClear(&result);
}

void AFX_CDECL COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                                const BYTE* pbParamInfo, ...) {
    va_list argList;
    va_start(argList, pbParamInfo);
    // va_end has to run on the way out of an exception too, hence the catch and rethrow.
    try {
        InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void AFX_CDECL COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
    // A list of one type, closed by the zero at which the loop in InvokeHelperV stops.
    const BYTE paramInfo[2] = {static_cast<BYTE>(vtProp), 0};
    va_list argList;
    va_start(argList, vtProp);
    try {
        InvokeHelperV(dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, paramInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
    // Without a type list no argument is read, so the null va_list is never used.
    InvokeHelperV(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, nullptr, nullptr);
}
