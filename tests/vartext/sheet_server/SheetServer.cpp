/*
 * Plays a spreadsheet application as an in-process COM server: it logs calls as text and answers
 * them from cells held in memory. A client obtains the class factory, creates the Application
 * object and walks down to a Cell, one Invoke for each object on the way. The exported functions
 * fill the column, arm a failure, and return the log and the count of references still held. They
 * share plain globals with the objects, so calls must not overlap.
 */
#include "SheetServer.h"

#include <oaidl.h>
#include <ole2.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts references, not objects: the constructor and AddRef add one, Release takes one off.
// SheetSetup leaves it alone, so a leaked reference still shows in later tests.
long g_live = 0;
std::wstring g_calls;
int g_column = 1;
std::vector<std::wstring> g_cells;
bool g_fillAll = false;
std::wstring g_failKind;
long g_failDispid = 0;

// Names the type exactly as passed, without converting it, so a row sent as VT_I4 would read VT:3
// and not I2.
std::wstring ArgText(const VARIANT& v) {
    wchar_t buffer[64];
    switch (v.vt) {
        case VT_I2:
            swprintf(buffer, 64, L"I2:%d", v.iVal);
            return buffer;
        case VT_BOOL:
            return v.boolVal ? L"BOOL:1" : L"BOOL:0";
        case VT_BSTR:
            return L"BSTR:" + std::wstring(v.bstrVal ? v.bstrVal : L"");
        case VT_ERROR:
            swprintf(buffer, 64, L"ERROR:%08lX", static_cast<unsigned long>(v.scode));
            return buffer;
        default:
            swprintf(buffer, 64, L"VT:%d", v.vt);
            return buffer;
    }
}

class SheetObject : public IDispatch {
public:
    // kind: Application, Workbooks, Workbook, Worksheets, Worksheet, Range, Cell.
    SheetObject(std::wstring kind, int row = 0, int column = 0)
        : m_kind(std::move(kind)), m_row(row), m_column(column) {
        ++g_live;
    }
    virtual ~SheetObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        ++g_live;
        return ++m_refs;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        --g_live;
        ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // No name resolves, so clients have to call by numeric dispatch id.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* info, UINT*) override {
        const bool put = (flags & DISPATCH_PROPERTYPUT) && params->cNamedArgs == 1 &&
                         params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        wchar_t head[64];
        swprintf(head, 64, L"%ls.%lX %ls", m_kind.c_str(), static_cast<unsigned long>(id),
                 put                              ? L"put"
                 : (flags & DISPATCH_PROPERTYGET) ? L"get"
                                                  : L"method");
        std::wstring line = head;
        std::vector<VARIANT> args;
        // Dispatch arguments arrive last first; walking down restores the written order. For row
        // 3, column 2, rgvarg holds 2 then 3 and the log says I2:3 I2:2. The copies are shallow:
        // their strings stay the caller's.
        for (UINT i = params->cArgs; i-- > 0;) {
            line += L" " + ArgText(params->rgvarg[i]);
            args.push_back(params->rgvarg[i]);
        }
        g_calls += line + L"\n";

        if (!g_failKind.empty() && g_failKind == m_kind && g_failDispid == id) {
            // Disarmed before returning, so the failure happens once and the later calls that
            // close and quit succeed. The failed call is already in the log.
            g_failKind.clear();
            if (info) {
                *info = {};
                info->wCode = 1004;
                info->bstrSource = SysAllocString(L"SheetServer");
                info->bstrDescription = SysAllocString(L"The cell cannot be read.");
            }
            return DISP_E_EXCEPTION;
        }
        return Answer(id, args, result);
    }

private:
    // Hands the constructor's reference to the caller, so no AddRef is needed. Without a result
    // nobody could release it, so it is dropped here.
    HRESULT Object(IDispatch* object, VARIANT* result) {
        if (!result) {
            object->Release();
            return S_OK;
        }
        VariantInit(result);
        result->vt = VT_DISPATCH;
        result->pdispVal = object;
        return S_OK;
    }

    HRESULT Answer(DISPID id, const std::vector<VARIANT>& args, VARIANT* result) {
        // VT_EMPTY is what remains for puts, methods without a value and blank cells.
        if (result) VariantInit(result);
        if (m_kind == L"Application" && id == 0x23C) return Object(new SheetObject(L"Workbooks"), result);
        if (m_kind == L"Workbooks" && id == 0xB5) return Object(new SheetObject(L"Workbook"), result);
        if (m_kind == L"Workbook" && id == 0x1EE) return Object(new SheetObject(L"Worksheets"), result);
        if (m_kind == L"Worksheets" && id == 0xAA) return Object(new SheetObject(L"Worksheet"), result);
        if (m_kind == L"Worksheet" && id == 0xEE) return Object(new SheetObject(L"Range"), result);
        if (m_kind == L"Range" && id == 0xAA && args.size() == 2)
            return Object(new SheetObject(L"Cell", args[0].iVal, args[1].iVal), result);
        if (m_kind == L"Cell" && id == DISPID_VALUE) {
            if (result) CellValue(*result);
            return S_OK;
        }
        return S_OK;  // puts, Close, Quit
    }

    // Leaves the variant empty for another column, a row outside the list or an empty text. Rows
    // count from 1, so row 2 reads g_cells[1]. The text =2.5 gives the double 2.5; without the
    // sign it stays a string.
    void CellValue(VARIANT& out) const {
        if (m_column != g_column) return;
        // Each row holds its own number, so row 32767 reads as 32767.0 and no blank cell ends the
        // column.
        if (g_fillAll) {
            out.vt = VT_R8;
            out.dblVal = m_row;
            return;
        }
        if (m_row < 1 || m_row > static_cast<int>(g_cells.size())) return;
        const std::wstring& text = g_cells[m_row - 1];
        if (text.empty()) return;
        if (text[0] == L'=') {
            out.vt = VT_R8;
            out.dblVal = _wtof(text.c_str() + 1);
        } else {
            out.vt = VT_BSTR;
            out.bstrVal = SysAllocString(text.c_str());
        }
    }

    std::wstring m_kind;
    int m_row, m_column;
    ULONG m_refs = 1;
};

// The one instance is static, so its reference counts are constants and it stays out of g_live.
class Factory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        auto* application = new SheetObject(L"Application");
        // QueryInterface raises the count from 1 to 2 and Release brings it back to the client's
        // 1. If the interface is refused, that Release deletes the object.
        HRESULT hr = application->QueryInterface(riid, out);
        application->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;
std::wstring g_returned;

}  // namespace

extern "C" __declspec(dllexport) HRESULT
    __stdcall DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (clsid != kSheetServerClsid) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, out);
}

// Stays loaded: the test reads its record after the element has released everything.
extern "C" __declspec(dllexport) HRESULT __stdcall DllCanUnloadNow() { return S_FALSE; }

// Copies the texts, so the caller's array may go. It also disarms any failure, so SheetFail must
// come afterwards.
extern "C" __declspec(dllexport) void __cdecl SheetSetup(int column, const wchar_t* const* cells, int count,
                                                         bool fillAll) {
    g_column = column;
    g_cells.assign(cells, cells + count);
    g_fillAll = fillAll;
    g_failKind.clear();
    g_calls.clear();
}

extern "C" __declspec(dllexport) void __cdecl SheetFail(const wchar_t* kind, long dispid) {
    g_failKind = kind;
    g_failDispid = dispid;
}

extern "C" __declspec(dllexport) const wchar_t* __cdecl SheetCalls() {
    // The copy keeps the returned pointer valid until the next SheetCalls, although the log is
    // emptied here.
    g_returned = g_calls;
    g_calls.clear();
    return g_returned.c_str();
}

extern "C" __declspec(dllexport) long __cdecl SheetLive() { return g_live; }
