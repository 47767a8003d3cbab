// Emptying a folder tree of its files at shut-down.
#include "common/Folders.h"
#include "ui/BaseFrame.h"

// Only real sub-folders are entered: a junction or a link may point anywhere on the disk, and
// following one would delete files outside the folder the host named.
void CBaseFrame::RemoveAllFiles(std::wstring folder) {
    if (folder.empty()) return;
    std::vector<std::wstring> entries;
    ListFolderFiles(folder, entries);
    for (const std::wstring& file : entries) DeleteFileW(file.c_str());
    ListSubFolders(folder, entries);
    for (const std::wstring& name : entries) RemoveAllFiles(folder + L"\\" + name);
}
