// The folder of the running executable, where the library keeps its config, Log, lang and
// Autosave folders.
#pragma once

#include <string>

// The executable's folder without a trailing backslash.
std::wstring ExecutableFolder();
