// Reading parameter sets from a real config\QrxPar.cfg in the suite's folder, opened by name as
// the application opens it. Every read also checks that the file is byte for byte unchanged once
// its file object is gone: the library never writes this file.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "support/TestFiles.h"
#include "device/QrxParReader.h"

constexpr wchar_t kSetFile[] = L"config\\QrxPar.cfg";

// A complete file of one section [S1] holding the given lines ("KEY=value\r\n" each).
std::string SetFileText(const std::string& lines, const std::string& section = "S1");

// Writes the file, reads the section into a new set and checks the file afterwards. A suite run
// that may run beside another start of the same suite names a file of its own.
tagQrxPar ReadSet(const std::string& fileText, const CString& section = L"S1",
                  const CString& path = kSetFile);
