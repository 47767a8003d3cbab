// The report list under real clicks and keys: header sorting, check boxes, in-place editing.
#include "ReportFixture.h"
#include "support/UserInput.h"

namespace {

using control_input::Button;

class ReportInput : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        ASSERT_TRUE(control_input::BringToFront(list.m_hWnd));
    }
    void Click(CPoint point, Button button = Button::Left, bool doubleClick = false) {
        control_input::Click(list.m_hWnd, point, button, doubleClick);
    }
    bool Editing() {
        return list.GetEditControl()->GetSafeHwnd() && list.GetEditControl()->IsWindowVisible();
    }
    CString EditText() {
        CString text;
        list.GetEditControl()->GetWindowText(text);
        return text;
    }
};

TEST_F(ReportInput, HeaderClicksSortAndReverse) {
    Fill({L"y", L"x", L"--", L"b", L"a"});
    list.SetSortSeparator(L"--");
    Click(HeaderPoint(0, 1));
    ASSERT_TRUE(control_input::PumpUntil([&] { return !parent.heard.empty(); }));
    EXPECT_EQ(L"x y -- a b", Column(0));
    Click(HeaderPoint(0, 0));
    control_input::PumpUntil([&] { return parent.heard.size() == 2; });
    EXPECT_EQ(L"y x -- b a", Column(0));
    // Any change of text forgets the sort: the next click sorts ascending again.
    list.SetItemText(0, 1, L"changed");
    Click(HeaderPoint(0, 1));
    control_input::PumpUntil([&] { return parent.heard.size() == 3; });
    EXPECT_EQ(L"x y -- a b", Column(0));
    Click(HeaderPoint(1));
    control_input::PumpUntil([&] { return parent.heard.size() == 4; });
    EXPECT_EQ(L"sorted(0,1)\nsorted(0,0)\nsorted(0,1)\nsorted(1,1)\n", parent.Heard());

    list.SetSortable(FALSE);
    Click(HeaderPoint(0, 0));
    control_input::PumpFor(200);
    EXPECT_EQ(4U, parent.heard.size());
}

struct CheckCase {
    int style;
    const wchar_t* checkedAfter;  // the ticked rows after clicking row 3's box
    const wchar_t* heard;
};

class ReportChecks : public ReportInput, public testing::WithParamInterface<CheckCase> {};

TEST_P(ReportChecks, ClickOnRowThreesBoxWhileRowOneIsTicked) {
    const CheckCase& c = GetParam();
    Fill({L"a", L"b", L"c", L"d", L"e"});
    list.SetCheckboxeStyle(c.style);
    list.SetCheck(1);
    const CPoint box = CheckBoxPoint(3);
    Click(box);
    control_input::PumpFor(150);
    std::wstring ticked;
    for (int row = list.GetFirstItem(ITEMSTATE_CHECKED); row >= 0;
         row = list.GetFirstItem(ITEMSTATE_CHECKED, row))
        ticked += std::to_wstring(row);
    EXPECT_EQ(c.checkedAfter, ticked);
    EXPECT_EQ(c.heard, parent.Heard());
    if (*c.heard) {
        EXPECT_EQ(3, list.GetFirstItem(ITEMSTATE_SELECTED | ITEMSTATE_FOCUSED));
    }

    // Space would tick the focused row: the list never sees it.
    list.SetItemStates(0, ITEMSTATE_FOCUSED | ITEMSTATE_SELECTED);
    const int before = list.GetItemCount(ITEMSTATE_CHECKED);
    control_input::PressKey(VK_SPACE);
    EXPECT_EQ(before, list.GetItemCount(ITEMSTATE_CHECKED));
}

INSTANTIATE_TEST_SUITE_P(Styles, ReportChecks,
                         testing::Values(CheckCase{CHECKSTYLE_NONE, L"", L""},
                                         CheckCase{CHECKSTYLE_NORMAL, L"13", L"checked(3,513)\n"},
                                         CheckCase{CHECKSTYLE_SINGLE, L"3", L"checked(3,513)\n"},
                                         CheckCase{CHECKSTYLE_READONLY, L"1", L""}));

TEST_F(ReportInput, SecondClickEditsTheCellAndKeysMoveBetweenCells) {
    Fill({L"a|1|mm", L"b|2|cm", L"c|3|m"});
    list.SetEditable();
    Click(CellPoint(1, 1));  // makes row 1 current
    control_input::PumpFor(100);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(1, list.GetFirstItem(ITEMSTATE_SELECTED));
    Click(CellPoint(1, 1));
    ASSERT_TRUE(control_input::PumpUntil([&] { return Editing(); }));
    EXPECT_EQ(CString(L"2"), EditText());
    CRect box, cell;
    list.GetEditControl()->GetWindowRect(&box);
    list.ScreenToClient(&box);
    list.GetSubItemRect(1, 1, LVIR_LABEL, cell);
    EXPECT_EQ(cell, box);
    EXPECT_EQ(list.GetEditControl()->m_hWnd, ::GetFocus());

    // Typing replaces the selected text; Tab commits and goes on to the next column.
    control_input::PressKey('7');
    control_input::PressKey(VK_TAB);
    EXPECT_EQ(L"1 7 3", Column(1));
    EXPECT_EQ(L"edited(1,1)\n", parent.Heard());
    ASSERT_TRUE(Editing());
    EXPECT_EQ(CString(L"cm"), EditText());

    // Down commits (nothing changed: nothing heard) and edits the same column one row down.
    control_input::PressKey(VK_DOWN);
    EXPECT_EQ(CString(L"m"), EditText());
    control_input::PressKey(VK_DOWN);  // the last row: the key goes on to the edit box
    EXPECT_EQ(CString(L"m"), EditText());
    control_input::PressKey(VK_UP);
    EXPECT_EQ(CString(L"cm"), EditText());
    control_input::PressKey(VK_TAB);  // after the last column, column 0
    EXPECT_EQ(CString(L"b"), EditText());

    // Escape cancels; Enter commits.
    control_input::PressKey('Q');
    control_input::PressKey(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(L"a b c", Column(0));
    list.StartEdit(2, 2);
    control_input::PressKey('K');
    control_input::PressKey(VK_RETURN);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(L"mm cm k", Column(2));
    EXPECT_EQ(L"edited(1,1)\nedited(2,2)\n", parent.Heard());
}

TEST_F(ReportInput, UnchangedEditKeepsTheSortAndAClickOnAnotherRowOnlySelects) {
    Fill({L"b|2", L"a|1"});
    list.SortItems(0, TRUE);
    list.SetEditable();
    ASSERT_TRUE(list.StartEdit(0, 0));
    EXPECT_TRUE(list.StartEdit(0, 0));  // already there
    control_input::PressKey(VK_RETURN);
    EXPECT_EQ(L"sorted(0,1)\n", parent.Heard());
    Click(HeaderPoint(0));  // the sort was kept: the same column again reverses
    control_input::PumpUntil([&] { return parent.heard.size() == 2; });
    EXPECT_EQ(L"b a", Column(0));

    // The edited row travelled to row 1 with its selection: a click on row 0 only selects.
    Click(CellPoint(0, 1));
    control_input::PumpFor(100);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(0, list.GetFirstItem(ITEMSTATE_SELECTED | ITEMSTATE_FOCUSED));
    Click(CellPoint(0, 0), Button::Right);  // a right click never edits
    control_input::PumpFor(100);
    EXPECT_FALSE(Editing());
    list.SetEditable(FALSE);
    Click(CellPoint(0, 1));
    control_input::PumpFor(100);
    EXPECT_FALSE(Editing());
    EXPECT_FALSE(list.StartEdit(1, 1));
}

}  // namespace

namespace {

std::vector<CPoint> g_hooked;

TEST_F(ReportInput, HooksTakeOverMouseMovesAndReleases) {
    Fill({L"a", L"b"});
    list.SetMouseUpHandler([](UINT, CPoint point) { g_hooked.push_back(point); });
    const CPoint target = CellPoint(1, 1);
    Click(target);
    ASSERT_EQ(1U, g_hooked.size());
    EXPECT_EQ(target, g_hooked[0]);
    list.SetMouseUpHandler(nullptr);
    list.SetMouseMoveHandler([](UINT, CPoint point) { g_hooked.push_back(point); });
    Click(CellPoint(0, 1));
    EXPECT_GT(g_hooked.size(), 1U);
    EXPECT_EQ(CellPoint(0, 1), g_hooked.back());
    list.SetMouseMoveHandler(nullptr);
}

}  // namespace
