// The counter's steps, comparisons, patterns and skip values as tables, worked out by hand.
#include <gtest/gtest.h>

#include "vartext/SerialCounter.h"
#include "vartext/SkipFilter.h"

namespace {

using counter::Outcome;

// The rows of kSteps fill these members by position, and most stop after the outcome and take the
// defaults. A new member therefore belongs at the end, with a default, or the rows shift.
struct StepCase {
    const char* name;
    // 0 is decimal, 1 upper-case hex, 2 lower-case hex and 3 the digits listed in user.
    int code;  // digit alphabet
    // The least length of a moved value, not a limit: at width 2, "123" steps to "124", while
    // "0012" drops its spare zeros and gives "13". Width 0 counts as 1.
    std::size_t width;
    const wchar_t* current;
    // Negative amounts subtract. IntMinStep takes 2147483648 from 5000000000 and expects
    // 2852516352, padded to twelve digits.
    long long amount;
    // With PastEnd or NoValue this is the current value unchanged.
    const wchar_t* value;
    Outcome outcome;
    const wchar_t* end = L"1999";
    // When false, passing the end gives "0" and borrowing below zero gives the end value. It also
    // decides how zero is reached: "0001" less 1 is a wrap to "0" when false, but a plain move to
    // "0000" when true.
    bool stopAtEnd = false;
    // One pattern to a line. With "*3" and "*4", "0012" plus 1 gives 0013, then 0014, both
    // rejected, and settles on "0015".
    const wchar_t* filterText = nullptr;  // filter on when set
    // The filter's skip is raised to a multiple of this, apart from the amount: "0008" plus 5
    // gives 0013, which "*3" rejects, and a skip of 5 instead of 1 leads to "0018".
    int increment = 1;
    // Only the first character of an entry is a digit. An empty entry or a repeated digit ends the
    // alphabet, and an empty list falls back to decimal.
    std::vector<std::wstring> user = {};
    // Limits how many user digits count. A radix of 1 is taken as 2, so with "0", "1", "2" listed,
    // "1" plus 1 carries out and wraps.
    int userRadix = 16;
};

counter::Settings SettingsFor(const StepCase& c) {
    counter::Settings s;
    s.alphabet = counter::MakeAlphabet(c.code, c.userRadix, c.user);
    s.width = c.width;
    s.end = c.end;
    s.stopAtEnd = c.stopAtEnd;
    s.filter = c.filterText != nullptr;
    // A null pointer must not reach the string assignment, so a row without a filter gets an empty
    // text.
    s.filterText = c.filterText ? c.filterText : L"";
    s.increment = c.increment;
    // Follows the code alone: it stays false for code 3 even where an empty user list counts in
    // decimal.
    s.decimalCode = c.code == 0;
    return s;
}

// clang-format off: one case to a line reads as a table.
const StepCase kSteps[] = {
    {"FirstAdvancePads", 0, 4, L"0", 1, L"0001", Outcome::Moved},
    {"CarryThroughDigits", 0, 4, L"0999", 1, L"1000", Outcome::Moved},
    {"PastEndWraps", 0, 4, L"1999", 1, L"0", Outcome::Wrapped},
    {"ReachingTheEndStops", 0, 4, L"1996", 3, L"1999", Outcome::Moved, L"1999", true},
    {"PastEndStops", 0, 4, L"1999", 1, L"1999", Outcome::PastEnd, L"1999", true},
    {"WouldPassEndStops", 0, 4, L"1998", 3, L"1998", Outcome::PastEnd, L"1999", true},
    {"CarryOutStops", 0, 4, L"9998", 3, L"9998", Outcome::PastEnd, L"9999", true},
    {"BeyondEndStays", 0, 4, L"2000", 1, L"2000", Outcome::PastEnd, L"1999", true},
    {"BeyondEndWrapsUnfiltered", 0, 4, L"2000", 1, L"0", Outcome::Wrapped},
    {"Subtract", 0, 4, L"0100", -12, L"0088", Outcome::Moved},
    {"SubtractToZeroWraps", 0, 4, L"0001", -1, L"0", Outcome::Wrapped},
    {"SubtractToZeroStops", 0, 4, L"0001", -1, L"0000", Outcome::Moved, L"1999", true},
    {"BorrowOutGivesEnd", 0, 4, L"0001", -2, L"1999", Outcome::Wrapped},
    {"BorrowOutStops", 0, 4, L"0001", -2, L"0001", Outcome::PastEnd, L"9999", true},
    {"ZeroStepSubtractsNothing", 0, 4, L"0042", 0, L"0042", Outcome::Moved},
    {"UpperHex", 1, 2, L"0F", 1, L"10", Outcome::Moved, L"FF"},
    {"UpperHexCarryOut", 1, 2, L"FF", 1, L"0", Outcome::Wrapped, L"FF"},
    {"UpperHexCarryOutStops", 1, 2, L"FE", 3, L"FE", Outcome::PastEnd, L"FF", true},
    {"LowerHex", 2, 3, L"0af", 1, L"0b0", Outcome::Moved, L"fff"},
    {"UserAlphabet",
     3,
     3,
     L"AAC",
     1,
     L"ABA",
     Outcome::Moved,
     L"CCC",
     false,
     nullptr,
     1,
     {L"A", L"B", L"C"},
     3},
    {"UserFillCountsAsZero",
     3,
     2,
     L"B",
     1,
     L"0C",
     Outcome::Moved,
     L"CC",
     false,
     nullptr,
     1,
     {L"Ax", L"Bx", L"Cx"},
     3},
    {"ShortUserAlphabetEndsAtEmpty",
     3,
     2,
     L"0B",
     1,
     L"BA",
     Outcome::Moved,
     L"BB",
     false,
     nullptr,
     1,
     {L"A", L"B", L""}},
    {"EmptyUserAlphabetIsDecimal", 3, 2, L"9", 1, L"10", Outcome::Moved, L"99", false, nullptr, 1, {}},
    {"RepeatedUserDigitEndsAlphabet",
     3,
     2,
     L"0B",
     1,
     L"BA",
     Outcome::Moved,
     L"BB",
     false,
     nullptr,
     1,
     {L"A", L"B", L"A", L"C"}},
    {"RadixBelowTwoCountsAsTwo",
     3,
     1,
     L"1",
     1,
     L"0",
     Outcome::Wrapped,
     L"9",
     false,
     nullptr,
     1,
     {L"0", L"1", L"2"},
     1},
    {"ForeignDigitCountsAsZero", 0, 3, L"1X9", 1, L"110", Outcome::Moved, L"999"},
    {"IncrementWiderThanWidthCarriesOut", 0, 2, L"05", 100, L"0", Outcome::Wrapped, L"99999"},
    {"IncrementWiderThanWidthBorrowsOut", 0, 2, L"05", -100, L"99", Outcome::Wrapped, L"99"},
    {"IncrementWiderThanWidthStops", 0, 2, L"05", 100, L"05", Outcome::PastEnd, L"99999", true},
    {"LongValueLosesLeadingZeros", 0, 2, L"0012", 1, L"13", Outcome::Moved, L"99"},
    {"LongValueWidens", 0, 2, L"123", 1, L"124", Outcome::Moved, L"999"},
    {"WidthZeroIsOne", 0, 0, L"5", 1, L"6", Outcome::Moved, L"9"},
    {"IntMinStep", 0, 12, L"5000000000", -2147483648LL, L"002852516352", Outcome::Moved, L"9999999999"},
    {"FilterSkipsTwice", 0, 4, L"0012", 1, L"0015", Outcome::Moved, L"1999", false, L"*3\r\n*4\r\n"},
    {"FilterNeedsTwoCharacters", 0, 4, L"0002", 1, L"0003", Outcome::Moved, L"1999", false, L"*3\r\n*4\r\n"},
    {"FilterWrapsThenTestsStart", 0, 2, L"12", 1, L"0", Outcome::Wrapped, L"13", false, L"*3"},
    {"FilterRejectingAllGivesNoValue", 0, 2, L"07", 1, L"07", Outcome::NoValue, L"50", false,
     L"[0-9]\r\n[0-9]*"},
    {"CarryOutWrapIsNotFiltered", 0, 2, L"96", 1, L"0", Outcome::Wrapped, L"99", false, L"[0-9]\r\n[0-9]*"},
    {"ZeroSkipGivesNoValue", 0, 1, L"3", 1, L"3", Outcome::NoValue, L"9", false, L"?"},
    {"FilterSkipPastEndStops", 0, 2, L"12", 1, L"12", Outcome::PastEnd, L"13", true, L"*3"},
    {"FilterSkipCarryOutStops", 0, 2, L"97", 1, L"97", Outcome::PastEnd, L"99", true, L"?8\r\n?9"},
    {"SkipRoundsToIncrement", 0, 4, L"0008", 5, L"0018", Outcome::Moved, L"1999", false, L"*3", 5},
    {"BadRegexMatchesNothing", 0, 4, L"0002", 1, L"0003", Outcome::Moved, L"1999", false, L"(*3"},
    {"RegexPattern", 0, 4, L"0024", 1, L"1136", Outcome::Moved, L"1999", false, L"2[5-9]"},
};
// clang-format on

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, GiveTheValueWorkedOutByHand) {
    const StepCase& c = GetParam();
    const counter::Step step = counter::StepFrom(SettingsFor(c), c.current, c.amount, true);
    // Compared as text, so padding matters: a wrapped "0" and a moved "0000" are different
    // results.
    EXPECT_EQ(std::wstring(c.value), step.value);
    EXPECT_EQ(c.outcome, step.outcome);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Counter, Steps, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepLimits, WidthOfBillionsStopsAtTheLimit) {
    counter::Settings s;
    s.width = 4'000'000'000u;
    // An end of 300 nines keeps the end value from deciding the result, so that only the width
    // limit is tested.
    s.end = std::wstring(300, L'9');
    const std::wstring value = counter::StepFrom(s, L"1", 1, false).value;
    EXPECT_EQ(counter::kMaxWidth, value.size());
    EXPECT_EQ(std::wstring(counter::kMaxWidth - 1, L'0') + L"2", value);
}

// Leading zeros are dropped first, then the longer value is greater, and only equal lengths are
// compared digit by digit. "0010" has two significant digits against one in "9", so it is greater;
// "" and "000" have none and are equal.
TEST(Compare, SignificantLengthThenDigits) {
    const counter::Alphabet hex = counter::MakeAlphabet(1, 0, {});
    struct Case {
        const wchar_t *a, *b;
        int result;
    } cases[] = {{L"0010", L"9", 1}, {L"9", L"0010", -1}, {L"00A", L"0B", -1},
                 {L"", L"000", 0},   {L"0", L"1", -1},    {L"FF", L"0FF", 0}};
    for (const Case& c : cases) EXPECT_EQ(c.result, counter::Compare(hex, c.a, c.b)) << c.a << " " << c.b;
}

// With leadZero set the leading zeros go, except that a value of zeros alone stays whole.
// Otherwise the value is padded or its spare zeros cut to drawWidth, so "000012" becomes "0012",
// but significant digits are never cut: "12345" keeps all five at width 4.
TEST(Shown, LeadZeroRule) {
    struct Case {
        const wchar_t* value;
        bool leadZero;
        std::size_t drawWidth;
        const wchar_t* shown;
    } cases[] = {{L"0001", true, 4, L"1"},       {L"0001", false, 4, L"0001"},    {L"1", false, 4, L"0001"},
                 {L"000012", false, 4, L"0012"}, {L"12345", false, 4, L"12345"},  {L"0000", true, 2, L"0000"},
                 {L"00", false, 4, L"0000"},     {L"000000", false, 4, L"000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(c.shown), counter::Shown(c.value, c.leadZero, c.drawWidth)) << c.value;
}

// "*" needs at least one character, so "*3" rejects "3", and "?" stands for exactly one. Brackets
// and "." work as in a regular expression, and a malformed pattern such as "(" matches nothing,
// not even itself.
TEST(Wildcard, MatchesTheWholeText) {
    struct Case {
        const wchar_t *pattern, *text;
        bool matches;
    } cases[] = {{L"*3", L"13", true},      {L"*3", L"3", false},     {L"*3", L"1234", false},
                 {L"?3", L"13", true},      {L"?3", L"113", false},   {L"1*", L"1", false},
                 {L"1*", L"12", true},      {L"*2*", L"123", true},   {L"*2*", L"23", false},
                 {L"*1*1", L"11111", true}, {L"[1-3]5", L"25", true}, {L"[1-3]5", L"45", false},
                 {L"a.c", L"abc", true},    {L"(", L"(", false},      {L"", L"", true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, counter::Wildcard(c.pattern).Matches(c.text)) << c.pattern << " " << c.text;
}

TEST(Wildcard, FilterTextSplitsAtLineEndsAndStopsAtABlankLine) {
    // Blanks around a pattern are trimmed, and wholly empty lines are passed over.
    EXPECT_EQ((std::vector<std::wstring>{L"*3", L"4?"}), counter::SplitPatterns(L"\r\n *3 \r\n\r\n4?\n"));
    // A line holding only spaces ends the list, so "*4" is lost.
    EXPECT_EQ((std::vector<std::wstring>{L"*3"}), counter::SplitPatterns(L"*3\r\n  \r\n*4"));
}

TEST(SkipValue, MarksTheDigitUnderTheLastFixedCharacter) {
    struct Case {
        const wchar_t* pattern;
        std::size_t width;
        int increment;
        const wchar_t* skip;
    } cases[] = {{L"*3", 4, 1, L"0001"},   {L"3?", 4, 1, L"0010"}, {L"*12", 4, 1, L"0001"},
                 {L"1???", 4, 1, L"1000"}, {L"?", 4, 1, L"0000"},  {L"*3", 1, 1, L"1"},
                 {L"*3", 4, 3, L"3"},      {L"3?", 4, 3, L"0012"}, {L"3??", 2, 1, L"10"}};
    for (const Case& c : cases) {
        counter::Settings s;
        s.increment = c.increment;
        EXPECT_EQ(std::wstring(c.skip), counter::SkipValue(s, c.pattern, c.width)) << c.pattern;
    }
}

}  // namespace
