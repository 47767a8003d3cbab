/*
 * Holds the pen table of a document with its default pen, and registers both for storage. A
 * constant table pairs each stored field name with a function that binds that field of a given
 * pen, and registration walks every pen through that table. The full key names come from a cache
 * filled on first use, whose layout has to match the index computed from pen and field.
 */
#include "drawing/DocParam.h"

#include <array>
#include <string>

namespace {

using Bind = void (*)(SriBase& record, const char* name, tagPenPar& pen);

// The member pointer is a template argument, so each field gets a function of its own with one
// common signature. Fields of different types can then share one table, while the AddProp overload
// is still chosen by the field's real type.
template <auto Member>
void BindField(SriBase& record, const char* name, tagPenPar& pen) {
    record.AddProp(name, &(pen.*Member));
}

// name is just the last part of the key; bind is handed the full key from PenKeyName.
struct PenField {
    const char* name;
    Bind bind;
};

// The stored fields of a pen, in registration order. The stored order is the key order.
constexpr PenField kPenFields[] = {
    {"bChangeOfCornerDelay", BindField<&tagPenPar::bChangeOfCornerDelay>},
    {"cPenColor", BindField<&tagPenPar::cPenColor>},
    {"fCurrent", BindField<&tagPenPar::fCurrent>},
    {"fLaserFreq", BindField<&tagPenPar::fLaserFreq>},
    {"fLaserZkb", BindField<&tagPenPar::fLaserZkb>},
    {"fStepLen", BindField<&tagPenPar::fStepLen>},
    {"iCornerDelay", BindField<&tagPenPar::iCornerDelay>},
    {"iEndDelay", BindField<&tagPenPar::iEndDelay>},
    {"iOpenDelay", BindField<&tagPenPar::iOpenDelay>},
    {"iShutDelay", BindField<&tagPenPar::iShutDelay>},
    {"iStepDelay", BindField<&tagPenPar::iStepDelay>},
    {"iSwitchOn", BindField<&tagPenPar::iSwitchOn>},
    {"nEffectWaitTime", BindField<&tagPenPar::nEffectWaitTime>},
    {"nLaserPower", BindField<&tagPenPar::nLaserPower>},
    {"nMachineCount", BindField<&tagPenPar::nMachineCount>},
    {"nMopaPulse", BindField<&tagPenPar::nMopaPulse>},
    {"nRunSpeed", BindField<&tagPenPar::nRunSpeed>},
    {"nVoltADOutput", BindField<&tagPenPar::nVoltADOutput>},
    {"wstrName", BindField<&tagPenPar::wstrName>},
    {"JUMPSPEED", BindField<&tagPenPar::JUMPSPEED>},
    {"JUMPPOSITONDELAY", BindField<&tagPenPar::JUMPPOSITONDELAY>},
    {"JUMPDISTANCEDELAY", BindField<&tagPenPar::JUMPDISTANCEDELAY>},
    {"ENDCOMP", BindField<&tagPenPar::ENDCOMP>},
    {"POINTTIME", BindField<&tagPenPar::POINTTIME>},
    {"PULSEPOINTMODE", BindField<&tagPenPar::PULSEPOINTMODE>},
    {"PULSEPERPOINT", BindField<&tagPenPar::PULSEPERPOINT>},
    {"WOBBLE", BindField<&tagPenPar::WOBBLE>},
    {"WOBBLEDIAMETER", BindField<&tagPenPar::WOBBLEDIAMETER>},
    {"WOBBLEDISTANCE", BindField<&tagPenPar::WOBBLEDISTANCE>},
    {"ENDADDPOINT", BindField<&tagPenPar::ENDADDPOINT>},
    {"ADDCOUNT", BindField<&tagPenPar::ADDCOUNT>},
    {"ADDPOINTDISTANCE", BindField<&tagPenPar::ADDPOINTDISTANCE>},
    {"ADDPOINTTIME", BindField<&tagPenPar::ADDPOINTTIME>},
    {"ADDPOINTCYCLES", BindField<&tagPenPar::ADDPOINTCYCLES>},
    {"OPENLIGHTBEHIND", BindField<&tagPenPar::OPENLIGHTBEHIND>},
    {"JUMPMINDELAY", BindField<&tagPenPar::JUMPMINDELAY>},
    {"JUMPMAXDELAY", BindField<&tagPenPar::JUMPMAXDELAY>},
    {"JUMPMAXDISTANCE", BindField<&tagPenPar::JUMPMAXDISTANCE>},
    {"ACCDISTANCE", BindField<&tagPenPar::ACCDISTANCE>},
};
// Taken from the table, so a new entry there extends both the key cache and the registration loop.
constexpr int kFieldCount = static_cast<int>(std::size(kPenFields));

// "CPenShape_<pen>_<field>" for every pen and field, made once: a table is saved and read far
// more often than these change, which is never.
const std::string& PenKeyName(int pen, int field) {
    // A function-local static is initialised once, even with several threads calling. The strings
    // are not changed afterwards, so the references returned stay valid until the program ends.
    static const auto names = [] {
        std::vector<std::string> all;
        all.reserve(CDocParam::kPenCount * kFieldCount);
        for (int pen = 0; pen < CDocParam::kPenCount; ++pen) {
            const std::string prefix = "CPenShape_" + std::to_string(pen) + "_";
            // Keys are appended pen by pen, with the fields in table order inside each pen; the
            // index below relies on exactly this nesting.
            for (const PenField& f : kPenFields) all.push_back(prefix + f.name);
        }
        return all;
    }();
    // With 39 fields, pen 1 and field 1 give index 40, which is "CPenShape_1_cPenColor". There is
    // no range check, so both numbers must lie within the table.
    return names[static_cast<size_t>(pen * kFieldCount + field)];
}

}  // namespace

CDocParam::CDocParam() : m_vecPens(kPenCount) { m_nShapeKind = SHAPE_KIND_PEN_TABLE; }

// The base part is default-constructed, not copied: the new object takes the pens and the default
// pen but not the other's shape rectangle, and so the kind has to be set again.
CDocParam::CDocParam(const CDocParam& other)
    : CBaseShape(), m_vecPens(other.m_vecPens), cDefaultPen(other.cDefaultPen) {
    m_nShapeKind = SHAPE_KIND_PEN_TABLE;
}

CDocParam& CDocParam::operator=(const CDocParam& other) {
    SetPenList(&other);
    return *this;
}

CDocParam::~CDocParam() = default;

// The whole table is replaced, its size included; a shorter list is topped up to kPenCount at the
// next AddAllProp.
void CDocParam::SetPenList(const std::vector<tagPenPar>& pens, unsigned char defaultPen) {
    m_vecPens = pens;
    cDefaultPen = defaultPen;
}

// Null or the object itself is ignored and the current table stays, which also makes
// self-assignment harmless.
void CDocParam::SetPenList(const CDocParam* other) {
    if (other && other != this) SetPenList(other->m_vecPens, other->cDefaultPen);
}

void CDocParam::AddAllProp(bool bForRead) {
    CBaseShape::AddAllProp(bForRead);
    AddProp("CPenShape_cDefaultPen", &cDefaultPen);
    // Growing may move the pens in memory, so it has to come before any field address is handed
    // out below. Pens beyond kPenCount stay in the table but are not registered.
    if (m_vecPens.size() < kPenCount) m_vecPens.resize(kPenCount);
    for (int n = 0; n < kPenCount; ++n) {
        tagPenPar& pen = m_vecPens[static_cast<size_t>(n)];
        // The registered field is wstrName, so it takes the working name first. This happens for
        // reads too, as the flag only goes to the base.
        pen.wstrName = pen.csName.GetString();
        for (int f = 0; f < kFieldCount; ++f) kPenFields[f].bind(*this, PenKeyName(n, f).c_str(), pen);
    }
}
