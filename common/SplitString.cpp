#include "common/IniFile.h"
#include "common/SplitStringEx.h"

// The splitter without empty pieces, for CString callers.
void SplitString(std::vector<CString>& pieces, const CString& text, CString delimiter) {
    std::vector<std::wstring> fields;
    SplitStringEx(fields, text, std::move(delimiter), false);
    pieces.clear();
    for (auto& field : fields) pieces.emplace_back(std::move(field));
}
