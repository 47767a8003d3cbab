// Shared by the exceptions' GetErrorMessage.
#pragma once

#include <windows.h>

namespace daxmfc {

// Copies text into a caller's buffer of nMax characters, cut to fit and always terminated.
// FALSE when there is no buffer to copy into.
BOOL CopyMessage(LPCWSTR text, LPWSTR out, UINT nMax);

}  // namespace daxmfc
