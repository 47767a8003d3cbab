/*
 * Appends the texts of one piece to a file as UTF-8 lines, reporting success only if every write
 * and the final close succeeded.
 */
#include "MarkManager.h"

#include "ExeFolder.h"

#include <cstdio>
#include <string>
#include <vector>

bool CMarkManager::DoMark(const std::vector<tagDevDocs>&, const tagMarkCtlData*, void* user, bool preview) {
    if (preview || !user) return false;
    const auto& texts = *static_cast<const std::vector<CString>*>(user);
    FILE* file = _wfopen((ExeFolder() + L"marked.txt").c_str(), L"ab");
    if (!file) return false;
    bool whole = true;
    for (const CString& text : texts) {
        // One UTF-16 unit needs at most three UTF-8 bytes, so the conversion fits; the resize then
        // cuts the line to the bytes really produced.
        std::string line(static_cast<std::size_t>(text.GetLength()) * 3, '\0');
        line.resize(
            static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), line.data(),
                                                         static_cast<int>(line.size()), nullptr, nullptr)));
        line += "\r\n";
        whole = std::fwrite(line.data(), 1, line.size(), file) == line.size() && whole;
    }
    return std::fclose(file) == 0 && whole;
}
