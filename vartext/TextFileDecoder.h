// The text of a text file as the file elements read it, whatever encoding the file was saved in.
//
// A byte-order mark decides first: EF BB (UTF-8), FF FE (UTF-16 little-endian) or FE FF (UTF-16
// big-endian); the mark itself is not part of the text, and a last odd byte of UTF-16 is dropped.
// A file without one is UTF-8 when it is valid UTF-8 (the text is then trimmed at both ends),
// and otherwise text in the system code page, untrimmed. The text ends at its first NUL.
//
// Pure functions without state; any thread may call them. They never fail: bytes that decode
// to nothing give an empty text.
#pragma once

#include <afx.h>

#include <string>
#include <string_view>
#include <vector>

// The text that the bytes of a whole file hold.
CString DecodeTextFile(std::string_view bytes);

// The lines of a text split at "\n", each trimmed (so carriage returns go). Empty lines inside
// are kept, as empty strings; empty lines at the start and at the end are dropped.
std::vector<std::wstring> SplitTextLines(const CString& text);
