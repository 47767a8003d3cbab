// Shared by the exceptions' GetErrorMessage.
#pragma once

#include <windows.h>

#include <span>

namespace daxmfc {

// Copies the text of a cause, one of texts (the fallback's when out of range), into the buffer,
// with %1 standing for the file's name (or unnamed) and the first letter made a capital.
BOOL CopyCauseMessage(std::span<const LPCWSTR> texts, int cause, int fallback, LPCWSTR fileName,
                      LPCWSTR unnamed, LPWSTR out, UINT nMax);

// Copies text into a caller's buffer of nMax characters, cut to fit and always terminated.
// FALSE when there is no buffer to copy into.
BOOL CopyMessage(LPCWSTR text, LPWSTR out, UINT nMax);

}  // namespace daxmfc
