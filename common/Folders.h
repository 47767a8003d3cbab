// Folder helpers of the run log. Paths are wide throughout, so any character of the
// executable's path works whatever the code page. Failures are silent: the caller goes on.
#pragma once

#include <string>
#include <vector>

// Creates every missing folder of the folder part of path, up to its last backslash.
void MakeDirPath(const wchar_t* path);

// Names of the real sub-folders of folder, without "." and "..", in no particular order.
// Junctions and links (reparse points) are left out, so that nothing follows them.
void ListSubFolders(const std::wstring& folder, std::vector<std::wstring>& names);

// Full paths (folder, a backslash, name) of the files in folder, sub-folders excluded.
void ListFolderFiles(const std::wstring& folder, std::vector<std::wstring>& paths);
