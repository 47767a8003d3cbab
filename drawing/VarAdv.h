// tagVarAdv: the advanced options of a variable-text element: whether and how its text is split,
// whether it marks itself, a fixed character width, a separator and a list of split rules.
// The record owns its rules; copies copy them (each rule as SPLITRULE copies). The compiler's
// copies do exactly that. Threads: one at a time per record.
#pragma once

#include "drawing/TextRecords.h"

#include <string>
#include <vector>

class AFX_EXT_CLASS tagVarAdv : public SriBase {
public:
    void Copy(const tagVarAdv& other) { *this = other; }
    void AddAllProp(bool bForRead) override;

    int bSplit = 0;
    int bMkSelf = 1;
    int bFixWidth = 0;
    float fCharWidth = 10.0f;
    int bSpliltStr = 0;
    std::wstring wstrSeparator = L";";
    std::vector<SPLITRULE> vecSplitRule;
};
