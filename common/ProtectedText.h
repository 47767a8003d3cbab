// Passwords that the library keeps in configuration files, protected for the current Windows
// user by the system's data protection, so that the file alone does not give them away.
//
// The stored form is kProtectedPrefix followed by the protected bytes in upper-case hex: plain
// characters that no configuration dialect splits, trims or converts.
// Threads: any. Failure: ProtectText gives an empty text when the system refuses; a stored text
// that is not in the protected form, or that this user cannot open, is taken as it stands, so
// that passwords that older files hold in the clear are still read. Never log either side.
#pragma once

#include <afx.h>

constexpr wchar_t kProtectedPrefix[] = L"DPAPI:";

// The stored form of a clear text.
AFX_EXT_API CString ProtectText(const CString& clear);
// The clear text of a stored one: opened when it is in the protected form, else unchanged.
AFX_EXT_API CString ReadProtectedText(const CString& stored);
// Whether a text is a protected one that this user can open. The form alone is not enough: a
// password may well be typed as "DPAPI:" and hex digits, and is then still a clear text.
AFX_EXT_API bool IsProtectedText(const CString& text);
