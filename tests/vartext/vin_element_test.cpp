// The vehicle identification number: check digits of published numbers, the layouts of the
// positions after the check digit, and what the element stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Lang.h"
#include "drawing/RecordCases.h"
#include "vartext/TextCarVinPar.h"
#include "vartext/VarTextPar.h"

namespace {

// Comparing the computed digit with the printed ninth character tests the weights, the letter
// values and the remainder at once. Seventeen ones, for example, add up to 89, the total of the
// weights, and 89 modulo 11 is 1.
TEST(VinCheck, PublishedNumbers) {
    // The check digit of each is its ninth character.
    for (const char* number : {"1M8GDM9AXKP042788", "1HGCM82633A004352", "11111111111111111"}) {
        // VinCalc takes a pointer to writable characters, so the literal is copied first.
        std::string vin = number;
        // -1 lies outside the results 0 to 10, so a call that reports success without storing a
        // digit fails the comparison below.
        char check = -1;
        TEXT_CARVIN_PAR element;
        ASSERT_EQ(1, element.VinCalc(vin.data(), &check)) << number;
        // The result is a value, not a character: 10 stands for X, and 0 to 9 are shifted to their
        // digit characters.
        EXPECT_EQ(number[8], check == 10 ? 'X' : '0' + check) << number;
    }
}

// The dash and the space sit in the ninth place itself, so that place must hold a valid character
// although it has no weight in the sum. The third number has eight characters, and the zero
// characters that fill it up are invalid too.
TEST(VinCheck, OtherCharactersAreInvalidAndLeaveTheCheckAlone) {
    TEXT_CARVIN_PAR element;
    for (const char* number : {"1M8GDM9A-KP042788", "1M8GDM9A KP042788", "1M8GDM9A"}) {
        std::string vin(number);
        vin.resize(17, '\0');
        // 42 can't be a remainder modulo 11, so finding it unchanged proves that a failed call
        // wrote nothing.
        char check = 42;
        EXPECT_EQ(-1, element.VinCalc(vin.data(), &check)) << number;
        EXPECT_EQ(42, check);
    }
}

// One element setup and the number it must print. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct NumberCase {
    const char* name;
    const wchar_t *eight, *fixed, *counter;
    // Layout 0 puts 2 fixed characters and 6 counter places after the check digit, 1 puts 3 and 5,
    // and 2 puts 5 and 3.
    int layout;
    // Non-zero drops the counter's leading zeros, so "000123" prints as 123; with 0, the value "2"
    // is filled up to the draw width, giving 000002 for 6.
    int leadZero;
    unsigned drawWidth;
    const wchar_t* number;
};

// Check digits worked out by hand: the position weights 8 7 6 5 4 3 2 10 · 9 8 7 6 5 4 3 2 over
// the letter values, modulo 11.
const NumberCase kNumbers[] = {
    {"Published", L"1M8GDM9A", L"KP", L"042788", 0, 0, 6, L"1M8GDM9AXKP042788"},
    {"CheckTwo", L"ABC12345", L"DE", L"2", 0, 0, 6, L"ABC123452DE000002"},
    {"CheckTenIsX", L"ABC12345", L"DE", L"6", 0, 0, 6, L"ABC12345XDE000006"},
    {"LowerCaseCountsAsUpper", L"abc12345", L"de", L"2", 0, 0, 6, L"abc123452de000002"},
    {"SevenFixedGiveZero", L"ABC1234", L"DE", L"2", 0, 0, 6, L"ABC12340DE000002"},
    {"SuppressedZerosGiveZero", L"ABC12345", L"DE", L"000123", 0, 1, 6, L"ABC123450DE123"},
    {"LayoutThreeAndFive", L"ABC12345", L"DEF", L"2", 1, 0, 5, L"ABC123450DEF00002"},
    {"LayoutFiveAndThree", L"ABC12345", L"DEFGH", L"2", 2, 0, 3, L"ABC123455DEFGH002"},
    {"OtherLayoutChecksFixedText", L"ABC12345", L"ZZ", L"42", 7, 0, 6, L"ABC123457ZZ000042"},
};

// Worked example: ABC12345 adds 120, DE adds 76 and the counter 000002 adds 4, and 200 modulo 11
// is 2. With 000006 the sum is 208, which leaves 10 and prints X. The two rows whose whole text is
// shorter than 17 characters expect 0 as the check digit.
class VinNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(VinNumber, PrintsTheWholePartsAroundTheCheckDigit) {
    const NumberCase& c = GetParam();
    TEXT_CARVIN_PAR vin;
    vin.m_wstrFixEightChar = c.eight;
    vin.m_wstrFixTenElevenChar = c.fixed;
    vin.m_csCurCarSn = c.counter;
    vin.m_nCarVinLayout = c.layout;
    vin.m_bLeadZero = c.leadZero;
    vin.m_nDrawCarSnTextWidth = c.drawWidth;
    EXPECT_EQ(std::wstring(c.number), vin.GetText().Std());
}

INSTANTIATE_TEST_SUITE_P(Vin, VinNumber, testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VinElement, DefaultsStaticsAndDescription) {
    // Set before the element exists, because the value is static and the constructor must leave it
    // alone.
    TEXT_CARVIN_PAR::m_iArrayMaxCarSn = 12;
    // Counted relative to the start, since other elements may be alive. The inner block ends this
    // element's life before the last check.
    const int before = TEXT_CARVIN_PAR::n_ObjCount;
    {
        TEXT_CARVIN_PAR vin;
        EXPECT_EQ(12, TEXT_CARVIN_PAR::m_iArrayMaxCarSn);
        EXPECT_EQ(before + 1, TEXT_CARVIN_PAR::n_ObjCount);
        // The end value is held as text and as a number, and the two defaults differ.
        EXPECT_EQ(L"999999", vin.m_csEndCarSn.Std());
        EXPECT_EQ(1999u, vin.m_nEndCarSn);
        EXPECT_EQ(1, vin.m_bCarHoldAtEnd);
        // The label comes from the shared language table. Its %s shows up unchanged in the
        // description, so the label is joined to the number and not used as a format.
        CString key = L"IDC_RD_SERTXT", text = L"No. %s";
        CLang::Instance()->SetString(key, text);
        vin.m_wstrFixEightChar = L"1M8GDM9A";
        vin.m_wstrFixTenElevenChar = L"KP";
        vin.m_csCurCarSn = L"42788";
        vin.m_bLeadZero = 0;
        vin.m_nDrawCarSnTextWidth = 6;
        EXPECT_EQ(L"No. %s:1M8GDM9AXKP042788", vin.GetDescription().Std());
        // SetArrayMaxSn takes this numeric counter, not the text counter 42788, and replaces the
        // 12 set above.
        vin.m_nCurCarSn = 5;
        vin.SetArrayMaxSn();
        EXPECT_EQ(5, vin.GetArrayMaxSn());
    }
    EXPECT_EQ(before, TEXT_CARVIN_PAR::n_ObjCount);
}

TEST(VinElement, HoldsAtItsEndAndSyncsToTheHistory) {
    TEXT_CARVIN_PAR vin;
    vin.m_nTextCarSnWidth = 6;
    vin.m_csCurCarSn = L"999998";
    vin.m_bCarSnStopAtEnd = 1;
    EXPECT_EQ(1, vin.GotoNext());
    EXPECT_EQ(L"999999", vin.m_csCurCarSn.Std());
    // At the end value the step is refused: the counter stays, the end flag is set, and the
    // history keeps the single entry of the step that succeeded.
    EXPECT_EQ(0, vin.GotoNext());
    EXPECT_EQ(1, vin.m_bCarSnEndReset);
    EXPECT_EQ(1u, vin.m_vSentString.size());
    // Moves the counter away from the recorded value, so that SyncAfterMark has something to
    // restore.
    vin.m_csCurCarSn = L"5";
    vin.SyncAfterMark(0);
    EXPECT_EQ(L"999999", vin.m_csCurCarSn.Std());
    // The argument 2 sends the counter back to its start value, here the default 0, which is not
    // padded to the width of 6.
    EXPECT_EQ(1, vin.CarSnChange(2));
    EXPECT_EQ(L"0", vin.m_csCurCarSn.Std());
}

// From 000001 with the end 000002, stopping at the end: held, the end value is given once and
// then the variable text has no value, until the operator starts it again; not held, the end
// value stays and is given again, as a serial number's is. Check digits worked out by hand.
TEST(VinElement, HeldAtItsEndGivesNoValueAfterTheEndValue) {
    // The results of four steps from 000001. The first reaches 000002 in both cases; after that
    // the hold flag decides between 0 without a history entry and 1 with one more entry per step.
    const struct {
        int hold;
        std::vector<int> results;
        size_t history;
    } cases[] = {{1, {1, 0, 0, 0}, 1}, {0, {1, 1, 1, 1}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold);
        auto* vin = new TEXT_CARVIN_PAR;
        vin->m_nElementType = 11;
        vin->m_wstrFixEightChar = L"ABC12345";
        vin->m_wstrFixTenElevenChar = L"DE";
        vin->m_nTextCarSnWidth = 6;
        vin->m_nDrawCarSnTextWidth = 6;
        vin->m_bLeadZero = 0;
        vin->m_csCurCarSn = L"000001";
        vin->m_csEndCarSn = L"000002";
        vin->m_bCarSnStopAtEnd = 1;
        vin->m_bCarHoldAtEnd = c.hold;
        VARTEXT_PAR text;
        text.vecTextElement = {vin};
        std::vector<int> results;
        for (int piece = 0; piece < 4; ++piece) {
            results.push_back(text.GotoNext());
            // The text stays at the end value even when GotoNext returned 0, so a caller has to go
            // by the return value to know that nothing is left.
            EXPECT_EQ(L"ABC123452DE000002", text.GetText(false).Std()) << piece;
        }
        EXPECT_EQ(c.results, results);
        EXPECT_EQ(c.hold, vin->m_bCarSnEndReset);
        EXPECT_EQ(c.history, vin->m_vSentString.size());
        // Back to the start value, the counter goes on from there.
        text.VarChangeSn(2);
        // The step leads from the start value 0 to 1 and succeeds in the held case too, so the
        // change also lifted the hold. The sum is now 196 + 2 = 198, a multiple of 11, hence the
        // check digit 0.
        EXPECT_EQ(1, text.GotoNext());
        EXPECT_EQ(L"ABC123450DE000001", text.GetText(false).Std());
        text.DeleteAllItems();
    }
}

TEST(VinElement, StoresItsKeysAndReadingSetsTheArrayMaximum) {
    // These are names in the stored form, which can differ from the member a test sets: the
    // counter is set as m_csCurCarSn and stored as m_strCurCarSn.
    const char* stored[] = {"m_bLeadZero",
                            "m_nElementType",
                            "m_varAdvPara",
                            "m_nLastCarVinMarkSecs",
                            "m_nStartCarSn",
                            "m_nCurCarSn",
                            "m_nEndCarSn",
                            "m_wstrFixEightChar",
                            "m_wstrFixTenElevenChar",
                            "m_wstrStartCarSn",
                            "m_strCurCarSn",
                            "m_wstrEndCarSn",
                            "m_nTextCarSnWidth",
                            "m_nCarSnIncrement",
                            "m_nCarVinMarkCount",
                            "m_nMarkCarVinCountCurrent",
                            "m_nCarSnDigitBase",
                            "m_bCarSnFilter",
                            "m_wstrCarSnFilterPattern",
                            "m_nLastMarkCarSn",
                            "m_bCarSnStopAtEnd",
                            "m_nActualCarVinMarkCount",
                            "m_userCarSnDefineMaxSystem",
                            "m_wstrCarSnUserDefineChar",
                            "m_iArrayMaxCarSn",
                            "m_bCarSnEndReset",
                            "m_nDrawCarSnTextWidth"};
    TEXT_CARVIN_PAR vin;
    vin.m_wstrFixEightChar = L"1M8GDM9A";
    vin.m_csCurCarSn = L"000777";
    TEXT_CARVIN_PAR::m_iArrayMaxCarSn = 88;
    const std::string bytes = Save(vin, false);
    for (const char* name : stored) EXPECT_NE(std::string::npos, bytes.find(I32(KeyOf(name, false)))) << name;
    // The layout is not among the stored values, so a reader can't get it back from these bytes.
    // Save and KeyOf must be given the same flag, or the search would look for another form of the
    // key.
    EXPECT_EQ(std::string::npos, Save(vin, true).find(I32(KeyOf("m_nCarVinLayout", true))));
    // Cleared so that the 88 checked below can come from nowhere but the stored bytes.
    TEXT_CARVIN_PAR::m_iArrayMaxCarSn = 0;
    TEXT_CARVIN_PAR back;
    ASSERT_EQ(SRI_OK, Read(back, false, bytes));
    EXPECT_EQ(88, TEXT_CARVIN_PAR::m_iArrayMaxCarSn);
    EXPECT_EQ(L"1M8GDM9A", back.m_wstrFixEightChar);
    EXPECT_EQ(L"000777", back.m_strCurCarSn);
}

}  // namespace
