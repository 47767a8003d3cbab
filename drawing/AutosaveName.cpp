#include "drawing/AutosaveName.h"

#include <cwctype>
#include <string_view>

namespace {

constexpr std::wstring_view kExtension = L".qorx";

bool IsForbidden(wchar_t c) {
    return c < 0x20 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos;
}

// Windows opens these names as devices, whatever extension follows them.
bool IsDeviceName(const std::wstring& name) {
    std::wstring stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.pop_back();
    for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
    if (stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"NUL" || stem == L"CONIN$" ||
        stem == L"CONOUT$")
        return true;
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1' &&
           stem[3] <= L'9';
}

}  // namespace

std::wstring AutosaveFileName(const std::wstring& title) {
    std::wstring name = title;
    for (wchar_t& c : name)
        if (IsForbidden(c)) c = L'_';
    if (IsDeviceName(name)) name.insert(0, 1, L'_');
    if (!name.ends_with(kExtension)) name += kExtension;
    return name;
}
