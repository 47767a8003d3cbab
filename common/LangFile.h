// The line rules and the written form of language files, apart from the file handling.
// Pure functions, used by CLang.
#pragma once

#include <afx.h>

#include <map>
#include <string>
#include <vector>

enum class LangKeyCase { Lower, Upper };

// File name of language index 0 to 17, or null.
const wchar_t* LangFileName(int lang);

// The text of a language file: UTF-16LE after the mark FF FE or without any mark, UTF-8
// after the mark EF BB BF.
std::wstring DecodeLangFile(const std::string& bytes);

// The lines of a decoded file as a text-mode reader of 2046 characters at a time sees them:
// CR LF read as LF and kept at the line's end, a longer line cut into several.
std::vector<CString> SplitLangLines(const std::wstring& text);

// Key and text of one line of a UTF-16 language file: false for a line shorter than two
// characters, a "##" comment, a line without "=" or a key longer than 255 characters.
bool ParseLangLine(const CString& line, LangKeyCase keyCase, CString& key, CString& text);

// The same for a line of a system-code-page file, where "##" anywhere makes a comment.
bool ParseAnsiLangLine(const char* line, CString& key, CString& text);

// The whole file as written: byte-order mark, "[ZOVAZA]", one padded line per entry.
std::wstring FormatLangFile(const std::map<CString, CString>& table);
