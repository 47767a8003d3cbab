/*
 * Selects a palette, or none for null, into a device context and returns the one selected before.
 */
#include <afxwin.h>

#include "daxmfc/Palette.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    HPALETTE previous =
        ::SelectPalette(m_hDC, pPalette ? static_cast<HPALETTE>(*pPalette) : nullptr, bForceBackground);
    return CPalette::FromHandle(previous);
}
