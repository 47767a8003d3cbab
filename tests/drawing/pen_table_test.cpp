// The document's pen table and the pen record: defaults, stored keys in both key modes, the
// fill-up to 256 pens, copying, and the columns of a pen list.
#include "ExpectedRecord.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <utility>

namespace {

// One stored field of a pen: its name, its stored value, its default, and a change that
// depends on the pen number.
struct PenField {
    // The part of the key behind the pen number, see PenKey.
    const char* name;
    // Gives the value already encoded as record bytes, so fields of different types can be
    // compared and added in one loop.
    std::function<std::string(const tagPenPar&)> stored;
    // Receives the pen number so that neighbouring pens get different values in most fields, and a
    // value stored under the wrong pen shows up.
    std::function<void(tagPenPar&, int)> change;
};

// Ties a member to its encoder and its change. T is deduced from all three arguments, which fails
// for a lambda because deduction does not convert it to a function pointer; such calls name T
// themselves, as in Field<bool>.
template <class T>
PenField Field(const char* name, T tagPenPar::*member, std::string (*encode)(T), T (*changed)(int)) {
    // Captured by value, since the returned functions are used long after this call's parameters
    // are gone.
    return {name, [=](const tagPenPar& p) { return encode(p.*member); },
            [=](tagPenPar& p, int n) { p.*member = changed(n); }};
}

// Plain functions with the exact parameter type of the members, so that Field can take their
// address and deduce T from it.
std::string EncodeUInt(unsigned int v) { return expected::UInt(v); }
std::string EncodeInt(int v) { return expected::Int(v); }
std::string EncodeFloat(float v) { return expected::Float(v); }
std::string EncodeBool(bool v) { return expected::Bool(v); }
std::string EncodeULong(unsigned long v) { return expected::ULong(v); }
int IntOf(int n) { return 1000 + n; }
// Starts above 65535, so a value squeezed into 16 bits anywhere on the way would come back
// changed.
unsigned int UIntOf(int n) { return 70000u + static_cast<unsigned>(n); }
// Halves such as 17.5 are exact in single precision, which keeps the encoded bytes predictable.
float FloatOf(int n) { return 0.5f + static_cast<float>(n); }

// Registration order, as a stored table depends on it in the weighted-sum key mode.
const std::vector<PenField>& PenFields() {
    // Built once and shared by the tests. The flag and iSwitchOn change to the opposite of their
    // defaults, false and 1. The name is the odd one: it is stored from wstrName, but the change
    // goes to csName, the copy that users edit.
    static const std::vector<PenField> fields = {
        Field<bool>("bChangeOfCornerDelay", &tagPenPar::bChangeOfCornerDelay, EncodeBool,
                    [](int) { return true; }),
        Field<unsigned long>("cPenColor", &tagPenPar::cPenColor, EncodeULong,
                             [](int n) { return 0x00A0B0C0ul + static_cast<unsigned long>(n); }),
        Field("fCurrent", &tagPenPar::fCurrent, EncodeFloat, FloatOf),
        Field("fLaserFreq", &tagPenPar::fLaserFreq, EncodeFloat, FloatOf),
        Field("fLaserZkb", &tagPenPar::fLaserZkb, EncodeFloat, FloatOf),
        Field("fStepLen", &tagPenPar::fStepLen, EncodeFloat, FloatOf),
        Field("iCornerDelay", &tagPenPar::iCornerDelay, EncodeInt, IntOf),
        Field("iEndDelay", &tagPenPar::iEndDelay, EncodeInt, IntOf),
        Field("iOpenDelay", &tagPenPar::iOpenDelay, EncodeInt, IntOf),
        Field("iShutDelay", &tagPenPar::iShutDelay, EncodeInt, IntOf),
        Field("iStepDelay", &tagPenPar::iStepDelay, EncodeInt, IntOf),
        Field<int>("iSwitchOn", &tagPenPar::iSwitchOn, EncodeInt, [](int) { return 0; }),
        Field("nEffectWaitTime", &tagPenPar::nEffectWaitTime, EncodeInt, IntOf),
        Field("nLaserPower", &tagPenPar::nLaserPower, EncodeUInt, UIntOf),
        Field("nMachineCount", &tagPenPar::nMachineCount, EncodeUInt, UIntOf),
        Field("nMopaPulse", &tagPenPar::nMopaPulse, EncodeInt, IntOf),
        Field("nRunSpeed", &tagPenPar::nRunSpeed, EncodeUInt, UIntOf),
        Field("nVoltADOutput", &tagPenPar::nVoltADOutput, EncodeInt, IntOf),
        {"wstrName", [](const tagPenPar& p) { return expected::Wstring(p.wstrName); },
         [](tagPenPar& p, int n) { p.csName.Format(L"Pen %d", n); }},
        Field("JUMPSPEED", &tagPenPar::JUMPSPEED, EncodeUInt, UIntOf),
        Field("JUMPPOSITONDELAY", &tagPenPar::JUMPPOSITONDELAY, EncodeUInt, UIntOf),
        Field("JUMPDISTANCEDELAY", &tagPenPar::JUMPDISTANCEDELAY, EncodeUInt, UIntOf),
        Field("ENDCOMP", &tagPenPar::ENDCOMP, EncodeUInt, UIntOf),
        Field("POINTTIME", &tagPenPar::POINTTIME, EncodeFloat, FloatOf),
        Field("PULSEPOINTMODE", &tagPenPar::PULSEPOINTMODE, EncodeInt, IntOf),
        Field("PULSEPERPOINT", &tagPenPar::PULSEPERPOINT, EncodeUInt, UIntOf),
        Field("WOBBLE", &tagPenPar::WOBBLE, EncodeInt, IntOf),
        Field("WOBBLEDIAMETER", &tagPenPar::WOBBLEDIAMETER, EncodeFloat, FloatOf),
        Field("WOBBLEDISTANCE", &tagPenPar::WOBBLEDISTANCE, EncodeFloat, FloatOf),
        Field("ENDADDPOINT", &tagPenPar::ENDADDPOINT, EncodeInt, IntOf),
        Field("ADDCOUNT", &tagPenPar::ADDCOUNT, EncodeUInt, UIntOf),
        Field("ADDPOINTDISTANCE", &tagPenPar::ADDPOINTDISTANCE, EncodeFloat, FloatOf),
        Field("ADDPOINTTIME", &tagPenPar::ADDPOINTTIME, EncodeFloat, FloatOf),
        Field("ADDPOINTCYCLES", &tagPenPar::ADDPOINTCYCLES, EncodeUInt, UIntOf),
        Field("OPENLIGHTBEHIND", &tagPenPar::OPENLIGHTBEHIND, EncodeUInt, UIntOf),
        Field("JUMPMINDELAY", &tagPenPar::JUMPMINDELAY, EncodeUInt, UIntOf),
        Field("JUMPMAXDELAY", &tagPenPar::JUMPMAXDELAY, EncodeUInt, UIntOf),
        Field("JUMPMAXDISTANCE", &tagPenPar::JUMPMAXDISTANCE, EncodeUInt, UIntOf),
        Field("ACCDISTANCE", &tagPenPar::ACCDISTANCE, EncodeUInt, UIntOf),
    };
    return fields;
}

// Pen 17 and nRunSpeed give "CPenShape_17_nRunSpeed". The longest field name with a three-digit
// pen number stays far below the 64 characters, and snprintf would cut a longer one instead of
// overrunning the buffer.
std::string PenKey(int pen, const char* field) {
    char name[64];
    std::snprintf(name, sizeof name, "CPenShape_%d_%s", pen, field);
    return name;
}

// The whole stored table: the shape's thirteen properties, the default pen, then 256 pens.
expected::Record ExpectedTable(CDocParam& t, bool keyMode) {
    using namespace expected;
    Record r(keyMode);
    r.Add("cPenIndex", Byte(t.cPenIndex));
    r.Add("iWidth", Int(t.iWidth));
    r.Add("iPenStyle", Int(t.iPenStyle));
    r.Add("strCaption", Wstring(t.strCaption));
    r.Add("bLock", Int(t.bLock));
    r.Add("fZ", Float(t.fZ));
    r.Add("fZSize", Float(t.fZSize));
    r.Add("ParentBaseID", Uuid(t.ParentBaseID));
    r.Add("BaseID", Uuid(t.BaseID));
    r.Add("m_bVisible", Bool(t.m_bVisible));
    r.Add("m_bAutoChangeAry", Bool(t.m_bAutoChangeAry));
    r.Add("m_Arr_ArrShape", Uuids(t.m_Arr_ArrShape));
    r.Add("m_bArraySubset", Int(t.m_bArraySubset));
    r.Add("CPenShape_cDefaultPen", Byte(t.cDefaultPen));
    // Stands in for the pens past the end of a short table: with 10 pens in the table, numbers 10
    // to 255 are expected as default pens.
    const tagPenPar fresh;
    for (int n = 0; n < 256; ++n) {
        const tagPenPar& pen =
            n < static_cast<int>(t.m_vecPens.size()) ? t.m_vecPens[static_cast<size_t>(n)] : fresh;
        // All fields of one pen come before the next pen. This order counts in the weighted-sum
        // mode, where the first of several names with the same key is the one kept.
        for (const PenField& f : PenFields()) r.Add(PenKey(n, f.name), f.stored(pen));
    }
    return r;
}

// Every stored field of pen n changed to a value of its own; the name in its working copy.
tagPenPar ChangedPen(int n) {
    tagPenPar pen;
    for (const PenField& f : PenFields()) f.change(pen, n);
    // The change above set csName alone, while the expected record is encoded from wstrName, so
    // the two are brought into line here.
    pen.wstrName = pen.csName.GetString();
    pen.fOverlapLen = 9.0f;  // not stored
    return pen;
}

// Compares the encoded fields, so a difference in csName or in an unstored value such as
// fOverlapLen does not count.
bool SameStored(const tagPenPar& a, const tagPenPar& b) {
    for (const PenField& f : PenFields())
        if (f.stored(a) != f.stored(b)) return false;
    return true;
}

}  // namespace

TEST(PenTable, NewTableHas256DefaultPens) {
    CDocParam t;
    EXPECT_EQ(SHAPE_KIND_PEN_TABLE, t.GetShapeKind());
    // Checks the number itself, so that renumbering the kinds does not go unnoticed behind the
    // enumerator.
    EXPECT_EQ(21, static_cast<int>(t.GetShapeKind()));
    EXPECT_EQ(0, t.cDefaultPen);
    ASSERT_EQ(256u, t.m_vecPens.size());
    for (const tagPenPar& p : t.m_vecPens) {
        EXPECT_EQ(L"Default", std::wstring(p.csName.GetString()));
        EXPECT_EQ(L"Default", p.wstrName);
        EXPECT_EQ(1, p.iSwitchOn);
        EXPECT_EQ(1u, p.nMachineCount);
        EXPECT_EQ(1000u, p.nRunSpeed);
        EXPECT_EQ(60u, p.nLaserPower);
        EXPECT_EQ(20, p.nEffectWaitTime);
        EXPECT_EQ(1.0f, p.fCurrent);
        EXPECT_EQ(30.0f, p.fLaserFreq);
        EXPECT_EQ(25.0f, p.fLaserZkb);
        EXPECT_EQ(10, p.nMopaPulse);
        EXPECT_EQ(100, p.iOpenDelay);
        EXPECT_EQ(100, p.iShutDelay);
        EXPECT_EQ(300, p.iEndDelay);
        EXPECT_EQ(100, p.iCornerDelay);
        EXPECT_EQ(100, p.iStepDelay);
        EXPECT_EQ(0.02f, p.fStepLen);
        EXPECT_FALSE(p.bChangeOfCornerDelay);
        EXPECT_EQ(0, p.nVoltADOutput);
        EXPECT_EQ(0, p.nDAAdvance);
        EXPECT_EQ(0.0f, p.fPWMDutyEnd);
        EXPECT_EQ(0ul, p.cPenColor);
        EXPECT_EQ(4000u, p.JUMPSPEED);
        EXPECT_EQ(500u, p.JUMPPOSITONDELAY);
        EXPECT_EQ(100u, p.JUMPDISTANCEDELAY);
        EXPECT_EQ(100u, p.ENDCOMP);
        EXPECT_EQ(0u, p.ACCDISTANCE);
        EXPECT_EQ(0.1f, p.POINTTIME);
        EXPECT_EQ(0, p.PULSEPOINTMODE);
        EXPECT_EQ(10u, p.PULSEPERPOINT);
        EXPECT_EQ(0, p.WOBBLE);
        EXPECT_EQ(1.0f, p.WOBBLEDIAMETER);
        EXPECT_EQ(0.5f, p.WOBBLEDISTANCE);
        EXPECT_EQ(0, p.ENDADDPOINT);
        EXPECT_EQ(1u, p.ADDCOUNT);
        EXPECT_EQ(0.01f, p.ADDPOINTDISTANCE);
        EXPECT_EQ(1.0f, p.ADDPOINTTIME);
        EXPECT_EQ(1u, p.ADDPOINTCYCLES);
        EXPECT_EQ(0u, p.OPENLIGHTBEHIND);
        EXPECT_EQ(100u, p.JUMPMINDELAY);
        EXPECT_EQ(5000u, p.JUMPMAXDELAY);
        EXPECT_EQ(100u, p.JUMPMAXDISTANCE);
    }
}

TEST(PenTable, StoredKeysInBothKeyModes) {
    struct Case {
        bool keyMode;
        // With distinct keys this is 13 shape properties + 1 default pen + 256 * 39 pen fields =
        // 9998. In the weighted-sum mode 2651 of those names meet a key already taken, which
        // leaves 7347.
        size_t entries;  // the weighted sums of many pen names coincide; the first one wins
    };
    for (const Case c : {Case{true, 9998}, Case{false, 7347}}) {
        CDocParam t;
        t.cDefaultPen = 9;
        // The first pen, one in between and the last; the others stay at their defaults, so both
        // kinds of value are in the saved bytes.
        for (int n : {0, 17, 255}) t.m_vecPens[static_cast<size_t>(n)] = ChangedPen(n);
        const expected::Record want = ExpectedTable(t, c.keyMode);
        // Checks the expected record first, so a mistake in the field list is not mistaken for a
        // fault of the saved bytes.
        EXPECT_EQ(c.entries, want.Count());
        EXPECT_EQ(want.Bytes(), expected::Save(t, c.keyMode)) << "key mode " << c.keyMode;
    }
}

TEST(PenTable, TheCrcKeysOfAllNamesAreDistinct) {
    std::set<std::uint32_t> keys;
    for (int n = 0; n < 256; ++n)
        for (const PenField& f : PenFields()) keys.insert(BitwiseCrc(PenKey(n, f.name)));
    // The set drops repeated keys, so a single collision among the 9984 names would make it
    // smaller.
    EXPECT_EQ(256u * 39u, keys.size());
    EXPECT_EQ(39u, PenFields().size());
}

TEST(PenTable, RoundTripCarriesEveryPenField) {
    for (bool keyMode : {true, false}) {
        CDocParam written;
        for (int n = 0; n < 256; ++n) written.m_vecPens[static_cast<size_t>(n)] = ChangedPen(n);
        // Above 127, so the byte must be read back as unsigned.
        written.cDefaultPen = 200;
        const std::string bytes = expected::Save(written, keyMode);
        CDocParam read;
        ASSERT_EQ(SRI_OK, expected::Read(read, keyMode, bytes));
        EXPECT_EQ(200, read.cDefaultPen);
        ASSERT_EQ(256u, read.m_vecPens.size());
        // With CRC keys each name has an entry of its own, so every pen can be compared directly
        // with the one written.
        if (keyMode) {
            for (int n = 0; n < 256; ++n) {
                const tagPenPar& p = read.m_vecPens[static_cast<size_t>(n)];
                EXPECT_TRUE(SameStored(written.m_vecPens[static_cast<size_t>(n)], p)) << "pen " << n;
                EXPECT_EQ(L"Default", std::wstring(p.csName.GetString()));  // the owner copies names back
                EXPECT_EQ(0.0f, p.fOverlapLen);                             // not stored
            }
        } else {
            // Only the first name of each weighted-sum key is stored, so the rest stay default;
            // what was stored reads back as it was written once the owner has taken the stored
            // names into the working copies.
            for (tagPenPar& p : read.m_vecPens) p.csName = p.wstrName.c_str();
            EXPECT_EQ(bytes, expected::Save(read, keyMode));
        }
    }
}

TEST(PenTable, ShortTableIsFilledUpBeforeSavingOrReading) {
    CDocParam source;
    std::vector<tagPenPar> ten;
    for (int n = 0; n < 10; ++n) ten.push_back(ChangedPen(n));
    // A short list is accepted as it is; the table keeps 10 pens until it is saved.
    source.SetPenList(ten, 3);
    EXPECT_EQ(10u, source.m_vecPens.size());
    const expected::Record want = ExpectedTable(source, true);  // pens 10 to 255 as default pens
    EXPECT_EQ(want.Bytes(), expected::Save(source, true));
    // Saving changes the object itself: the missing 246 pens have been added to its own vector.
    EXPECT_EQ(256u, source.m_vecPens.size());

    CDocParam target;
    // Two pens and default 0, so the read has to enlarge the table before it can place the others,
    // and has to replace the default with the stored 3.
    target.SetPenList(std::vector<tagPenPar>(2), 0);
    ASSERT_EQ(SRI_OK, expected::Read(target, true, want.Bytes()));
    ASSERT_EQ(256u, target.m_vecPens.size());
    EXPECT_EQ(3, target.cDefaultPen);
    // Pen 9 is the last one that was changed and pen 10 the first that was filled up, so an offset
    // of one would fail here.
    EXPECT_TRUE(SameStored(ten[9], target.m_vecPens[9]));
    EXPECT_TRUE(SameStored(tagPenPar(), target.m_vecPens[10]));
}

TEST(PenTable, CopyCarriesPensAndDefaultWithANewIdentity) {
    CDocParam source;
    source.m_vecPens[17] = ChangedPen(17);
    source.cDefaultPen = 5;
    source.SetCaption(L"Table");
    const CDocParam copy(source);
    // GetShapeKind is not a const method, hence the cast; the call is needed to see that the copy
    // is still a pen table.
    EXPECT_EQ(SHAPE_KIND_PEN_TABLE, const_cast<CDocParam&>(copy).GetShapeKind());
    EXPECT_EQ(5, copy.cDefaultPen);
    ASSERT_EQ(256u, copy.m_vecPens.size());
    EXPECT_TRUE(SameStored(source.m_vecPens[17], copy.m_vecPens[17]));
    // The copy is a shape in its own right: it gets a fresh BaseID and object number, and its
    // caption starts at the default instead of "Table".
    EXPECT_NE(0, std::memcmp(&source.BaseID, &copy.BaseID, sizeof(GUID)));
    EXPECT_NE(source.GetID(), copy.GetID());
    EXPECT_EQ(L"No Name", copy.strCaption);
}

TEST(PenTable, AssignmentAndSetPenListKeepTheShapePart) {
    CDocParam source, target;
    std::vector<tagPenPar> three(3);
    three[1] = ChangedPen(1);
    source.SetPenList(three, 2);
    target.SetCaption(L"Mine");
    // Kept from before the assignment, which must replace the pens and the default pen but leave
    // the target's ID and caption alone.
    const GUID id = target.BaseID;
    target = source;
    EXPECT_EQ(3u, target.m_vecPens.size());  // all of them, whatever their number
    EXPECT_EQ(2, target.cDefaultPen);
    EXPECT_TRUE(SameStored(three[1], target.m_vecPens[1]));
    EXPECT_EQ(L"Mine", target.strCaption);
    EXPECT_EQ(0, std::memcmp(&id, &target.BaseID, sizeof id));

    CDocParam other;
    other.SetPenList(&target);
    EXPECT_EQ(3u, other.m_vecPens.size());
    EXPECT_EQ(2, other.cDefaultPen);
    // Handing a table its own list must not empty it before it is copied.
    other.SetPenList(&other);
    EXPECT_EQ(3u, other.m_vecPens.size());
}

TEST(Pen, CopyTakesTheStoredNameAssignmentTheWorkingOne) {
    tagPenPar source = ChangedPen(4);
    // The two names are set apart so that the result shows which one was used. Copy construction
    // takes wstrName as it is, whereas assignment fills wstrName from csName.
    source.csName = L"Working";
    source.wstrName = L"Stored";
    const tagPenPar copied(source);
    EXPECT_EQ(L"Stored", copied.wstrName);
    tagPenPar assigned;
    assigned = source;
    EXPECT_EQ(L"Working", assigned.wstrName);
    EXPECT_EQ(L"Working", std::wstring(assigned.csName.GetString()));
    // ChangedPen gives the stored name "Pen 4", so it is set to the source's name before all
    // stored fields are compared.
    tagPenPar want = ChangedPen(4);
    want.wstrName = L"Stored";
    EXPECT_TRUE(SameStored(copied, want));  // every other field too
    EXPECT_EQ(9.0f, assigned.fOverlapLen);
    // Assigning a pen to itself must keep its values; the name is already the working one and
    // stays so.
    assigned = assigned;
    EXPECT_EQ(L"Working", assigned.wstrName);

    // A move is an assignment too: the stored name still follows the working one.
    tagPenPar moved;
    moved = tagPenPar(source);  // a temporary whose wstrName is "Stored"
    EXPECT_EQ(L"Working", moved.wstrName);
    EXPECT_TRUE(SameStored(assigned, moved));
    tagPenPar donor = source;
    donor.wstrName = L"Stored";
    // A named source this time, moved explicitly; the result must be the same as with the
    // temporary.
    moved = std::move(donor);
    EXPECT_EQ(L"Working", moved.wstrName);
    tagPenPar taken(source);
    const tagPenPar built(std::move(taken));  // construction keeps the stored name
    EXPECT_EQ(L"Stored", built.wstrName);
}

TEST(PenColumns, LabelsWidthsAndValues) {
    tagPenPar pen;
    pen.fCurrent = 1.5f;
    pen.bChangeOfCornerDelay = true;
    // Does not fit a signed 32-bit number. The column shows it in signed form: 3000000000 -
    // 4294967296 = -1294967296, as the run speed case below expects.
    pen.nRunSpeed = 3000000000u;
    pen.csName = L"Cut";
    struct Case {
        int type;
        int width;
        const wchar_t* label;  // a language key resolves to itself, lower-cased, without tables
        const wchar_t* value;
    };
    // Types 16, 23, 30 and -1 have neither label nor value and get the width 80, so an unknown
    // type yields an empty column instead of an error. The number 12 passed to GetValue shows up
    // in the ID column alone.
    const Case cases[] = {
        {0, 40, L"ids_pen_id", L"12"},
        {1, 40, L"ids_pen_switch", L"ids_switch_on"},
        {2, 80, L"ids_name", L"Cut"},
        {4, 100, L"idc_static_run_speed", L"-1294967296"},
        {5, 60, L"ids_laser_power", L"60"},
        {6, 40, L"功率生效时间(us)", L"20"},
        {7, 40, L"ids_current", L"1.50"},
        {14, 100, L"ids_step_mark", L"0.02"},
        {15, 100, L"idc_static_step_delay", L"100"},
        {16, 80, L"", L""},
        {23, 80, L"", L""},
        {24, 100, L"拐角延时是否可变", L"是"},
        {25, 100, L"Mopa脉宽", L"10"},
        {26, 100, L"使能电压输出", L"0"},
        {30, 80, L"", L""},
        {-1, 80, L"", L""},
    };
    EXPECT_EQ(27u, PenParsInfo::GetLabelCount());
    for (const Case& c : cases) {
        // A new column for each case, so no width or type is carried over from the one before.
        PenParsInfo column;
        column.SetType(static_cast<PenParType>(c.type));
        EXPECT_EQ(c.type, column.GetType());
        EXPECT_EQ(c.width, column.m_nWidth) << c.type;
        EXPECT_EQ(std::wstring(c.label), column.GetDescription(nullptr).GetString()) << c.type;
        EXPECT_EQ(std::wstring(c.value), column.GetValue(pen, 12).GetString()) << c.type;
    }
    // Neither 0 nor 1: the switch column shows 2 as off, so the pen counts as switched on by its
    // value 1 and not by being non-zero.
    pen.iSwitchOn = 2;
    PenParsInfo sw;
    sw.SetType(PEN_PAR_SWITCH);
    EXPECT_EQ(L"ids_switch_off", std::wstring(sw.GetValue(pen, 0).GetString()));
    pen.bChangeOfCornerDelay = false;
    // The same column object is given another type, after which it must answer for the new field.
    sw.SetType(PEN_PAR_CHANGE_OF_CORNER_DELAY);
    EXPECT_EQ(L"否", std::wstring(sw.GetValue(pen, 0).GetString()));
}
