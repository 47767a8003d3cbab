// The split rule and the advanced options of a variable text as test cases: the drawing
// records' table and the text elements, which nest the options, share them.
#pragma once

#include "RecordCases.h"

#include <DaxBase.h>

#include <string>

inline RecordCase SplitRuleCase() {
    using R = SPLITRULE;
    return CaseOf<R>("SPLITRULE")
        .F("iPos", &R::iPos, 1, 3)
        .F("iTotal", &R::iTotal, 1, 4)
        .F("SplitRuleWstrName", &R::wstrName, std::wstring(), std::wstring(L"Part"))
        .F("iMode", &R::iMode, 0, 2)
        .F("wstrName", &R::wstrName, std::wstring(), std::wstring(L"Part"));
}

inline RecordCase VarAdvCase() {
    using R = tagVarAdv;
    const RecordCase rule = SplitRuleCase();
    return CaseOf<R>("tagVarAdv")
        .F("bSpliltStr", &R::bSpliltStr, 0, 1)
        .F("bSplit", &R::bSplit, 0, 1)
        .F("bMkSelf", &R::bMkSelf, 1, 0)
        .F("bFixWidth", &R::bFixWidth, 0, 1)
        .F("fCharWidth", &R::fCharWidth, 10.0f, 12.5f)
        // A changed rule, then a default one: the second must not inherit the first's values.
        .Row(
            "vecSplitRule", [](bool) { return I32(28) + I32(0); },
            [rule](bool mode) {
                return I32(28) + I32(2) + rule.Expected(mode, true) + rule.Expected(mode, false);
            },
            [rule](R& r) {
                r.vecSplitRule.resize(2);
                for (const auto& row : rule.rows) row.change(r.vecSplitRule[0]);
            })
        .F("wstrSeparator", &R::wstrSeparator, std::wstring(L";"), std::wstring(L"|"));
}
