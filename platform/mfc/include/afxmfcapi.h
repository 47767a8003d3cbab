// Export macros of the MFC layer and of extension libraries built on it.
//
// DAXMFC_API marks what the layer's own DLL exports. AFX_EXT_CLASS, AFX_EXT_API and
// AFX_EXT_DATA keep MFC's meaning: exported while building an extension library (_AFXEXT),
// imported by everyone else.
#pragma once

#ifdef DAXMFC_BUILD
#define DAXMFC_API __declspec(dllexport)
#else
#define DAXMFC_API __declspec(dllimport)
#endif

#ifdef _AFXEXT
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
