// What the window layer keeps for each thread: the handle maps, the message being handled
// and the window being created.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "HandleMap.h"

class CDC;
class CGdiObject;
class CMenu;
class CImageList;
class CWnd;

namespace daxmfc {

// Temporary menus: made for a handle, and let go without destroying it.
std::unique_ptr<CMenu> NewTempMenu(HMENU h);
void ReleaseTempMenu(CMenu& menu);

struct ThreadState {
    ThreadState();
    ~ThreadState();
    ThreadState(const ThreadState&) = delete;
    ThreadState& operator=(const ThreadState&) = delete;

    HandleMap<CWnd, HWND> windows;
    HandleMap<CDC, HDC> dcs;
    HandleMap<CGdiObject, HGDIOBJ> gdiObjects;
    HandleMap<CMenu, HMENU> menus{&NewTempMenu, &ReleaseTempMenu};
    HandleMap<CImageList, HIMAGELIST> imageLists;
    int tempMapLocks = 0;

    MSG lastSentMsg{};         // the message the layer's window procedure is handling
    CWnd* creating = nullptr;  // the object that the next window created on this thread joins
    HHOOK createHook = nullptr;
};

// The calling thread's state, made on first use and destroyed when the thread ends.
ThreadState& CurrentThread();

}  // namespace daxmfc
