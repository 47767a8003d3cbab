// A parameter set read from config\QrxPar.cfg: defaults, a fixture of other values, narrowing
// into the fields, the per-line tables, the alarm lists and the stop messages.
#include <gmock/gmock.h>

#include "QrxParKeys.h"
#include "SetFixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Checks what the numeric key table does not cover: texts, maps, stop messages and alarms. Two
// tests share it, so a missing section and a missing file are held to the same defaults.
void ExpectTextDefaults(const tagQrxPar& par) {
    EXPECT_EQ(par.PARNAME, L"default");
    // The default is a full path below the suite's folder, whereas a stored name is taken over as
    // it is written in the file.
    EXPECT_EQ(par.COR_FILENAME, SuiteFolder() + L"dax.cor");
    EXPECT_EQ(par.CtrlPar.WorkName, L"");
    EXPECT_EQ(par.CtrlPar.ServIPAdress, L"127.0.0.1");
    EXPECT_EQ(par.LensPar.LEN_STANDALONG_FILE, L"");
    // Each map has 11 entries. The four power, frequency and current maps end at 97, the two ramps
    // at 100; whole numbers like these compare exactly as floats.
    const float maps[] = {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 97};
    const float ramps[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (auto* map :
         {&par.OPC_POWERMAP, &par.OPC_POWERANALOGMAP, &par.OPC_FREQANALOGMAP, &par.OPC_CURRENTMAP})
        EXPECT_THAT(*map, ElementsAreArray(maps));
    EXPECT_THAT(par.OPC_RAMPACCMAP, ElementsAreArray(ramps));
    EXPECT_THAT(par.OPC_RAMPDECMAP, ElementsAreArray(ramps));
    for (const wchar_t* message : par.CtrlPar.IoPar.STOPIOMSG) EXPECT_STREQ(message, L"");
    for (const tagLaserAlarm& alarm : par.CtrlPar.IoPar.LaserAlarm) {
        EXPECT_FALSE(alarm.LaserAlarmStateUsed);
        EXPECT_EQ(alarm.LaserOutPort, -1);
        // Each of the five states is constructed as 1, hence the sum of 5.
        EXPECT_EQ(alarm.Laser11PortState + alarm.Laser12PortState + alarm.Laser16PortState +
                      alarm.Laser21PortState + alarm.LaserOutPortState,
                  5);
        EXPECT_EQ(alarm.LaserAlarmPlan, 0);
    }
    // The correction file is not enabled: the lens keeps its constructed values, but caltype.
    EXPECT_EQ(par.LensPar.caltype, 1);
    EXPECT_EQ(par.LensPar.ValSize, 80);
}

TEST(QrxParDefaults, AnEmptySectionGivesEveryDefault) {
    // The file has only the section Other, so the section that is read offers no keys and every
    // value comes from its default.
    tagQrxPar par = ReadSet(SetFileText("OTHER=1\r\n", "Other"));
    // The key is a wide text; it is narrowed here so that a failure message prints it readably.
    for (const KeyCase& c : kNumericKeys) EXPECT_EQ(c.field(par), c.byDefault) << CStringA(c.key).GetString();
    ExpectTextDefaults(par);
}

TEST(QrxParDefaults, AMissingFileGivesTheSameThroughTheProfileFallBack) {
    // Removed first, since a file left by an earlier run would supply values and hide the
    // fall-back.
    RemovePath(L"config\\missing.cfg");
    CIniFile ini;
    ini.SetPath(L"config\\missing.cfg", 0);
    tagQrxPar par;
    ReadQrxPar(ini, L"S1", par);
    for (const KeyCase& c : kNumericKeys) EXPECT_EQ(c.field(par), c.byDefault) << CStringA(c.key).GetString();
    ExpectTextDefaults(par);
}

TEST(QrxParFixture, EveryKeyReachesItsField) {
    std::string lines;
    // All numeric keys go into one section, so a key that reached a wrong field would disturb
    // another row's expected value.
    for (const KeyCase& c : kNumericKeys) lines += std::string(CStringA(c.key)) + "=" + c.stored + "\r\n";
    lines +=
        "PARNAME=LaserA\r\nWorkName=Station 2\r\nServIPAdress=10.0.0.7\r\nLEN_STANDALONG_FILE=lens.std\r\n"
        "COR_FILENAME=cor\\none.cor\r\nOPC_POWERMAP3=33.5\r\nOPC_POWERANALOGMAP0=1.5\r\n"
        "OPC_FREQANALOGMAP10=2.5\r\nOPC_CURRENTMAP5=3.5\r\nOPC_RAMPACCMAP1=4.5\r\nOPC_RAMPDECMAP9=5.5\r\n"
        "STOPIOMSG0=Door open\r\nSTOPIOMSG15=Air\r\n";
    tagQrxPar par = ReadSet(SetFileText(lines));
    for (const KeyCase& c : kNumericKeys) EXPECT_EQ(c.field(par), c.fromFile) << CStringA(c.key).GetString();
    EXPECT_EQ(par.PARNAME, L"LaserA");
    EXPECT_EQ(par.CtrlPar.WorkName, L"Station 2");
    EXPECT_EQ(par.CtrlPar.ServIPAdress, L"10.0.0.7");
    EXPECT_EQ(par.LensPar.LEN_STANDALONG_FILE, L"lens.std");
    EXPECT_EQ(par.COR_FILENAME, L"cor\\none.cor");  // as stored, not resolved
    EXPECT_EQ(par.OPC_POWERMAP[3], 33.5f);
    // The digit after a map's name is a zero-based index, and a stored entry replaces just that
    // one: OPC_POWERMAP3 sets entry 3, and entry 4 keeps its default 40.
    EXPECT_EQ(par.OPC_POWERMAP[4], 40.0f);
    EXPECT_EQ(par.OPC_POWERANALOGMAP[0], 1.5f);
    EXPECT_EQ(par.OPC_FREQANALOGMAP[10], 2.5f);
    EXPECT_EQ(par.OPC_CURRENTMAP[5], 3.5f);
    EXPECT_EQ(par.OPC_RAMPACCMAP[1], 4.5f);
    EXPECT_EQ(par.OPC_RAMPDECMAP[9], 5.5f);
    EXPECT_STREQ(par.CtrlPar.IoPar.STOPIOMSG[0], L"Door open");
    // Messages 0 and 15 are the ends of the range; the one between them without a key stays empty.
    EXPECT_STREQ(par.CtrlPar.IoPar.STOPIOMSG[1], L"");
    EXPECT_STREQ(par.CtrlPar.IoPar.STOPIOMSG[15], L"Air");
}

TEST(QrxParFixture, TheConfiguredCorrectionFileIsLogged) {
    // The set itself is not needed, only the log line that reading it leaves behind. The name
    // differs from the one in the fixture above, so a line logged there cannot satisfy the search.
    ReadSet(SetFileText("COR_FILENAME=cor\\probe-17.cor\r\n"));
    SYSTEMTIME now;
    GetLocalTime(&now);
    char day[16];
    // The log folder is named by the local date as eight digits, with month and day padded to two:
    // month 3 becomes 03.
    snprintf(day, sizeof day, "%04u%02u%02u", now.wYear, now.wMonth, now.wDay);
    const std::string log = FileBytes(CString(L"Log\\") + day + L"\\run.log").value_or("");
    EXPECT_THAT(log, testing::HasSubstr("]  corfile=cor\\probe-17.cor\r\n"));
}

TEST(QrxParFixture, ASetIsNamedByItsKeyNotBySection) {
    EXPECT_EQ(ReadSet(SetFileText("PARNAME=LaserA\r\n")).PARNAME, L"LaserA");
    // The section is called Laser1, yet the set is named default, because the name comes from the
    // key PARNAME and nothing else.
    EXPECT_EQ(ReadSet(SetFileText("LASERTYPE=5\r\n", "Laser1"), L"Laser1").PARNAME, L"default");
}

struct NarrowCase {
    const char* line;
    double (*field)(const tagQrxPar&);
    double expected;
};

// These three fields occur in several rows below, so they have a named reader; fields used once
// have a lambda in their row.
double FpkTime(const tagQrxPar& p) { return p.OPC_FPKTIME; }
double PwmLevel(const tagQrxPar& p) { return p.OPC_PWM_LEVEL; }
double Ppr(const tagQrxPar& p) { return p.CtrlPar.AxisPar.EAX_PPR; }

// A fraction is cut towards zero before the low bits are taken: EAX_PPR0=-3.7 becomes -3 and then
// 65536 - 3 = 65533. An 8-bit field keeps 300 - 256 = 44, a 16-bit one keeps 65537 - 65536 = 1.
// LEN_USE_STANDALONG_FILE is a flag, so any -5 there ends as 1. LEN_SCALEX is rounded to float
// precision, while its _FROMFILE partner keeps all digits.
const NarrowCase kNarrowing[] = {
    {"OPC_FPKTIME=20.9", FpkTime, 20},
    {"OPC_FPKTIME=-0.9", FpkTime, 0},
    {"OPC_FPKTIME=1e30", FpkTime, 65535},  // beyond int: pinned to its largest value, then the low bits
    {"OPC_FPKTIME=-1e30", FpkTime, 0},     // the smallest int has zero low bits
    {"OPC_PWM_LEVEL=300", PwmLevel, 44},
    {"EAX_PPR0=12800.7", Ppr, 12800},
    {"EAX_PPR0=-3.7", Ppr, 65533},
    {"EAX_TIMEOUT0=2.5", [](const tagQrxPar& p) { return double(p.CtrlPar.AxisPar.EAX_TIMEOUT); }, 2},
    {"LASERTYPE=65537", [](const tagQrxPar& p) { return double(p.LASERTYPE); }, 1},
    {"OPC_FPK=-1", [](const tagQrxPar& p) { return double(p.OPC_FPK); }, 65535},
    {"STOPIOHIGH=257", [](const tagQrxPar& p) { return double(p.CtrlPar.IoPar.STOPIOHIGH); }, 1},
    {"LEN_USE_STANDALONG_FILE=-5",
     [](const tagQrxPar& p) { return double(p.LensPar.LEN_USE_STANDALONG_FILE); }, 1},
    {"LEN_SCALEX=100.123456789", [](const tagQrxPar& p) { return p.LensPar.LEN_SCALEX; }, 100.12345886230469},
    {"LEN_SCALEX_FROMFILE=100.123456789", [](const tagQrxPar& p) { return p.LensPar.LEN_SCALEX_FROMFILE; },
     100.123456789},
    {"LEN_TRAPEY_FROMFILE=abc", [](const tagQrxPar& p) { return p.LensPar.LEN_TRAPEY_FROMFILE; }, 0},
};

TEST(QrxParNarrowing, ValuesAreNarrowedIntoTheirFields) {
    for (const NarrowCase& c : kNarrowing) {
        // Each line gets a file of its own, as several rows set the same key to different values.
        tagQrxPar par = ReadSet(SetFileText(std::string(c.line) + "\r\n"));
        EXPECT_EQ(c.field(par), c.expected) << c.line;
    }
}

TEST(QrxParLineTables, DefaultsSpanTheWorkFieldInTenMillionths) {
    tagQrxPar par = ReadSet(SetFileText("LEN_XT2=123\r\nLEN_YR24=5\r\n"));
    const tagLensPar& lens = par.LensPar;
    ASSERT_EQ(lens.LEN_LINECOUNT, 25);
    // All six tables follow the line count; asserting their sizes comes first because fixed
    // indexes are used below.
    for (auto* table : {&lens.LEN_XT, &lens.LEN_YT, &lens.LEN_XA, &lens.LEN_YA, &lens.LEN_XR, &lens.LEN_YR})
        ASSERT_EQ(table->size(), 25u);
    EXPECT_DOUBLE_EQ(lens.LEN_XT[0], -0.000006);
    EXPECT_DOUBLE_EQ(lens.LEN_XT[1], -0.0000055);
    EXPECT_DOUBLE_EQ(lens.LEN_XT[2], 0.0000123);
    EXPECT_DOUBLE_EQ(lens.LEN_YA[24], 0.000006);
    EXPECT_DOUBLE_EQ(lens.LEN_YT[12], 0);
    // The XR entries do not depend on the position: each defaults to 1 before scaling.
    EXPECT_THAT(lens.LEN_XR, Each(testing::DoubleEq(0.0000001)));
    EXPECT_DOUBLE_EQ(lens.LEN_YR[24], 0.0000005);
}

TEST(QrxParLineTables, CountsOfNoneOneAndTooMany) {
    // Neither zero nor a negative count is replaced by the default of 25; both leave the tables
    // empty.
    for (const char* count : {"LEN_LINECOUNT=0", "LEN_LINECOUNT=-4"}) {
        tagQrxPar par = ReadSet(SetFileText(std::string(count) + "\r\n"));
        EXPECT_THAT(par.LensPar.LEN_XT, IsEmpty()) << count;
        EXPECT_THAT(par.LensPar.LEN_YR, IsEmpty()) << count;
    }
    // One line: no division by zero; it lies at the left edge, -W/2.
    tagQrxPar one = ReadSet(SetFileText("LEN_LINECOUNT=1\r\nLEN_WORKSIZE=100\r\n"));
    EXPECT_THAT(one.LensPar.LEN_XT, ElementsAre(testing::DoubleEq(-0.000005)));
    EXPECT_THAT(one.LensPar.LEN_XR, ElementsAre(testing::DoubleEq(0.0000001)));

    // The count itself is corrected to 10000, not just the tables, so loops over LEN_LINECOUNT
    // stay within them. The last line still lies at the right edge, 60 before scaling.
    tagQrxPar many = ReadSet(SetFileText("LEN_LINECOUNT=2000000000\r\n"));
    EXPECT_EQ(many.LensPar.LEN_LINECOUNT, 10000);
    EXPECT_EQ(many.LensPar.LEN_YA.size(), 10000u);
    EXPECT_DOUBLE_EQ(many.LensPar.LEN_XT.back(), 0.000006);
}

// A row describes one comma-separated list whose pieces go to the alarms by position.
struct AlarmCase {
    const char* line;
    int (*field)(const tagLaserAlarm&);
    std::vector<int> expected;  // alarms 0, 1, ...; the rest keep their constructed value
    int rest;
};

int Used(const tagLaserAlarm& a) { return a.LaserAlarmStateUsed; }
int OutPort(const tagLaserAlarm& a) { return a.LaserOutPort; }

// A piece that is empty, no number or too large for an int leaves its alarm as constructed; unlike
// OPC_FPKTIME it is not pinned to the limit. Leading blanks and a sign are accepted, and 12ab
// counts as 12. A number that fits an int is still narrowed to its field: 65538 becomes 2 in
// Laser11PortState. Laser16PortState has 20 pieces for 16 alarms, so the 7 at position 19 is
// dropped.
const AlarmCase kAlarmLists[] = {
    {"LaserAlarmStateUsed=1,0,2", Used, {1, 0, 1}, 0},
    // An empty piece, no number, too large, leading blanks and a sign, digits followed by text.
    {"LaserOutPort=5,,x7,99999999999, -3,+4,12ab", OutPort, {5, -1, -1, -1, -3, 4, 12}, -1},
    {"LaserOutPort=-2147483649,2147483647", OutPort, {-1, 2147483647}, -1},
    {"Laser11PortState=0,65538", [](const tagLaserAlarm& a) { return int(a.Laser11PortState); }, {0, 2}, 1},
    {"Laser12PortState=3", [](const tagLaserAlarm& a) { return int(a.Laser12PortState); }, {3}, 1},
    {"Laser16PortState=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7",
     [](const tagLaserAlarm& a) { return int(a.Laser16PortState); },
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     1},
    {"Laser21PortState=,4,", [](const tagLaserAlarm& a) { return int(a.Laser21PortState); }, {1, 4}, 1},
    {"LaserOutPortState=9", [](const tagLaserAlarm& a) { return int(a.LaserOutPortState); }, {9}, 1},
    {"LaserAlarmPlan=2,3", [](const tagLaserAlarm& a) { return a.LaserAlarmPlan; }, {2, 3}, 0},
};

TEST(QrxParAlarms, ListPiecesReachTheirAlarms) {
    for (const AlarmCase& c : kAlarmLists) {
        tagQrxPar par = ReadSet(SetFileText(std::string(c.line) + "\r\n"));
        for (int i = 0; i < 16; ++i) {
            // Alarms past the expected list must show the constructed value, so a short list is
            // also checked for not touching the rest.
            const int want = i < static_cast<int>(c.expected.size()) ? c.expected[i] : c.rest;
            EXPECT_EQ(c.field(par.CtrlPar.IoPar.LaserAlarm[i]), want) << c.line << ", alarm " << i;
        }
    }
}

TEST(QrxParAlarms, NamesGivenForSomeAlarmsLeaveTheOthers) {
    tagQrxPar par = ReadSet(SetFileText("LaserAlarmName=Door,Air\r\n"));
    EXPECT_EQ(par.CtrlPar.IoPar.LaserAlarm[0].LaserAlarmName, L"Door");
    EXPECT_EQ(par.CtrlPar.IoPar.LaserAlarm[1].LaserAlarmName, L"Air");
    // These keep the name set on construction, which has not passed through the code page and is
    // therefore intact under 1252 too. The defaults used when the key is absent do pass through
    // it, as the next test shows.
    for (int i = 2; i < 16; ++i) EXPECT_EQ(par.CtrlPar.IoPar.LaserAlarm[i].LaserAlarmName, L"报警");
}

// The default names go through the system code page: 1252 cannot hold them, 936 can. The second
// start of this suite, device_sets_cp936, has the Chinese code page.
TEST(QrxParAlarmNamesCodePage, DefaultAndStoredNames) {
    // Asking with no buffer returns the size needed, which is 0 only if the variable is not set;
    // its value does not matter.
    const bool chinese = GetEnvironmentVariableW(L"DAX_EXPECT_CP936", nullptr, 0) != 0;
    // Stops at once if the process runs under another code page than the start promised, since all
    // names expected below depend on it.
    ASSERT_EQ(GetACP(), chinese ? 936u : 1252u);
    const CString file = chinese ? L"cp936\\config\\QrxPar.cfg" : kSetFile;
    tagQrxPar defaults = ReadSet(SetFileText(""), L"S1", file);
    // Under 1252 each of the two characters that cannot be represented turns into one question
    // mark.
    for (const tagLaserAlarm& alarm : defaults.CtrlPar.IoPar.LaserAlarm)
        EXPECT_EQ(alarm.LaserAlarmName, chinese ? L"报警" : L"??");
    // The stored names below are bytes of code page 936 and would read as other characters under
    // 1252.
    if (!chinese) return;
    tagQrxPar stored =
        ReadSet(SetFileText("LaserAlarmName=\xC3\xC5,A\xB1\xA8\xBE\xAF\r\n"), L"S1", file);  // 门,A报警
    EXPECT_EQ(stored.CtrlPar.IoPar.LaserAlarm[0].LaserAlarmName, L"门");
    EXPECT_EQ(stored.CtrlPar.IoPar.LaserAlarm[1].LaserAlarmName, L"A报警");
}

TEST(QrxParStopMessages, ALongMessageIsCutToItsField) {
    // Message 3 gets 100 characters and message 4 gets 99, one more than fits and exactly what
    // fits; both end as 99.
    const std::string hundred(100, 'm');
    tagQrxPar par =
        ReadSet(SetFileText("STOPIOMSG3=" + hundred + "\r\nSTOPIOMSG4=" + hundred.substr(1) + "\r\n"));
    // Building a wstring reads up to the terminating zero, so the equality also proves that the
    // cut text is terminated.
    EXPECT_EQ(std::wstring(par.CtrlPar.IoPar.STOPIOMSG[3]), std::wstring(99, L'm'));
    EXPECT_EQ(std::wstring(par.CtrlPar.IoPar.STOPIOMSG[4]), std::wstring(99, L'm'));
    // The next message is still empty, so the long one has not run over into its neighbour.
    EXPECT_STREQ(par.CtrlPar.IoPar.STOPIOMSG[5], L"");
}

// Empty pieces at the start and in the middle are kept, which preserves the positions the alarm
// lists rely on: in ",4," the 4 belongs to alarm 1. Nothing is added after a trailing separator,
// and blanks are not trimmed.
TEST(SplitByRegex, PiecesBetweenMatches) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(SplitByRegex("a,b", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(SplitByRegex("a,,b,", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(SplitByRegex(",a", ","), (Pieces{"", "a"}));
    EXPECT_EQ(SplitByRegex(" a ", ","), (Pieces{" a "}));
    EXPECT_EQ(SplitByRegex("", ","), Pieces{""});  // so an empty list names alarm 0 with an empty name
}

}  // namespace
