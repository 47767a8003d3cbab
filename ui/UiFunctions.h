// Small functions for the host's windows: pop-up menus, window texts, rule texts, the
// executable's version and starting programs through the shell.
//
// Call them on the user-interface thread. They show no message: failure is only their result.
#pragma once

#include <afxwin.h>

// Brings the menu's items up to date through the owner's update handlers (items without one stay
// as they are), then shows the menu at the mouse cursor. The chosen command reaches the owner as
// WM_COMMAND. Non-zero when the menu was shown; 0, and nothing shown, without a menu or owner.
AFX_EXT_API int PopupMenu(CMenu* menu, CWnd* owner);
// Shows sub-menu `subMenu` of the menu resource `menuId`, found along the resource chain. 0 when
// the resource or the sub-menu does not exist.
AFX_EXT_API int PopupMenu(UINT menuId, UINT subMenu, CWnd* owner);

// Sets the window's text; a null window is ignored.
AFX_EXT_API void SetWidgetTip(CWnd* window, CString& text);

// Reads the four values of a rule text "k1=v1 k2=v2 k3=v3 k4=v4" (blanks around the signs are
// allowed): v1, v2 and v4 as integers, v3 as text. When the text ends early, the first missing
// value becomes 0 (or empty) and the ones after it are left as they were.
extern "C" AFX_EXT_API void GetRulePara(CString& rule, int* first, int* second, CString& third, int* fourth);

// ProductName and ProductVersion of the running executable's version resource (block 080404b0).
// False when the executable has no version resource; true, and both texts left as they were,
// when it has one without those values.
extern "C" AFX_EXT_API bool GetProductAndVersion(CString& product, CString& version);

// Starts a program, or opens a document with its program, and does not wait for it.
AFX_EXT_API void ExeAttachPrag(CString& path);
