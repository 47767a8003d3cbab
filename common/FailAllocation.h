// What the library does when memory for its own working objects runs out: there is no sane way
// on, so it says so in a message box and ends the process with exit code 1.
// Threads: any. Never returns.
#pragma once

#include <windows.h>

// Shows text (a value, never a format) under the caption "error", then ends the process.
[[noreturn]] void FailAllocation(const wchar_t* text);
