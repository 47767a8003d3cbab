// Seeded mutations of a parameter set file and its correction file: reading never crashes or
// hangs, and neither file is changed by it.
#include <gmock/gmock.h>

#include <random>

#include "SetFixture.h"
#include "support/MutateText.h"

namespace {

// COR_FILENAME must name the same path that the test writes in each round.
const char kSet[] =
    "[FileBegin]\r\n[S1]\r\nPARNAME=LaserA\r\nLEN_ENABLECORFILE=1\r\nCOR_FILENAME=config\\mutated.cor\r\n"
    "LEN_WORKSIZE=110\r\nLEN_LINECOUNT=12\r\nLEN_XT3=55\r\nOPC_FPKTIME=20.9\r\nEAX_PPR0=12800.7\r\n"
    "LaserAlarmName=A,B,C\r\nLaserOutPort=1,2,-3\r\nLaserAlarmStateUsed=1,0,1\r\nSTOPIOMSG0=stop\r\n"
    "[FileEnd]\r\n";

// Cal3 gets nine points and a matching LineCount, while Cal5 gets 25 points and no LineCount. The
// first point line reads "PNT0=0 1.5 -2 3e2".
std::string Correction() {
    std::string text = "[CalCoefs]\r\nValSize=-1\r\nTagSize=3\r\n[Cal3]\r\n";
    for (int i = 0; i < 9; ++i)
        text += "PNT" + std::to_string(i) + "=" + std::to_string(i) + " 1.5 -2 3e2\r\n";
    text += "LineCount=9\r\nXT1=4\r\nk3=2\r\n[Cal5]\r\n";
    for (int i = 0; i < 25; ++i) text += "PNT" + std::to_string(i) + "=1 2 3 4\r\n";
    return text + "AxisXL=7\r\n[FileEnd]\r\n";
}

TEST(SetFileMutations, NeverCrashOrChangeTheFiles) {
    // The fixed seed gives the same number sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 random(20240611);
    const std::string correction = Correction();
    for (int round = 0; round < 400; ++round) {
        // Even rounds damage the set and odd rounds the correction, 200 each, so the other text is
        // always intact.
        const bool setFile = round % 2 == 0;
        const std::string set = setFile ? MutateText(kSet, random) : kSet;
        const std::string cor = setFile ? correction : MutateText(correction, random);
        PutFile(L"config\\mutated.cor", cor);
        ReadSet(set);
        // A missing file yields "<gone>", which then fails the comparison like changed bytes
        // would.
        EXPECT_EQ(FileBytes(L"config\\mutated.cor").value_or("<gone>"), cor) << "round " << round;
        // Stopping at the first failing round keeps its files from being overwritten by the next.
        if (HasFailure()) break;
    }
}

}  // namespace
