// Sections and entries are kept sorted by their lower-cased names, the order in which the file is
// written. These find where a name is, or where it would go, and put a list read in any order
// in that order.
#pragma once

#include <algorithm>
#include <vector>

#include "common/IniFile.h"

template <typename T>
auto PlaceOf(std::vector<T>& items, const CString& lowerName, CString T::*name) {
    return std::lower_bound(items.begin(), items.end(), lowerName,
                            [name](const T& item, const CString& n) { return item.*name < n; });
}

template <typename T>
T* FindSorted(std::vector<T>& items, const CString& lowerName, CString T::*name) {
    auto at = PlaceOf(items, lowerName, name);
    return at != items.end() && (*at).*name == lowerName ? &*at : nullptr;
}

// Sorts items by name, keeping of equal names only the one that came first.
template <typename T>
void KeepFirstOfEachName(std::vector<T>& items, CString T::*name) {
    std::stable_sort(items.begin(), items.end(),
                     [name](const T& a, const T& b) { return a.*name < b.*name; });
    items.erase(std::unique(items.begin(), items.end(),
                            [name](const T& a, const T& b) { return a.*name == b.*name; }),
                items.end());
}
