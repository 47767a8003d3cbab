// Seeded mutations of a parameter set file and its correction file: reading never crashes or
// hangs, and neither file is changed by it.
#include <gmock/gmock.h>

#include <random>

#include "SetFixture.h"

namespace {

const char kSet[] =
    "[FileBegin]\r\n[S1]\r\nPARNAME=LaserA\r\nLEN_ENABLECORFILE=1\r\nCOR_FILENAME=config\\mutated.cor\r\n"
    "LEN_WORKSIZE=110\r\nLEN_LINECOUNT=12\r\nLEN_XT3=55\r\nOPC_FPKTIME=20.9\r\nEAX_PPR0=12800.7\r\n"
    "LaserAlarmName=A,B,C\r\nLaserOutPort=1,2,-3\r\nLaserAlarmStateUsed=1,0,1\r\nSTOPIOMSG0=stop\r\n"
    "[FileEnd]\r\n";

std::string Correction() {
    std::string text = "[CalCoefs]\r\nValSize=-1\r\nTagSize=3\r\n[Cal3]\r\n";
    for (int i = 0; i < 9; ++i)
        text += "PNT" + std::to_string(i) + "=" + std::to_string(i) + " 1.5 -2 3e2\r\n";
    text += "LineCount=9\r\nXT1=4\r\nk3=2\r\n[Cal5]\r\n";
    for (int i = 0; i < 25; ++i) text += "PNT" + std::to_string(i) + "=1 2 3 4\r\n";
    return text + "AxisXL=7\r\n[FileEnd]\r\n";
}

// Flips, inserts, deletes or cuts, with bytes that mean something to the readers.
std::string Mutate(std::string text, std::mt19937& random) {
    const char meaningful[] = "\r\n=[],- 0123456789.e+\xFF\x80";
    const int steps = std::uniform_int_distribution<int>(1, 8)(random);
    for (int s = 0; s < steps && !text.empty(); ++s) {
        const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
        const char byte = meaningful[std::uniform_int_distribution<size_t>(0, sizeof meaningful - 2)(random)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
                text[at] = byte;
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            case 2:
                text.erase(at, 1);
                break;
            default:
                text.resize(at);
                break;
        }
    }
    return text;
}

TEST(SetFileMutations, NeverCrashOrChangeTheFiles) {
    std::mt19937 random(20240611);
    const std::string correction = Correction();
    for (int round = 0; round < 400; ++round) {
        const bool setFile = round % 2 == 0;
        const std::string set = setFile ? Mutate(kSet, random) : kSet;
        const std::string cor = setFile ? correction : Mutate(correction, random);
        PutFile(L"config\\mutated.cor", cor);
        ReadSet(set);
        EXPECT_EQ(FileBytes(L"config\\mutated.cor").value_or("<gone>"), cor) << "round " << round;
        if (HasFailure()) break;
    }
}

}  // namespace
