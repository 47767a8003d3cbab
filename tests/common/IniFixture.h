// Files in the suite's own folder, written and read back as raw bytes, so that expectations are
// the bytes on disk and never what the class under test reports about them.
#pragma once

#include <afx.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/IniFile.h"

// The executable's folder, with a trailing backslash: where CIniFile resolves relative names.
CString SuiteFolder();

// Writes bytes to the file (relative to the suite's folder), creating its folders.
void PutFile(const CString& relative, std::string_view bytes);
// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> FileBytes(const CString& relative);
void RemovePath(const CString& relative);

// Loads text through SetPath and Load, checking the result; Save writes to the same file.
struct LoadedIni {
    LoadedIni(const CString& relative, std::string_view bytes, int expectedResult);
    ~LoadedIni();
    // Saves and returns the bytes on disk.
    std::string Saved();

    CString relative;
    CIniFile ini;
};
