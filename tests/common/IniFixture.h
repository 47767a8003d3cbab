// A configuration file in the suite's own folder, loaded from bytes that a test gives and saved
// back to bytes on disk (file helpers: support/TestFiles.h).
#pragma once

#include <afx.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/IniFile.h"
#include "support/CStringPrint.h"
#include "support/TestFiles.h"

// Loads text through SetPath and Load, checking the result; Save writes to the same file.
struct LoadedIni {
    LoadedIni(const CString& relative, std::string_view bytes, int expectedResult);
    ~LoadedIni();
    // Saves and returns the bytes on disk.
    std::string Saved();

    CString relative;
    CIniFile ini;
};
