// Which day folders of the run log a retention pass removes. Pure functions.
#pragma once

#include <string>
#include <vector>

// Day folders kept for an ILOGLEAVEDAY value: 0 → 1, 1 → 7, 2 and 3 → 30, 4 → 99999. Any
// other value keeps every folder.
int KeepDaysFor(int leaveDaySetting);

// The folders to remove so that keep remain: the first by name (oldest days first, and any
// other name in its place in that order), never today's folder.
std::vector<std::wstring> FoldersToRemove(std::vector<std::wstring> names, int keep,
                                          const std::wstring& today);
