#include "ui/FontFaces.h"

void AppendFaceOnce(CStringArray& names, CString& last, const CString& face) {
    if (face == last) return;
    last = face;
    names.Add(face);
}
