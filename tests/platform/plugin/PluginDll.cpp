// An extension DLL as a host or the library builds one: its DllMain joins the module to the
// process's chain, and one serial class of its own is found by name while it is loaded.
#include <afxdllx.h>

class CPluginRecord : public CObject {
    DECLARE_SERIAL(CPluginRecord)
public:
    int m_value = 42;
};

IMPLEMENT_SERIAL(CPluginRecord, CObject, 1)

static AFX_EXTENSION_MODULE module = {};

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(module, hInstance)) return FALSE;
        new CDynLinkLibrary(module);
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(module);
    }
    return TRUE;
}
