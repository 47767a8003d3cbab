#include "UiFixture.h"

namespace {

constexpr UINT kSpinId = 21;

class CSpinParent : public CLogWnd {
protected:
    afx_msg void OnDeltaPos(NMHDR* header, LRESULT*) {
        Note(L"DeltaPos(%d)", reinterpret_cast<NMUPDOWN*>(header)->iDelta);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSpinParent, CLogWnd)
ON_NOTIFY(UDN_DELTAPOS, kSpinId, OnDeltaPos)
END_MESSAGE_MAP()

// A spin control with its buddy edit, made the way a dialog makes them: the edit first, and the
// control takes the window before it as its buddy.
struct SpinFixture : testing::Test {
    void SetUp() override { Make(UDS_ARROWKEYS); }
    void Make(DWORD styles) {
        ASSERT_TRUE(CreateTopLevel(parent));
        ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 34), &parent, 20));
        ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | styles, CRect(0, 0, 0, 0),
                                &parent, kSpinId));
    }
    std::wstring Shown() const { return TextOf(edit); }
    int Position() const { return LOWORD(spin.SendMessage(UDM_GETPOS)); }
    void Key(WPARAM key) {
        edit.SendMessage(WM_KEYDOWN, key, 1);
        edit.SendMessage(WM_KEYUP, key, 0xC0000001);
    }

    CSpinParent parent;
    CWnd edit;
    CNumSpinCtrl spin;
};

TEST_F(SpinFixture, ANewControlShowsItsMinimumInTheBuddy) {
    EXPECT_EQ(edit.m_hWnd, spin.GetBuddy()->GetSafeHwnd());
    EXPECT_EQ(L"0", Shown());
    int lower = -1, upper = -1;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(100, upper);
    EXPECT_EQ(0, Position());
}

TEST_F(SpinFixture, RangeAndStepGiveThePositions) {
    struct Case {
        double min, max, delta;
        double step;  // as adjusted
        int positions;
    } const kCases[] = {
        {0, 1, 0, 0.01, 100},    {0, 100000, 1, 1, 32767},  // more would not fit the control
        {0, 10, 3, 3, 3},                                   // 3.33 positions round to 3
        {-5, 5, -0.5, -0.5, 19},                            // the half is added before the sign is dropped
        {2, 2, 1, 1, 0},                                    // equal ends: no positions at all
    };
    for (const Case& c : kCases) {
        spin.SetRangeAndDelta(c.min, c.max, c.delta);
        double min = 0, max = 0, step = 0;
        spin.GetRangeAndDelta(min, max, step);
        EXPECT_DOUBLE_EQ(c.step, step) << c.max;
        int lower = -1, upper = -1;
        spin.GetRange32(lower, upper);
        EXPECT_EQ(c.positions, upper) << c.max;
    }
}

TEST_F(SpinFixture, SetPosShowsTheFormattedValueAndPlacesTheArrows) {
    struct Case {
        int decimals;
        int trim;
        const wchar_t* format;
        double value;
        const wchar_t* shown;
    } const kCases[] = {
        {3, 1, nullptr, 2.5, L"2.5"},
        {3, 1, nullptr, 2.0, L"2"},
        {3, 0, nullptr, 2.5, L"2.500"},
        {3, 0, nullptr, 2.0, L"2.000"},
        {-1, 1, nullptr, 2.5, L"2.5"},
        {-1, 1, nullptr, 0.1234567, L"0.123457"},
        {0, 1, nullptr, 2.6, L"3"},  // no separator: nothing to trim
        // "%g" would use an exponent: the form stays, and only the mantissa loses its zeros.
        {2, 1, nullptr, 1e100, L"1e+100"},
        {2, 0, nullptr, 1e100, L"1.00e+100"},
        {3, 1, nullptr, 1.5e-7, L"1.5e-007"},
        {3, 1, L"%.2f mm", 2.5, L"2.50 mm"},  // a format replaces decimals and trimming
    };
    for (const Case& c : kCases) {
        spin.SetDecimalPlaces(c.decimals);
        spin.SetTrimTrailingZeros(c.trim);
        spin.SetFormatString(c.format);
        spin.SetPos(c.value);
        EXPECT_EQ(c.shown, Shown()) << c.value << L" " << c.decimals;
    }
    spin.SetFormatString(nullptr);
    spin.SetDecimalPlaces(-1);
    for (auto [value, position] : {std::pair{25.4, 25}, {25.5, 26}, {150.0, 100}, {-5.0, 0}}) {
        spin.SetPos(value);
        EXPECT_EQ(position, Position()) << value;
    }
    edit.SetWindowText(L"42.5 mm");
    EXPECT_DOUBLE_EQ(42.5, spin.GetPos());  // read as the C run-time reads a number
}

// Each step starts from the buddy's text, so a typed value is stepped from; the parent hears of
// every step too.
TEST_F(SpinFixture, ArrowKeysStepTheShownValueAndClampAtTheEnds) {
    spin.SetRangeAndDelta(0, 1, 0.25);
    struct Case {
        const wchar_t* typed;
        WPARAM key;
        const wchar_t* shown;
    } const kCases[] = {
        {L"0.5", VK_UP, L"0.75"},   {L"0.3", VK_UP, L"0.55"},
        {L"0.3", VK_DOWN, L"0.05"}, {L"0", VK_DOWN, L"0"},  // clamped at the minimum
        {L"0.9", VK_UP, L"1"},                              // and at the maximum
        {L"abc", VK_UP, L"0.25"},                           // no number reads as 0
    };
    for (const Case& c : kCases) {
        edit.SetWindowText(c.typed);
        Key(c.key);
        EXPECT_EQ(c.shown, Shown()) << c.typed;
    }
    EXPECT_EQ(std::size(kCases), parent.log.size());
    EXPECT_EQ(L"DeltaPos(1)", parent.log.at(0));
    EXPECT_EQ(L"DeltaPos(-1)", parent.log.at(2));
}

// The tolerance grows with the value: a millionth of a millimetre on a metre is rounding.
TEST_F(SpinFixture, WithinTheToleranceAValueBeyondTheEndIsKept) {
    spin.SetRangeAndDelta(0, 1e6, 1e-4);
    spin.SetFormatString(L"%.4f");
    edit.SetWindowText(L"1000000");
    Key(VK_UP);
    EXPECT_EQ(L"1000000.0001", Shown());
    edit.SetWindowText(L"1000000.01");
    Key(VK_UP);
    EXPECT_EQ(L"1000000.0000", Shown());
}

TEST_F(SpinFixture, AnEmptyRangeDoesNotMove) {
    spin.SetRangeAndDelta(3, 3, 0);
    spin.SetPos(3);
    EXPECT_EQ(L"3", Shown());
    Key(VK_UP);
    Key(VK_DOWN);
    EXPECT_EQ(L"3", Shown());
    EXPECT_EQ(2u, parent.log.size());  // the parent still hears of the attempts
}

struct WrapFixture : SpinFixture {
    void SetUp() override { Make(UDS_ARROWKEYS | UDS_WRAP); }
};

TEST_F(WrapFixture, WrapsAroundAtTheEndsAndStepsOnARealClick) {
    spin.SetRangeAndDelta(0, 1, 0.25);
    edit.SetWindowText(L"0");
    Key(VK_DOWN);
    EXPECT_EQ(L"1", Shown());
    Key(VK_UP);
    EXPECT_EQ(L"0", Shown());

    // The upper half of the control is its up arrow.
    CRect arrows;
    spin.GetWindowRect(arrows);
    ClickAt({arrows.CenterPoint().x, arrows.top + arrows.Height() / 4});
    for (int i = 0; i < 50 && Shown() == L"0"; ++i) {
        PumpPending();
        Sleep(10);
    }
    EXPECT_EQ(L"0.25", Shown());
}

TEST(CNumSpinCtrl, WithoutABuddyReadsZeroAndWritesNothing) {
    CSpinParent parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CNumSpinCtrl spin;
    ASSERT_TRUE(spin.Create(WS_VISIBLE, CRect(10, 10, 30, 40), &parent, kSpinId));
    EXPECT_EQ(nullptr, spin.GetBuddy());
    spin.SetPos(55);
    EXPECT_EQ(0.0, spin.GetPos());
    EXPECT_EQ(55, LOWORD(spin.SendMessage(UDM_GETPOS)));
}

}  // namespace
