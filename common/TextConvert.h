// Conversions between UTF-8, the system code page and UTF-16 text, used inside the library
// (none of them is exported).
//
// They have no state and may be called from any thread. The two *Alloc functions return a
// new[] array that the caller frees with delete[]; when that array cannot be allocated they
// show a message box and end the process with exit code 1, since their callers have no way
// to go on without the text.
#pragma once

#include <afx.h>

#include <string>

// out = the UTF-8 text as UTF-16; empty when the input is null or not valid UTF-8.
void Utf8ToCString(const char* utf8, CString& out);

// The system-code-page text as a new UTF-16 array; null for a null input.
wchar_t* AnsiToWideAlloc(const char* text);

// The text in the system code page as a new array; null for a null input. Characters that the
// code page cannot hold become its default character.
char* WideToAnsiAlloc(const wchar_t* text);

// The text in the system code page; empty for an empty text.
std::string WStringToAnsi(const std::wstring& text);
