#include "common/LogRetention.h"

#include <windows.h>

#include <algorithm>
#include <climits>

int KeepDaysFor(int leaveDaySetting) {
    constexpr int kKeep[] = {1, 7, 30, 30, 99999};
    return leaveDaySetting >= 0 && leaveDaySetting < 5 ? kKeep[leaveDaySetting] : INT_MAX;
}

std::vector<std::wstring> FoldersToRemove(std::vector<std::wstring> names, int keep,
                                          const std::wstring& today) {
    if (keep < 0 || names.size() <= static_cast<size_t>(keep)) return {};
    // The file system names folders without regard to case, so they are ordered that way too;
    // the listing order itself is the file system's business and not relied on.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    });
    names.resize(names.size() - static_cast<size_t>(keep));
    std::erase_if(names, [&](const std::wstring& name) {
        return CompareStringOrdinal(name.c_str(), -1, today.c_str(), -1, TRUE) == CSTR_EQUAL;
    });
    return names;
}
