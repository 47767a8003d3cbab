// The form of run-log lines and day folders, apart from the clock. Pure functions.
#pragma once

#include <windows.h>

#include <string>

// "[2024-01-31 09:05:07:42]  ": the milliseconds without leading zeros, then two blanks.
std::wstring FormatLogStamp(const SYSTEMTIME& time);

// "20240131": the name of the day folder of that time.
std::wstring DayFolderName(const SYSTEMTIME& time);
