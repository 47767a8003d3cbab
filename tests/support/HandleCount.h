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

// The number of GDI objects of the process. GetGuiResources answers 0 under Wine, but Wine takes
// a GDI handle by its index alone when the upper half is zero, so every index that
// GetObjectType knows is a live object.
inline int GdiObjectCount() {
    int n = 0;
    for (UINT_PTR index = 1; index < 0x10000; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++n;
    return n;
}

namespace handle_count_detail {
// Window enumeration calls back with the system's calling convention, which lambdas lack in
// the 32-bit build.
inline BOOL CALLBACK CountOne(HWND, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return TRUE;
}
inline BOOL CALLBACK CountWithChildren(HWND window, LPARAM data) {
    CountOne(window, data);
    EnumChildWindows(window, CountOne, data);
    return TRUE;
}
}  // namespace handle_count_detail

// The windows that the calling thread owns, top-level ones and their children.
inline int ThreadWindowCount() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), handle_count_detail::CountWithChildren,
                      reinterpret_cast<LPARAM>(&n));
    return n;
}
