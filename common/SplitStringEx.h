// Splitting a text at a delimiter into trimmed pieces. Pure and thread-free.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

// pieces = the fields of text between delimiters, each trimmed. Leading and trailing empty
// fields never appear; inner empty fields appear only when keepEmpty is true. A text without
// the delimiter is one piece, a text of blanks none.
void SplitStringEx(std::vector<std::wstring>& pieces, const CString& text, CString delimiter, bool keepEmpty);
