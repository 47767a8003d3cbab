// Seeded mutations of the main configuration file and of the custom file: a start and a
// shut-down never crash or hang, and the custom file, which is only read, is never changed.
#include <gmock/gmock.h>

#include "ConfigSession.h"
#include "support/MutateText.h"

namespace {

const char kCustom[] =
    "[FileBegin]\r\n[CUSTOMPAR]\r\nCOMPANY=Works\r\nPHONE=12345\r\nURL=example.invalid\r\n"
    "FILEPASSWORD=secret\r\nUSEFILEPASSWORD=1\r\n[FileEnd]\r\n";

TEST(ConfigFileMutations, NeverCrashAndLeaveTheCustomFileAlone) {
    FreshConfigFolder();
    RunSession();  // [SYSPAR] and [DRAWPAR] with every key, as shut-down writes them
    std::string main = FileBytes(kMainFile).value_or("");
    ASSERT_THAT(main, testing::HasSubstr("[SYSPAR]"));
    // [PENPAR] is only read: add pens to be read, and their count.
    main.insert(main.find("[FileEnd]"),
                "[PENPAR]\r\nPENPAR_COUNT=3\r\nPARNAME_000=First\r\nLSRPWR_001=55\r\n"
                "PENCOLOR_002=255\r\nSTEPLEN_002=0.5\r\n");
    std::mt19937 random(20261229);
    for (int round = 0; round < 200; ++round) {
        const bool mainFile = round % 2 == 0;
        const std::string custom = mainFile ? kCustom : MutateText(kCustom, random);
        FreshConfigFolder();
        PutFile(kMainFile, mainFile ? MutateText(main, random) : main);
        PutFile(kCustomFile, custom);
        RunSession();
        EXPECT_EQ(FileBytes(kCustomFile).value_or("<gone>"), custom) << "round " << round;
        if (HasFailure()) break;
    }
}

}  // namespace
