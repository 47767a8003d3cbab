#include "drawing/ArrayRecords.h"

void ARRAY_PAR_RECT::AddAllProp(bool) {
    AddProp("ARRAY_PAR_RECT_bEnabled", &bEnabled);
    AddProp("ARRAY_PAR_RECT_iDirection", &iDirection);
    AddProp("ARRAY_PAR_RECT_iPathType", &iPathType);
    AddProp("ARRAY_PAR_RECT_nCountX", &nCountX);
    AddProp("ARRAY_PAR_RECT_nCountY", &nCountY);
    AddProp("ARRAY_PAR_RECT_fDistenceX", &fDistenceX);
    AddProp("ARRAY_PAR_RECT_fDistenceY", &fDistenceY);
    AddProp("ARRAY_PAR_RECT_iDirectionBase", &iDirectionBase);
}

void ARRAY_PAR_CIRCLE::AddAllProp(bool) {
    AddProp("ARRAY_PAR_CIRCLE_iDirection", &iDirection);
    AddProp("ARRAY_PAR_CIRCLE_nCount", &nCount);
    AddProp("ARRAY_PAR_CIRCLE_fRadis", &fRadis);
    AddProp("ARRAY_PAR_CIRCLE_fStartAngle", &fStartAngle);
    AddProp("ARRAY_PAR_CIRCLE_fSweepAngle", &fSweepAngle);
    AddProp("ARRAY_PAR_CIRCLE_iRotateType", &iRotateType);
}

void ARRAY_PAR_SPCIAL::AddAllProp(bool keyMode, bool) {
    m_bKeyMode = keyMode;
    AddProp("ARRAY_PAR_SPCIAL_RECT_iDirection", &iDirection);
    AddProp("ARRAY_PAR_SPCIAL_RECT_iPathType", &iPathType);
    AddProp("ARRAY_PAR_SPCIAL_RECT_nCountX", &nCountX);
    AddProp("ARRAY_PAR_SPCIAL_RECT_nCountY", &nCountY);
    AddProp("ARRAY_PAR_SPCIAL_RECT_fDistenceX", &fDistenceX);
    AddProp("ARRAY_PAR_SPCIAL_RECT_fDistenceY", &fDistenceY);
    AddProp("ARRAY_PAR_SPCIAL_RECT_bGapDistance", &bGapDistance);
    AddProp("ARRAY_PAR_SPCIAL_RECT_fGapDistanceX", &fGapDistanceX);
    AddProp("ARRAY_PAR_SPCIAL_RECT_fGapDistanceY", &fGapDistanceY);
    AddProp("ARRAY_PAR_SPCIAL_RECT_bSerialArrayMode", &bSerialArrayMode);
}
