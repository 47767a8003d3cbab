#include "drawing/VarAdv.h"

void tagVarAdv::AddAllProp(bool) {
    AddProp("bSpliltStr", &bSpliltStr);
    AddProp("bSplit", &bSplit);
    AddProp("bMkSelf", &bMkSelf);
    AddProp("bFixWidth", &bFixWidth);
    AddProp("fCharWidth", &fCharWidth);
    AddProp("vecSplitRule", &vecSplitRule);
    AddProp("wstrSeparator", &wstrSeparator);
}
