#include "serialization/SerialRecords.h"

void BEZIER_4POINTF::AddAllProp(bool) {
    AddProp("SmoothType", &SmoothType);
    AddProp("LineType", &LineType);
    AddProp("p1", &p1);
    AddProp("p2", &p2);
    AddProp("p3", &p3);
    AddProp("p4", &p4);
    AddProp("dev4P", dev4P, 4);
    AddProp("ArcCenterPoint", &ArcCenterPoint);
    AddProp("ArcEndPoint", &ArcEndPoint);
    AddProp("ArcStartPoint", &ArcStartPoint);
}

void SHAPE_MODIFY::AddAllProp(bool) {
    AddProp("cmd", &cmd);
    AddProp("par1", &par1);
    AddProp("par2", &par2);
    AddProp("par3", &par3);
    AddProp("par4", &par4);
    AddProp("refPoint", &refPoint);
}

FONTSCHAR::FONTSCHAR(const FONTSCHAR& other)
    : SriBase(other), csName(other.csName), strName(other.strName), points(other.points), types(other.types) {
    if (csName.IsEmpty() && !strName.empty()) csName = strName.c_str();
}

FONTSCHAR& FONTSCHAR::operator=(const FONTSCHAR& other) {
    SriBase::operator=(other);
    csName = other.csName;
    strName = other.strName;
    points = other.points;
    types = other.types;
    if (csName.IsEmpty() && !strName.empty()) csName = strName.c_str();
    return *this;
}

void FONTSCHAR::AddAllProp(bool) {
    strName.assign(csName.GetString(), static_cast<std::size_t>(csName.GetLength()));
    AddProp("strName", &strName);
}
