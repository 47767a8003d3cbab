// The folder of the running program, with a trailing backslash: the library keeps its files
// (config, Log, lang, Autosave) there, and so does the example.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}
