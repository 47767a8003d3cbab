/*
 * Gives the handle maps of a thread their pairs of functions, one wrapping a raw handle in a
 * temporary object and one taking the handle out again. The lock functions work on the calling
 * thread's state alone: they count nested locks, and the temporary objects go only when no lock is
 * left.
 */
#include "ThreadState.h"

#include <afxcmn.h>
#include <afxwin.h>

namespace daxmfc {

namespace {

// A temporary GDI object has the class of what its handle is, so a CPen* from FromHandle is
// really a CPen.
std::unique_ptr<CGdiObject> MakeGdiTemp(HGDIOBJ h) {
    std::unique_ptr<CGdiObject> object;
    switch (GetObjectType(h)) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            object = std::make_unique<CPen>();
            break;
        case OBJ_BRUSH:
            object = std::make_unique<CBrush>();
            break;
        case OBJ_FONT:
            object = std::make_unique<CFont>();
            break;
        case OBJ_BITMAP:
            object = std::make_unique<CBitmap>();
            break;
        case OBJ_REGION:
            object = std::make_unique<CRgn>();
            break;
        case OBJ_PAL:
            object = std::make_unique<CPalette>();
            break;
        // A handle of another kind, or one that GetObjectType does not recognise, still gets a
        // plain wrapper.
        default:
            object = std::make_unique<CGdiObject>();
    }
    object->m_hObject = h;
    return object;
}

}  // namespace

// Temporary objects never entered the permanent maps: their handles are only cleared.
ThreadState::ThreadState()
    : windows(
          [](HWND h) {
              auto w = std::make_unique<CWnd>();
              w->m_hWnd = h;
              return w;
          },
          [](CWnd& w) { w.m_hWnd = nullptr; }),
      dcs(
          [](HDC h) {
              auto dc = std::make_unique<CDC>();
              // Output and attribute queries go to the same device context, so letting go has to
              // clear both members.
              dc->m_hDC = dc->m_hAttribDC = h;
              return dc;
          },
          [](CDC& dc) { dc.m_hDC = dc.m_hAttribDC = nullptr; }),
      gdiObjects(&MakeGdiTemp, [](CGdiObject& o) { o.m_hObject = nullptr; }),
      imageLists(
          [](HIMAGELIST h) {
              auto list = std::make_unique<CImageList>();
              list->m_hImageList = h;
              return list;
          },
          [](CImageList& list) { list.m_hImageList = nullptr; }) {}

ThreadState::~ThreadState() {
    if (createHook) UnhookWindowsHookEx(createHook);
}

ThreadState& CurrentThread() {
    // Each thread has its own copy, so the maps and the lock count need no mutex.
    thread_local ThreadState state;
    return state;
}

}  // namespace daxmfc

void AFXAPI AfxLockTempMaps() { ++daxmfc::CurrentThread().tempMapLocks; }

// Locks nest: after two locks the first unlock takes the count from 2 to 1 and returns FALSE, the
// second reaches 0 and deletes. Without bDeleteTemps the count still falls, but the objects stay.
BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps) {
    daxmfc::ThreadState& state = daxmfc::CurrentThread();
    // The first test keeps the count from going below zero; an unlock without a lock goes straight
    // on to the deletion.
    if (state.tempMapLocks > 0 && --state.tempMapLocks > 0) return FALSE;
    if (bDeleteTemps) {
        state.windows.DeleteTemps();
        state.dcs.DeleteTemps();
        state.gdiObjects.DeleteTemps();
        state.menus.DeleteTemps();
        state.imageLists.DeleteTemps();
    }
    return TRUE;
}
