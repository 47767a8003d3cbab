// The library's start-up, as a host sees it.
//
// Loading DaxBase.dll joins it to the host's chain of MFC extension modules by itself. A host
// that is itself a regular MFC library calls _InitDaxBaseDLL once, from its own start-up, so
// that the library's resources and run-time classes join that host's chain as well; exported
// from the 32-bit DLL as _InitDaxBaseDLL@0.
#pragma once

#include <afxmfcapi.h>
#include <windows.h>

extern "C" AFX_EXT_API void __stdcall _InitDaxBaseDLL();
