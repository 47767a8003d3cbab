// Stepping and backing up the whole list touch only the kinds that count or walk a file: the
// serial and vehicle numbers, the database rows and the file lines. Each of those kinds adds its
// case here beside its own class; every other kind has nothing to step or back up.
#include "vartext/TextCarVinPar.h"
#include "vartext/TextFilesPar.h"
#include "vartext/TextSnPar.h"
#include "vartext/TextSqlPar.h"
#include "vartext/VarTextPar.h"

int VARTEXT_PAR::VarChangeSn(int nMode) {
    for (TEXT_ELEMENT* element : vecTextElement) {
        switch (static_cast<TextElementKind>(element->m_nElementType)) {
            case TextElementKind::SerialNumber:
                if (auto* sn = dynamic_cast<TEXT_SN_PAR*>(element)) sn->SnChange(nMode);
                break;
            case TextElementKind::VehicleNumber:
                if (auto* vin = dynamic_cast<TEXT_CARVIN_PAR*>(element)) vin->CarSnChange(nMode);
                break;
            case TextElementKind::FileLines:
                element->m_bLastLine = false;
                if (auto* lines = dynamic_cast<TEXT_FILES_PAR*>(element)) lines->m_iTextLine = 1;
                break;
            default:
                break;
        }
    }
    return 1;
}

void VARTEXT_PAR::SaveCurVar() {
    for (TEXT_ELEMENT* element : vecTextElement) {
        if (!element) continue;
        switch (static_cast<TextElementKind>(element->m_nElementType)) {
            case TextElementKind::SerialNumber:
                if (auto* sn = dynamic_cast<TEXT_SN_PAR*>(element)) sn->m_csSavedCurSn = sn->m_csCurSn;
                break;
            case TextElementKind::VehicleNumber:
                if (auto* vin = dynamic_cast<TEXT_CARVIN_PAR*>(element))
                    vin->m_csSavedCurCarSn = vin->m_csCurCarSn;
                break;
            case TextElementKind::Database:
                if (auto* sql = dynamic_cast<TEXT_SQL_PAR*>(element)) sql->m_nLineNoBack = sql->m_nLineNo;
                break;
            case TextElementKind::FileLines:
                if (auto* lines = dynamic_cast<TEXT_FILES_PAR*>(element))
                    lines->m_nLineNoBack = static_cast<int>(lines->m_iTextLine);
                break;
            default:
                break;
        }
    }
}
