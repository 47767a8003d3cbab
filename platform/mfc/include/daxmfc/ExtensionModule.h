// Extension modules: DLLs that add their resources and run-time classes to the process.
//
// In the DLL's DllMain:
//   static AFX_EXTENSION_MODULE module = {};
//   attach: if (!AfxInitExtensionModule(module, hInstance)) return FALSE; new CDynLinkLibrary(module);
//   detach: AfxTermExtensionModule(module);
//
// A CDynLinkLibrary joins a process-wide chain when constructed and leaves it when deleted; the
// chain owns it, and AfxTermExtensionModule deletes the module's links and removes its class
// records from the class list. AfxFindResourceHandle walks the chain. Any thread may call;
// the chain is guarded by a lock.
#pragma once

#include "afxmfcapi.h"
#include "daxmfc/Object.h"

class COleObjectFactory;

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    COleObjectFactory* pFirstSharedFactory;
};

class DAXMFC_API CDynLinkLibrary : public CObject {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    // bSystem: searched after every other library of the chain.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

// Fills the record for the module; FALSE (and the record left uninitialised) for a null module.
DAXMFC_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Deletes the module's links and drops its classes; with bAll, those of every extension module.
DAXMFC_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
// The first module of the chain that holds the resource: the resource handle first, then each
// library in the order they joined, system libraries last; the resource handle when none has it.
DAXMFC_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
