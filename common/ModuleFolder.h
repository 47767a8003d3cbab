// The folders of the running executable, where the library keeps its config, Log, lang and
// Autosave folders, and of any loaded module.
#pragma once

#include <windows.h>

#include <string>

// The folder of a loaded module's file (null: the executable) without a trailing backslash;
// empty when the module's file name cannot be had.
std::wstring FolderOfModule(HMODULE module);

// The executable's folder without a trailing backslash.
std::wstring ExecutableFolder();
