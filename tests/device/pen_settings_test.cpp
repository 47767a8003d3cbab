// The pens of [PENPAR]: the 256-pen table and the configured list, their reader defaults (which
// differ from a new pen's), the colours and the counts.
#include <gmock/gmock.h>

#include "ConfigSession.h"

namespace {

// Unlike the rows for the application settings, these have no column for written text, since pens
// are read and their section is kept as it stands.
struct PenKey {
    const char* key;
    double (*field)(const tagPenPar&);
    double byDefault;
    const char* stored;
    double fromFile;
};

// The strings are the keys as the file spells them, odd spellings included, and some differ from
// their field: ADV_OPENLIGHTOFFSET fills OPENLIGHTBEHIND. The long decimals are floats widened to
// double; 0.02 as a float is 0.01999999955..., and comparing it with the double 0.02 would fail.
// Stored fractions such as 60.5 or 0.125 are exact in binary, so they can be written plainly.
const PenKey kPenKeys[] = {
    {"SWITCHON", [](const tagPenPar& p) -> double { return p.iSwitchOn; }, 1, "0", 0},
    {"MACHINECOUNT", [](const tagPenPar& p) -> double { return p.nMachineCount; }, 1, "3", 3},
    {"RUNSPEED", [](const tagPenPar& p) -> double { return p.nRunSpeed; }, 1000, "2500", 2500},
    {"LSRPWR", [](const tagPenPar& p) -> double { return p.nLaserPower; }, 75, "42", 42},
    {"LSRFREQ", [](const tagPenPar& p) -> double { return p.fLaserFreq; }, 30, "60.5", 60.5},
    {"LSRZKB", [](const tagPenPar& p) -> double { return p.fLaserZkb; }, 1, "40", 40},
    {"OPENDEPLAY", [](const tagPenPar& p) -> double { return p.iOpenDelay; }, 0, "-20", -20},
    {"SHUTDEPLAY", [](const tagPenPar& p) -> double { return p.iShutDelay; }, 100, "110", 110},
    {"ENDDEPLAY", [](const tagPenPar& p) -> double { return p.iEndDelay; }, 50, "55", 55},
    {"CORNERDEPLAY", [](const tagPenPar& p) -> double { return p.iCornerDelay; }, 80, "85", 85},
    {"STEPDEPLAY", [](const tagPenPar& p) -> double { return p.iStepDelay; }, 100, "7", 7},
    {"STEPLEN", [](const tagPenPar& p) -> double { return p.fStepLen; }, 0.0199999995529651641845703125,
     "0.5", 0.5},
    {"CURRENT", [](const tagPenPar& p) -> double { return p.fCurrent; }, 1, "2.5", 2.5},
    {"QPULSE", [](const tagPenPar& p) -> double { return p.nMopaPulse; }, 10, "200", 200},
    {"DAADVANCE", [](const tagPenPar& p) -> double { return p.nDAAdvance; }, 0, "4", 4},
    {"OVERLAPLEN", [](const tagPenPar& p) -> double { return p.fOverlapLen; }, 0, "0.25", 0.25},
    {"ACCLEN", [](const tagPenPar& p) -> double { return p.fAccLen; }, 0, "1.25", 1.25},
    {"DECLEN", [](const tagPenPar& p) -> double { return p.fDecLen; }, 0, "2.25", 2.25},
    {"DAPOWERST", [](const tagPenPar& p) -> double { return p.fDAPowerStart; }, 0, "3.25", 3.25},
    {"DAPOWEREND", [](const tagPenPar& p) -> double { return p.fDAPowerEnd; }, 0, "4.25", 4.25},
    {"PWMZKBST", [](const tagPenPar& p) -> double { return p.fPWMDutyStart; }, 0, "5.25", 5.25},
    {"PWMZkbEnd", [](const tagPenPar& p) -> double { return p.fPWMDutyEnd; }, 0, "6.25", 6.25},
    {"ADV_JUMPSPEED", [](const tagPenPar& p) -> double { return p.JUMPSPEED; }, 4000, "3000", 3000},
    {"ADV_JUMPPOSITONDELAY", [](const tagPenPar& p) -> double { return p.JUMPPOSITONDELAY; }, 500, "510",
     510},
    {"ADV_JUMPDISTANCEDELAY", [](const tagPenPar& p) -> double { return p.JUMPDISTANCEDELAY; }, 100, "120",
     120},
    {"ADV_ENDCOMP", [](const tagPenPar& p) -> double { return p.ENDCOMP; }, 100, "130", 130},
    {"ADV_ACCDISTANCE", [](const tagPenPar& p) -> double { return p.ACCDISTANCE; }, 0, "140", 140},
    {"ADV_POINTTIME", [](const tagPenPar& p) -> double { return p.POINTTIME; }, 0.100000001490116119384765625,
     "0.5", 0.5},
    {"ADV_PULSEPOINTMODE", [](const tagPenPar& p) -> double { return p.PULSEPOINTMODE; }, 0, "1", 1},
    {"ADV_PULSEPERPOINT", [](const tagPenPar& p) -> double { return p.PULSEPERPOINT; }, 1, "12", 12},
    {"ADV_WOBBLE", [](const tagPenPar& p) -> double { return p.WOBBLE; }, 0, "1", 1},
    {"ADV_WOBBLEDIAMETER", [](const tagPenPar& p) -> double { return p.WOBBLEDIAMETER; }, 1, "1.5", 1.5},
    {"ADV_WOBBLEDISTANCE", [](const tagPenPar& p) -> double { return p.WOBBLEDISTANCE; }, 0.5, "0.75", 0.75},
    {"ADV_ENDADDPOINT", [](const tagPenPar& p) -> double { return p.ENDADDPOINT; }, 0, "1", 1},
    {"ADV_ADDCOUNT", [](const tagPenPar& p) -> double { return p.ADDCOUNT; }, 1, "5", 5},
    {"ADV_ADDPOINTDISTANCE", [](const tagPenPar& p) -> double { return p.ADDPOINTDISTANCE; },
     0.00999999977648258209228515625, "0.125", 0.125},
    {"ADV_ADDPOINTTIME", [](const tagPenPar& p) -> double { return p.ADDPOINTTIME; }, 1, "2.5", 2.5},
    {"ADV_ADDPOINTCYCLES", [](const tagPenPar& p) -> double { return p.ADDPOINTCYCLES; }, 1, "6", 6},
    {"ADV_OPENLIGHTOFFSET", [](const tagPenPar& p) -> double { return p.OPENLIGHTBEHIND; }, 0, "9", 9},
    {"ADV_JUMPMINDELAY", [](const tagPenPar& p) -> double { return p.JUMPMINDELAY; }, 20, "25", 25},
    {"ADV_JUMPMAXDELAY", [](const tagPenPar& p) -> double { return p.JUMPMAXDELAY; }, 500, "600", 600},
    {"ADV_JUMPMAXDISTANCE", [](const tagPenPar& p) -> double { return p.JUMPMAXDISTANCE; }, 20, "30", 30},
};

// Red + 256 green + 65536 blue of pens 0 to 15.
const unsigned long kColours[16] = {0,       16711680, 255,      65280,   16711935, 65535,
                                    8224255, 170,      10158235, 8224000, 32205,    12811520,
                                    8192255, 16743935, 37265,    16743805};

class Pens : public testing::Test {
protected:
    void SetUp() override { FreshConfigFolder(); }
    // Loads [PENPAR] holding the lines and hands the manager to check.
    void Load(const std::string& lines, const std::function<void(CParaMgr&)>& check) {
        // Without lines no file is put at all, so after SetUp the session starts from an empty
        // folder. With lines the file is replaced, which lets one test call Load several times.
        if (!lines.empty()) PutFile(kMainFile, Complete("[PENPAR]\r\n" + lines));
        RunSession(check);
    }
};

TEST_F(Pens, NoSectionGivesTheReaderDefaults) {
    Load("", [](CParaMgr& p) {
        // The size is asserted because the loop indexes all 256 entries. A failed ASSERT leaves
        // only this lambda; the session still runs on to its shut-down.
        ASSERT_EQ(p.m_vecPenTable.size(), 256u);
        for (int i = 0; i < 256; ++i) {
            const tagPenPar& pen = p.m_vecPenTable[static_cast<size_t>(i)];
            // ASSERT rather than EXPECT: one wrong default would otherwise be reported once for
            // each of the 256 pens.
            for (const PenKey& k : kPenKeys) ASSERT_EQ(k.field(pen), k.byDefault) << k.key << " of pen " << i;
            EXPECT_EQ(pen.csName, L"Default");
            // Only the first 16 pens have a colour of their own; from pen 16 on it is 0. Pen 1,
            // for example, has 16711680 = 255 * 65536, which is full blue.
            EXPECT_EQ(pen.cPenColor, i < 16 ? kColours[i] : 0ul) << i;
            // No key sets these: the new pen's values stay.
            EXPECT_EQ(pen.nEffectWaitTime, 20);
            EXPECT_FALSE(pen.bChangeOfCornerDelay);
            EXPECT_EQ(pen.nVoltADOutput, 0);
            EXPECT_EQ(pen.wstrName, L"Default");
        }
        // An absent count gives a list of one pen, whereas a stored count of 0 gives an empty
        // list.
        ASSERT_EQ(p.m_vecPenList.size(), 1u);
        for (const PenKey& k : kPenKeys) EXPECT_EQ(k.field(p.m_vecPenList[0]), k.byDefault) << k.key;
        EXPECT_EQ(p.m_vecPenList[0].cPenColor, 0ul);
        EXPECT_EQ(p.cDefaultPen, 0);
    });
}

TEST_F(Pens, EveryKeyReachesItsFieldInTheTableAndTheList) {
    // A count of 8 makes pen 7 the last one of the list. Pen 20 lies beyond the list but inside
    // the table, so its stored colour could show up only in the table, where it must not.
    std::string lines =
        "PENPAR_COUNT=8\r\nPARNAME_007=Fill\r\nPENCOLOR_007=-1\r\nPENCOLOR_000=123\r\n"
        "PENCOLOR_020=456\r\n";
    // The pen number is appended to the key with three digits, as in LSRPWR_007.
    for (const PenKey& k : kPenKeys) lines += std::string(k.key) + "_007=" + k.stored + "\r\n";
    Load(lines, [](CParaMgr& p) {
        // Table and list are filled from the same keys and must agree in every field checked here;
        // they differ in colour, which is why that is examined after the loop.
        for (auto* pens : {&p.m_vecPenTable, &p.m_vecPenList}) {
            const tagPenPar& pen = (*pens)[7];
            for (const PenKey& k : kPenKeys) EXPECT_EQ(k.field(pen), k.fromFile) << k.key;
            EXPECT_EQ(pen.csName, L"Fill");
            // PARNAME reaches csName alone; wstrName keeps the value of a new pen.
            EXPECT_EQ(pen.wstrName, L"Default");
            // The neighbouring pen has no keys and must show the defaults, which proves that
            // values do not spill from one pen to the next.
            for (const PenKey& k : kPenKeys) EXPECT_EQ(k.field((*pens)[6]), k.byDefault) << k.key;
        }
        // A stored colour colours only the list.
        EXPECT_EQ(p.m_vecPenList[7].cPenColor, 4294967295ul);
        // 123 appears in the list, while the table keeps its built-in 0 for the same pen. Where no
        // colour is stored, as for pen 1, the list takes the built-in one.
        EXPECT_EQ(p.m_vecPenList[0].cPenColor, 123ul);
        EXPECT_EQ(p.m_vecPenList[1].cPenColor, kColours[1]);
        EXPECT_EQ(p.m_vecPenTable[7].cPenColor, kColours[7]);
        EXPECT_EQ(p.m_vecPenTable[0].cPenColor, 0ul);
        EXPECT_EQ(p.m_vecPenTable[20].cPenColor, 0ul);
    });
}

// A count that is zero, negative or not a number gives an empty list. The default pen keeps only
// its low eight bits: 300 - 256 = 44, and -1 becomes 255. The result fits the 256-pen table but
// may lie outside the list, as the second case shows with pen 44 and no pens.
TEST_F(Pens, TheListCountAndTheDefaultPen) {
    const struct {
        const char* lines;
        size_t pens;
        int defaultPen;
    } cases[] = {
        {"PENPAR_COUNT=0\r\n", 0, 0},
        {"PENPAR_COUNT=-5\r\ncDefaultPen=300\r\n", 0, 44},
        {"PENPAR_COUNT=3\r\ncDefaultPen=-1\r\nSWITCHON_002=7\r\nSWITCHON_003=8\r\n", 3, 255},
        {"PENPAR_COUNT=x\r\n", 0, 0},
    };
    for (const auto& c : cases)
        Load(c.lines, [&](CParaMgr& p) {
            EXPECT_EQ(p.m_vecPenList.size(), c.pens) << c.lines;
            EXPECT_EQ(p.cDefaultPen, c.defaultPen) << c.lines;
            EXPECT_EQ(p.m_vecPenTable.size(), 256u);
            // With three pens the last index is 2, so SWITCHON_002 still counts and SWITCHON_003
            // is past the end of the list.
            if (c.pens == 3) {
                EXPECT_EQ(p.m_vecPenList[2].iSwitchOn, 7);
            }
        });
}

// A damaged count cannot make the reader build pens without end; indexes from 1000 on have four
// digits, and keys beyond 255 exist only for the list.
TEST_F(Pens, TheListIsBoundedAtTenThousandPens) {
    // The stored count is cut to 10000, so 9999 is the last index that is read. Pen 256 is the
    // first that the table lacks, and pen 1000 is the first whose key needs a fourth digit.
    Load("PENPAR_COUNT=2000000000\r\nSWITCHON_9999=5\r\nSWITCHON_256=6\r\nLSRPWR_1000=33\r\n",
         [](CParaMgr& p) {
             // Must hold before the next lines index up to 9999, hence ASSERT.
             ASSERT_EQ(p.m_vecPenList.size(), 10000u);
             EXPECT_EQ(p.m_vecPenList[9999].iSwitchOn, 5);
             EXPECT_EQ(p.m_vecPenList[256].iSwitchOn, 6);
             EXPECT_EQ(p.m_vecPenList[1000].nLaserPower, 33u);
             EXPECT_EQ(p.m_vecPenTable.size(), 256u);
         });
}

}  // namespace
