// The number of handles that the process holds, for tests that show nothing leaks.
//
// GetProcessHandleCount answers 0 under Wine, so this asks the handle table itself: every value
// that GetHandleInformation accepts is an open handle. Kernel objects and sockets both count.
#pragma once

#include <windows.h>

inline int OpenHandleCount() {
    int n = 0;
    for (UINT_PTR value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++n;
    }
    return n;
}
