/*
 * Creates chains of folders and lists the direct entries of one folder. Both listings clear their
 * output, then share one enumeration that skips the dot names and passes each entry to a callback,
 * which selects by attributes. A folder that cannot be searched yields an empty list, just like an
 * empty folder.
 */
#include "common/Folders.h"

#include <windows.h>

#include "platform/win/UniqueHandle.h"

namespace {

bool IsDotOrDotDot(const wchar_t* name) { return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0; }

template <typename Visit>
void ForEachEntry(const std::wstring& folder, Visit visit) {
    WIN32_FIND_DATAW found;
    UniqueFind find(FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0));
    if (!find) return;
    // The search already filled found with the first entry when it opened, so visiting comes
    // before advancing.
    do {
        if (!IsDotOrDotDot(found.cFileName)) visit(found);
    } while (FindNextFileW(find.get(), &found));
}

}  // namespace

// For C:\a\b\run.txt this tries C:, C:\a and C:\a\b, parents first; run.txt is never created as a
// folder.
void MakeDirPath(const wchar_t* path) {
    if (!path) return;
    const std::wstring full = path;
    // Every prefix that ends before a backslash; those that exist, or are a drive or a
    // network share, simply fail.
    for (size_t p = full.find(L'\\'); p != std::wstring::npos; p = full.find(L'\\', p + 1))
        if (p > 0) CreateDirectoryW(full.substr(0, p).c_str(), nullptr);
}

void ListSubFolders(const std::wstring& folder, std::vector<std::wstring>& names) {
    names.clear();
    ForEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
        const DWORD attributes = found.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            names.push_back(found.cFileName);
    });
}

void ListFolderFiles(const std::wstring& folder, std::vector<std::wstring>& paths) {
    paths.clear();
    ForEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            paths.push_back(folder + L"\\" + found.cFileName);
    });
}
