// The library's attachment to its MFC host.
//
// The run-time library has built the library's static objects before DllMain runs, and destroys
// them after it has run for the detach, so DllMain only joins and leaves the host's chain of
// extension modules: through that chain the host finds the library's resources and run-time
// classes. The language tables and the run log are created on first use, never here.
#include <afxdllx.h>

#include "common/Startup.h"

namespace {

AFX_EXTENSION_MODULE g_daxBaseModule = {};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_daxBaseModule, instance)) return FALSE;
        new CDynLinkLibrary(g_daxBaseModule);  // the chain owns it
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_daxBaseModule);
    }
    return TRUE;
}

extern "C" void __stdcall _InitDaxBaseDLL() { new CDynLinkLibrary(g_daxBaseModule); }
