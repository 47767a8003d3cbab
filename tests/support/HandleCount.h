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

// The number of live GDI objects of the process. GetGuiResources answers 0 under Wine, but
// Wine takes a handle whose upper half is zero for the object of that slot, whatever its
// generation, so every slot that names an object counts. Take the count after a first round
// of the work measured: a device context's first use creates objects that stay.
inline int GdiObjectCount() {
    int n = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; ++slot)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++n;
    return n;
}

// The number of windows of the calling thread, children included.
inline int ThreadWindowCount() {
    int n = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND wnd, LPARAM count) {
            ++*reinterpret_cast<int*>(count);
            EnumChildWindows(
                wnd, [](HWND, LPARAM c) { return ++*reinterpret_cast<int*>(c), TRUE; }, count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}
