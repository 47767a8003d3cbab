// Stepping and backing up the whole list touch only the kinds that count or walk a file: the
// serial and vehicle numbers, the database rows and the file lines. Each of those kinds adds its
// case here beside its own class; every other kind has nothing to step or back up.
#include "vartext/VarTextPar.h"

int VARTEXT_PAR::VarChangeSn(int nMode) {
    for (TEXT_ELEMENT* element : vecTextElement) {
        switch (static_cast<TextElementKind>(element->m_nElementType)) {
            default:
                (void)nMode;
                break;
        }
    }
    return 1;
}

void VARTEXT_PAR::SaveCurVar() {
    for (TEXT_ELEMENT* element : vecTextElement) {
        if (!element) continue;
        switch (static_cast<TextElementKind>(element->m_nElementType)) {
            default:
                break;
        }
    }
}
