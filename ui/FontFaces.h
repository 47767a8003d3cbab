// The face list of the font preload. Internal to the library.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// Fonts are enumerated once per face and character set, so one face comes several times in a
// row. Appends face unless it equals last, the face appended before; last becomes face. A
// vertical face ("@" and the name) differs from its face and is listed on its own.
void AppendFaceOnce(CStringArray& names, CString& last, const CString& face);
