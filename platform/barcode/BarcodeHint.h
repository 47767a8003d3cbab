// The barcode library, bound at run time: radazariru.dll, loaded by full path from a folder that
// the caller names (the library's own), never through the search path.
//
// BarcodeRatioHint returns the library's hint on the bar and space widths of a symbology, a
// narrow text of tokens "1B".."4B" and "1S".."4S". Without the library or its function, or when
// the function gives no text, the hint is empty. The library is loaded for the call and freed
// after it, so a library put in place later is found. Any thread. Internal to the library.
#pragma once

#include <string>

inline constexpr wchar_t kBarcodeLibraryName[] = L"radazariru.dll";

// `folder` ends with a backslash.
std::string BarcodeRatioHint(const std::wstring& folder, int symbology);
