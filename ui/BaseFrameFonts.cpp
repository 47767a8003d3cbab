// The font preload: every installed face, named once, for the host's font lists.
#include <windows.h>

#include <gdiplus.h>

#include <atomic>

#include "ui/BaseFrame.h"
#include "ui/FontFaces.h"

namespace {

// The face appended last, over every preload of the process: the host runs one at a time.
CString g_lastFace;

// A callback from the system: nothing may leave it. Out of memory ends the enumeration.
int CALLBACK PreloadFontFamilyProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM frame) try {
    const CString face = font->lfFaceName;
    // Asking GDI+ for the family once loads it, so that the first drawing in it is not slow.
    CString family = face;
    family.Remove(L'@');
    { Gdiplus::FontFamily warm(family.GetString()); }
    AppendFaceOnce(reinterpret_cast<CBaseFrame*>(frame)->m_arrFontNames, g_lastFace, face);
    return 1;
} catch (...) {
    return 0;
}

}  // namespace

unsigned int CBaseFrame::ThreadPreloadFonts(void* frame) {
    auto* self = static_cast<CBaseFrame*>(frame);
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    HDC screen = ::GetWindowDC(nullptr);
    EnumFontFamiliesExW(screen, &all, PreloadFontFamilyProc, reinterpret_cast<LPARAM>(self), 0);
    ::ReleaseDC(nullptr, screen);
    // Released last, so that a host that sees the flag sees the whole list.
    std::atomic_ref<int>(self->m_bFontsLoaded).store(1, std::memory_order_release);
    return 1;
}
