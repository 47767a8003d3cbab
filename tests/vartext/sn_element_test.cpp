// The serial-number element through the library: advancing around marks, holding at the end,
// resets at given moments, the operator's end-of-range box, and what it stores.
#include <gtest/gtest.h>

#include <atltime.h>

#include <memory>

#include "common/Lang.h"
#include "drawing/RecordCases.h"
#include "support/MessageBoxHook.h"
#include "support/TestFiles.h"
#include "vartext/TextCarVinPar.h"
#include "vartext/TextSnPar.h"
#include "vartext/VarTextPar.h"

namespace {

std::unique_ptr<TEXT_SN_PAR> Counter(unsigned width, const wchar_t* current, const wchar_t* end = L"1999") {
    auto sn = std::make_unique<TEXT_SN_PAR>();
    sn->m_nTextWidth = width;
    sn->m_csCurSn = current;
    sn->m_csEndSn = end;
    sn->m_bLeadZero = 0;
    sn->m_nDrawTextWidth = width;
    return sn;
}

std::wstring Text(TEXT_SN_PAR& sn) { return sn.GetText().Std(); }

TEST(SerialNumber, ConstructionCountsObjectsAndSetsTheArrayMaximum) {
    TEXT_SN_PAR::m_iArrayMaxSn = 5;
    const int before = TEXT_SN_PAR::n_ObjCount;
    const __time64_t now = CTime::GetCurrentTime().GetTime();
    {
        TEXT_SN_PAR sn;
        EXPECT_EQ(before + 1, TEXT_SN_PAR::n_ObjCount);
        EXPECT_EQ(1999, TEXT_SN_PAR::m_iArrayMaxSn);
        EXPECT_LE(std::llabs(sn.m_nLastMarkSecs - now), 5);
        EXPECT_EQ(L"0", sn.m_csCurSn.Std());
        EXPECT_EQ(L"1999", sn.m_csEndSn.Std());
        EXPECT_EQ(L"*3\r\n*4\r\n", sn.m_csFilterPattern.Std());
        EXPECT_EQ(64u, sn.m_wstrUserDefineChar.size());
        EXPECT_EQ(1, sn.m_bHoldAtEnd);
        EXPECT_EQ(-1, sn.m_nLastMarkSn);
        std::unique_ptr<TEXT_ELEMENT> clone(sn.Clone());
        EXPECT_EQ(before + 2, TEXT_SN_PAR::n_ObjCount);
        sn.m_nCurSn = 77;
        sn.SetArrayMaxSn();
        EXPECT_EQ(77, sn.GetArrayMaxSn());
    }
    EXPECT_EQ(before, TEXT_SN_PAR::n_ObjCount);
}

TEST(SerialNumber, AdvancesIntoTheHistoryAndShowsByTheLeadZeroRule) {
    auto sn = Counter(4, L"0");
    EXPECT_EQ(1, sn->GotoNext());
    EXPECT_EQ(L"0001", Text(*sn));
    sn->m_bLeadZero = 1;
    EXPECT_EQ(L"1", Text(*sn));
    EXPECT_EQ(L"0", sn->m_wstrPrevSn);
    EXPECT_EQ(L"0001", sn->m_strCurSn);
    ASSERT_EQ(1u, sn->m_vSentString.size());
    EXPECT_EQ(L"0001", sn->m_vSentString[0].Std());
}

TEST(SerialNumber, RepeatCountUsesEachValueThatManyTimes) {
    auto sn = Counter(4, L"0");
    sn->m_nMarkCount = 3;
    std::vector<std::wstring> seen;
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(1, sn->GotoNext());
        seen.push_back(sn->m_csCurSn.Std());
    }
    EXPECT_EQ((std::vector<std::wstring>{L"0", L"0", L"0001", L"0001", L"0001", L"0002", L"0002"}), seen);
    EXPECT_EQ(7u, sn->m_vSentString.size());
}

TEST(SerialNumber, HoldingAtTheEndRaisesTheFlagWhetherItReachesOrWouldPassIt) {
    struct Case {
        const wchar_t* current;
        int increment;
        const wchar_t* end;
    } cases[] = {{L"1999", 1, L"1999"}, {L"1998", 3, L"1999"}, {L"2500", 1, L"1999"}, {L"9999", 1, L"99999"}};
    for (const Case& c : cases) {
        auto sn = Counter(4, c.current, c.end);
        sn->m_bStopAtEnd = 1;
        sn->m_nIncrement = c.increment;
        EXPECT_EQ(1, sn->GotoNext()) << c.current;
        EXPECT_EQ(c.current, sn->m_csCurSn.Std());
        EXPECT_EQ(1, sn->m_bEndReset) << c.current;
        EXPECT_TRUE(sn->m_vSentString.empty()) << c.current;
    }
}

// Stopping at the end, a step that would pass it (beyond the end value, or carrying or borrowing
// out of the leftmost digit) leaves the value where it is: no value beyond the end is marked.
// Holding also raises the flag for the operator. The vehicle counter behaves the same, except
// that held it gives no value, for it has no operator's reset to stop a second mark.
TEST(SerialNumber, StoppingNeverWrapsNorPassesTheEnd) {
    struct Case {
        int digitBase;
        unsigned width;
        const wchar_t *current, *end;
        int increment;
    } cases[] = {{0, 4, L"9998", L"9999", 3},
                 {1, 2, L"FE", L"FF", 3},
                 {0, 4, L"0001", L"9999", -2},
                 {0, 4, L"1998", L"1999", 3},
                 {0, 4, L"1999", L"1999", 1}};
    for (const Case& c : cases) {
        for (int hold : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.current << " + " << c.increment << ", hold " << hold);
            auto sn = Counter(c.width, c.current, c.end);
            sn->m_nDigitBase = c.digitBase;
            sn->m_nIncrement = c.increment;
            sn->m_bStopAtEnd = 1;
            sn->m_bHoldAtEnd = hold;
            TEXT_CARVIN_PAR vin;
            vin.m_nCarSnDigitBase = c.digitBase;
            vin.m_nTextCarSnWidth = c.width;
            vin.m_csCurCarSn = c.current;
            vin.m_csEndCarSn = c.end;
            vin.m_nCarSnIncrement = c.increment;
            vin.m_bCarSnStopAtEnd = 1;
            vin.m_bCarHoldAtEnd = hold;
            for (int mark = 0; mark < 3; ++mark) {
                EXPECT_EQ(1, sn->GotoNext());
                EXPECT_EQ(hold ? 0 : 1, vin.GotoNext());
                EXPECT_EQ(c.current, sn->m_csCurSn.Std());
                EXPECT_EQ(c.current, vin.m_csCurCarSn.Std());
            }
            EXPECT_EQ(hold, sn->m_bEndReset);
            EXPECT_EQ(hold, vin.m_bCarSnEndReset);
        }
    }
}

TEST(SerialNumber, AFilterThatLetsNothingPassStopsTheMarkAndChangesNothing) {
    for (const wchar_t* filter : {L"*", L"?\r\n*?", L"[0-9]\r\n[0-9]*"}) {
        auto sn = Counter(2, L"07", L"50");
        sn->m_bFilter = 1;
        sn->m_csFilterPattern = filter;
        sn->m_nMarkCount = 2;
        sn->m_nMarkCountCurrent = 1;
        EXPECT_EQ(0, sn->GotoNext()) << filter;
        EXPECT_EQ(L"07", sn->m_csCurSn.Std());
        EXPECT_EQ(1u, sn->m_nMarkCountCurrent);
        EXPECT_TRUE(sn->m_vSentString.empty());
        EXPECT_EQ(0, sn->SnChange(0));
        EXPECT_EQ(L"07", sn->SnPlus(1, true).Std());
    }
}

TEST(SerialNumber, SyncAfterMarkTakesTheEntrySentAndKeepsTheValueWithoutHistory) {
    auto sn = Counter(4, L"0042");
    sn->SyncAfterMark(0);
    EXPECT_EQ(L"0042", sn->m_csCurSn.Std());
    for (int i = 0; i < 3; ++i) sn->GotoNext();
    sn->SyncAfterMark(1);
    EXPECT_EQ(L"0044", sn->m_csCurSn.Std());
    sn->GotoNext();
    EXPECT_EQ(L"0045", sn->m_csCurSn.Std());
}

TEST(SerialNumber, ChangeStepsBackForwardAndToTheStart) {
    auto sn = Counter(4, L"0100");
    sn->m_nIncrement = 12;
    sn->m_csStartSn = L"0005";
    EXPECT_EQ(1, sn->SnChange(1));
    EXPECT_EQ(L"0088", sn->m_csCurSn.Std());
    sn->SnChange(0);
    EXPECT_EQ(L"0100", sn->m_csCurSn.Std());
    sn->SnChange(2);
    EXPECT_EQ(L"0005", sn->m_csCurSn.Std());
    EXPECT_EQ(L"0005", sn->m_strCurSn);
    EXPECT_EQ(3u, sn->m_vSentString.size());
    EXPECT_EQ(L"0017", sn->SnPlus(12, true).Std());
    EXPECT_EQ(L"0005", sn->m_csCurSn.Std());
}

TEST(SerialNumber, WorkingDigitsFollowTheAlphabet) {
    TEXT_SN_PAR sn;
    sn.m_nDigitBase = 3;
    sn.m_userDefineMaxSystem = 3;
    sn.m_wstrUserDefineChar[0] = L"X";
    sn.m_wstrUserDefineChar[1] = L"Y";
    sn.m_wstrUserDefineChar[2] = L"Z";
    sn.UpdateDigitBaseArray();
    EXPECT_EQ(L"XYZ3456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/",
              std::wstring(sn.m_szDigitBase));
    sn.m_nDigitBase = 1;
    sn.UpdateDigitBaseArray();
    EXPECT_EQ(L"0123456789ABCDEFghij", std::wstring(sn.m_szDigitBase).substr(0, 20));
}

// The operator's question: the translation is shown as it stands, "%" and all.
class EndOfRange : public testing::Test {
protected:
    void SetUp() override {
        CString key = L"IDC_FONT_SN_ATTENTIONS", text = L"100% used: start again at %s?";
        CLang::Instance()->SetString(key, text);
        sn = Counter(4, L"1999");
        sn->m_csStartSn = L"0001";
        sn->m_bStopAtEnd = 1;
        sn->GotoNext();
        ASSERT_EQ(1, sn->m_bEndReset);
    }
    std::unique_ptr<TEXT_SN_PAR> sn;
};

TEST_F(EndOfRange, OkStartsAgain) {
    MessageBoxHook boxes(IDOK);
    EXPECT_EQ(2, sn->SnResetJudge());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"Tips", boxes.Shown()[0].caption);
    EXPECT_EQ(L"100% used: start again at %s?", boxes.Shown()[0].text);
    EXPECT_EQ(L"0001", sn->m_csCurSn.Std());
    EXPECT_EQ(L"0001", sn->m_wstrPrevSn);
    EXPECT_EQ(0, sn->m_bEndReset);
    EXPECT_EQ(2, sn->m_nResetState);
    EXPECT_EQ(1u, sn->m_vSentString.size());
    EXPECT_EQ(1, sn->GotoNext());
    EXPECT_EQ(L"0002", sn->m_csCurSn.Std());
}

TEST_F(EndOfRange, CancelLeavesEverything) {
    MessageBoxHook boxes(IDCANCEL);
    EXPECT_EQ(0, sn->SnResetJudge());
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"1999", sn->m_csCurSn.Std());
    EXPECT_EQ(1, sn->m_bEndReset);
    EXPECT_TRUE(sn->m_vSentString.empty());
}

// Moments in local time, so the tests read as the operator sees the clock. The stored last mark
// is 32 bits wide: from 2038 on its value no longer fits a signed count, so the rules that read
// it run in both years.
CTime At(int day, int hour, int minute, int year = 2024) { return CTime(year, 3, day, hour, minute, 0); }
int Secs(const CTime& t) { return static_cast<int>(t.GetTime()); }
constexpr int kYears[] = {2024, 2039};

TEST(SerialNumberReset, TimedResetFiresOnceItsMomentHasComeAndMovesToTomorrow) {
    const CString log = L"Log\\" + CTime::GetCurrentTime().Format(L"%Y%m%d") + L"\\run.log";
    const std::size_t logBefore = FileBytes(log).value_or("").size();
    auto sn = Counter(4, L"0500");
    sn->m_csStartSn = L"0001";
    sn->m_nStartSn = 1;
    sn->m_nHostData3 = 9;
    sn->m_nMarkCountCurrent = 2;
    sn->m_bTimingReset2 = 1;
    sn->m_tmReset2 = At(12, 8, 0);
    sn->m_nLastMarkSecs = Secs(At(11, 17, 0));

    EXPECT_EQ(1, sn->SnResetJudge(At(12, 7, 59)));
    EXPECT_EQ(L"0500", sn->m_csCurSn.Std());
    EXPECT_EQ(2, sn->SnResetJudge(At(12, 8, 1)));
    EXPECT_EQ(L"0001", sn->m_csCurSn.Std());
    EXPECT_EQ(1u, sn->m_nActualMarkCount);
    EXPECT_EQ(0, sn->m_nHostData3);
    EXPECT_EQ(0u, sn->m_nMarkCountCurrent);
    EXPECT_EQ(2, sn->m_nResetState);
    EXPECT_EQ(Secs(At(12, 8, 1)), sn->m_nLastMarkSecs);
    EXPECT_EQ(At(13, 8, 0), sn->m_tmReset2);
    EXPECT_EQ(1u, sn->m_vSentString.size());
    EXPECT_EQ(1, sn->SnResetJudge(At(12, 9, 0)));
    const std::string written = FileBytes(log).value_or("").substr(logBefore);
    EXPECT_NE(std::string::npos, written.find("]  reset sn\r\n"));
}

TEST(SerialNumberReset, MomentsPassedTogetherAllWaitForTheirNextDay) {
    auto sn = Counter(4, L"0500");
    sn->m_bTimingReset = sn->m_bTimingReset3 = 1;
    sn->m_tmReset = At(10, 8, 0);  // days without marking
    sn->m_tmReset3 = At(12, 6, 0);
    sn->m_nLastMarkSecs = Secs(At(9, 17, 0));
    EXPECT_EQ(2, sn->SnResetJudge(At(12, 7, 0)));
    EXPECT_EQ(At(12, 8, 0), sn->m_tmReset);
    EXPECT_EQ(At(13, 6, 0), sn->m_tmReset3);
    sn->m_csCurSn = L"0700";
    EXPECT_EQ(2, sn->SnResetJudge(At(12, 8, 30)));
    EXPECT_EQ(L"0", sn->m_csCurSn.Std());
}

TEST(SerialNumberReset, HourlyRuleComparesHoursOfDay) {
    struct Case {
        int lastDay, lastHour, lastMinute, day, hour, minute;
        int result;
    } cases[] = {{11, 23, 59, 12, 0, 1, 2},
                 {11, 10, 15, 12, 9, 30, 1},
                 {12, 10, 15, 12, 10, 59, 1},
                 {12, 10, 59, 12, 11, 0, 2},
                 {12, 11, 0, 12, 10, 0, 1}};
    for (int year : kYears) {
        for (const Case& c : cases) {
            const CTime last = At(c.lastDay, c.lastHour, c.lastMinute, year);
            auto sn = Counter(4, L"0500");
            sn->m_bHourlyReset = 1;
            sn->m_nLastMarkSecs = Secs(last);
            EXPECT_EQ(c.result, sn->SnResetJudge(At(c.day, c.hour, c.minute, year)))
                << last.Format(L"%Y-%m-%d %H:%M").Std();
        }
    }
}

// The last mark as a reset stores it and as a record carries it: within the hour nothing resets
// again, at the next hour it does.
TEST(SerialNumberReset, HourlyResetHoldsWithinTheHourAfterSavingAndReading) {
    for (int year : kYears) {
        SCOPED_TRACE(year);
        auto sn = Counter(4, L"0500");
        sn->m_bHourlyReset = 1;
        sn->m_nLastMarkSecs = Secs(At(12, 9, 50, year));
        ASSERT_EQ(2, sn->SnResetJudge(At(12, 10, 15, year)));
        EXPECT_EQ(Secs(At(12, 10, 15, year)), sn->m_nLastMarkSecs);
        sn->m_csCurSn = L"0007";
        EXPECT_EQ(1, sn->SnResetJudge(At(12, 10, 40, year)));

        TEXT_SN_PAR back;
        ASSERT_EQ(SRI_OK, Read(back, true, Save(*sn, true)));
        back.m_csCurSn = back.m_strCurSn.c_str();
        EXPECT_EQ(sn->m_nLastMarkSecs, back.m_nLastMarkSecs);
        EXPECT_EQ(1, back.SnResetJudge(At(12, 10, 59, year)));
        EXPECT_EQ(L"0007", back.m_csCurSn.Std());
        EXPECT_EQ(2, back.SnResetJudge(At(12, 11, 0, year)));
        EXPECT_EQ(L"0", back.m_csCurSn.Std());
    }
}

TEST(SerialNumberReset, AfterLoadingOnlyMomentsNotYetPassedSinceTheLastMarkStay) {
    for (int year : kYears) {
        SCOPED_TRACE(year);
        TEXT_SN_PAR sn;
        sn.m_nLastMarkSecs = Secs(At(12, 8, 30, year));
        sn.m_tmReset = At(12, 8, 0, year);
        sn.m_tmReset2 = At(12, 10, 0, year);
        sn.m_tmReset3 = At(12, 8, 30, year);
        sn.SetMtmReset(At(12, 9, 0, year));
        EXPECT_EQ(At(13, 8, 0, year), sn.m_tmReset);
        EXPECT_EQ(At(12, 10, 0, year), sn.m_tmReset2);
        EXPECT_EQ(At(13, 8, 30, year), sn.m_tmReset3);
    }
}

TEST(SerialNumberRecord, StoresItsKeysAndNothingElse) {
    const char* stored[] = {"m_bLeadZero",
                            "m_nElementType",
                            "m_varAdvPara",
                            "m_nLastMarkSecs",
                            "m_bTimingReset",
                            "m_bTimingReset2",
                            "m_bTimingReset3",
                            "m_nStartSn",
                            "m_nCurSn",
                            "m_nEndSn",
                            "m_wstrStartSn",
                            "m_strCurSn",
                            "m_wstrEndSn",
                            "m_nTextWidth",
                            "m_nIncrement",
                            "m_nMarkCount",
                            "m_nMarkCountCurrent",
                            "m_nDigitBase",
                            "m_bFilter",
                            "m_strFilterPattern",
                            "m_nLastMarkSn",
                            "m_bStopAtEnd",
                            "m_nActualMarkCount",
                            "m_userDefineMaxSystem",
                            "m_wstrUserDefineChar",
                            "m_iArrayMaxSn",
                            "m_bHourlyReset",
                            "m_bEndReset",
                            "m_tmReset",
                            "m_tmReset2",
                            "m_tmReset3",
                            "m_nDrawTextWidth"};
    TEXT_SN_PAR sn;
    const std::string bytes = Save(sn, true);
    for (const char* name : stored) EXPECT_NE(std::string::npos, bytes.find(I32(KeyOf(name, true)))) << name;
    for (const char* name : {"m_bHoldAtEnd", "m_nResetState", "m_csCurSn", "m_nHostData3"})
        EXPECT_EQ(std::string::npos, bytes.find(I32(KeyOf(name, true)))) << name;
    // The working texts are what a save writes: "0042" as a stored wide string.
    sn.m_csCurSn = L"0042";
    const std::string text = I32(5) + I32(4) +
                             std::string(
                                 "0\0"
                                 "0\0"
                                 "4\0"
                                 "2\0",
                                 8);
    EXPECT_NE(std::string::npos, Save(sn, true).find(I32(KeyOf("m_strCurSn", true)) + text));
}

TEST(SerialNumberRecord, ReadingContinuesTheRunAndSetsTheArrayMaximum) {
    auto sn = Counter(4, L"0");
    sn->m_bFilter = 1;
    sn->m_nMarkCount = 2;
    for (int i = 0; i < 25; ++i) sn->GotoNext();
    const std::wstring saved = sn->m_csCurSn.Std();
    TEXT_SN_PAR::m_iArrayMaxSn = 321;
    const std::string bytes = Save(*sn, true);
    TEXT_SN_PAR back;  // construction sets the class-wide value to 1999
    ASSERT_EQ(SRI_OK, Read(back, true, bytes));
    EXPECT_EQ(321, TEXT_SN_PAR::m_iArrayMaxSn);
    back.m_csCurSn = back.m_strCurSn.c_str();  // the owner refreshes the working copies
    back.m_csEndSn = back.m_wstrEndSn.c_str();
    back.m_csStartSn = back.m_wstrStartSn.c_str();
    back.m_csFilterPattern = back.m_strFilterPattern.c_str();
    EXPECT_EQ(saved, back.m_csCurSn.Std());
    for (int i = 0; i < 40; ++i) {
        sn->GotoNext();
        back.GotoNext();
        ASSERT_EQ(sn->m_csCurSn.Std(), back.m_csCurSn.Std()) << i;
    }
}

TEST(SerialNumberRecord, CopyTakesTheSettingsButNotTheRun) {
    auto sn = Counter(6, L"000123");
    sn->GotoNext();
    sn->m_nHostData2 = 7;
    sn->m_tmReset3 = CTime(1000);
    TEXT_SN_PAR copy;
    copy = *sn;
    EXPECT_EQ(L"000124", copy.m_csCurSn.Std());
    EXPECT_EQ(6u, copy.m_nTextWidth);
    EXPECT_EQ(7, copy.m_nHostData2);
    EXPECT_EQ(CTime(1000), copy.m_tmReset3);
    EXPECT_TRUE(copy.m_vSentString.empty());
    EXPECT_TRUE(copy.m_wstrPrevSn.empty());
}

TEST(SerialNumberRecord, DescriptionJoinsTheLabelAndTheValue) {
    CString key = L"IDC_RD_SERTXT", text = L"Serial %d";
    CLang::Instance()->SetString(key, text);
    auto sn = Counter(3, L"7");
    EXPECT_EQ(L"Serial %d:007", sn->GetDescription().Std());
}

TEST(SerialNumberRecord, TheVariableTextStepsAndBacksUpBothCounters) {
    VARTEXT_PAR text;
    auto* sn = new TEXT_SN_PAR;
    sn->m_nElementType = 1;
    sn->m_nTextWidth = 3;
    sn->m_csCurSn = L"041";
    auto* vin = new TEXT_CARVIN_PAR;
    vin->m_nElementType = 11;
    vin->m_csCurCarSn = L"7";
    text.vecTextElement = {sn, vin};
    EXPECT_EQ(1, text.VarChangeSn(0));
    EXPECT_EQ(L"042", sn->m_csCurSn.Std());
    EXPECT_EQ(L"8", vin->m_csCurCarSn.Std());
    text.VarChangeSn(1);
    EXPECT_EQ(L"041", sn->m_csCurSn.Std());
    text.SaveCurVar();
    EXPECT_EQ(L"041", sn->m_csSavedCurSn.Std());
    EXPECT_EQ(L"7", vin->m_csSavedCurCarSn.Std());
    text.DeleteAllItems();
}

}  // namespace
