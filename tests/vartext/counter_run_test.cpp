// Long runs of marks against a plain integer model of the counter: no number repeated or
// skipped, wrap included, with the default filter and without.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vartext/TextCarVinPar.h"
#include "vartext/TextSnPar.h"

namespace {

// Decimal counting from 0 with the default filter, as an operator reads it: a shown value of
// two digits or more that ends in 3 or 4 is skipped by the increment (the skip of one digit is
// raised to the increment), and passing the end starts again at 0.
struct Model {
    int end, increment;
    bool filter;
    int value = 0;

    static bool Rejected(int v) {
        const std::wstring text = std::to_wstring(v);
        return text.size() >= 2 && (text.back() == L'3' || text.back() == L'4');
    }
    int Next() {
        value += increment;
        if (value > end) value = 0;
        while (filter && Rejected(value)) {
            value += increment;
            if (value > end) value = 0;
        }
        return value;
    }
};

struct RunCase {
    int end, increment;
    bool filter;
};

class LongRun : public testing::TestWithParam<RunCase> {};

TEST_P(LongRun, FollowsTheModelMarkAfterMark) {
    const RunCase c = GetParam();
    TEXT_SN_PAR sn;
    sn.m_nTextWidth = 5;
    sn.m_csEndSn = std::to_wstring(c.end).c_str();
    sn.m_nIncrement = c.increment;
    sn.m_bFilter = c.filter;
    Model model{c.end, c.increment, c.filter};
    std::set<std::wstring> cycle;
    for (int mark = 0; mark < 600; ++mark) {
        ASSERT_EQ(1, sn.GotoNext());
        const int expected = model.Next();
        ASSERT_EQ(std::to_wstring(expected), sn.GetText().Std()) << "mark " << mark;
        if (expected == 0) cycle.clear();
        ASSERT_TRUE(cycle.insert(sn.GetText().Std()).second) << "repeated at mark " << mark;
        sn.SyncAfterMark(mark);  // the host sent each string it was given
    }
}

INSTANTIATE_TEST_SUITE_P(Counter, LongRun,
                         testing::Values(RunCase{150, 1, true}, RunCase{150, 1, false}, RunCase{997, 7, true},
                                         RunCase{99999, 1, true}, RunCase{500, 3, true}));

TEST(LongRun, UpperHexCountsThroughItsWholeWidthAndStartsAgain) {
    TEXT_SN_PAR sn;
    sn.m_nDigitBase = 1;
    sn.m_nTextWidth = 2;
    sn.m_csEndSn = L"FF";
    sn.m_bLeadZero = 0;
    sn.m_nDrawTextWidth = 2;
    for (int mark = 1; mark <= 600; ++mark) {
        sn.GotoNext();
        wchar_t expected[8];
        swprintf(expected, 8, L"%02X", mark % 256);
        ASSERT_EQ(std::wstring(expected), sn.GetText().Std()) << mark;
    }
}

TEST(LongRun, VehicleCounterRunsAsTheSerialCounter) {
    TEXT_SN_PAR sn;
    TEXT_CARVIN_PAR vin;
    sn.m_nTextWidth = vin.m_nTextCarSnWidth = 6;
    sn.m_csEndSn = vin.m_csEndCarSn = L"400";
    sn.m_bFilter = vin.m_bCarSnFilter = 1;
    sn.m_nMarkCount = vin.m_nCarVinMarkCount = 2;
    sn.m_bLeadZero = vin.m_bLeadZero = 0;
    sn.m_nDrawTextWidth = vin.m_nDrawCarSnTextWidth = 6;
    vin.m_wstrFixEightChar = L"1M8GDM9A";
    vin.m_wstrFixTenElevenChar = L"KP";
    for (int mark = 0; mark < 1000; ++mark) {
        ASSERT_EQ(sn.GotoNext(), vin.GotoNext());
        ASSERT_EQ(sn.GetText().Std(), vin.GetText().Std().substr(11)) << mark;
    }
}

}  // namespace
