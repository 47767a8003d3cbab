#include "drawing/TextRecords.h"

#include "serialization/RecordVector.h"

using SriVSPLITRULE = RecordVectorProperty<SPLITRULE, TypeCode::SplitRuleV>;

void SriBase::AddProp(const char* name, std::vector<SPLITRULE>* field) {
    Register<SriVSPLITRULE>(name, field);
}

SPLITRULE::SPLITRULE(const SPLITRULE& other) : SriBase(other) { *this = other; }

// A rule read from a file holds only the stored text: a copy gives it its working copy.
SPLITRULE& SPLITRULE::operator=(const SPLITRULE& other) {
    iPos = other.iPos;
    iTotal = other.iTotal;
    iMode = other.iMode;
    csName = other.csName;
    wstrName = other.wstrName;
    if (csName.IsEmpty() && !wstrName.empty()) csName = wstrName.c_str();
    return *this;
}

void SPLITRULE::AddAllProp(bool) {
    AddProp("iPos", &iPos);
    AddProp("iTotal", &iTotal);
    AddProp("SplitRuleWstrName", &wstrName);
    AddProp("iMode", &iMode);
    AddProp("wstrName", &wstrName);
}
