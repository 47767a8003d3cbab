// The report list's columns, styles, rows, states, moves and sorting, called directly.
#include "ReportFixture.h"

namespace {

TEST_F(ReportTest, HeaderTextMakesTheColumns) {
    ASSERT_EQ(3, list.GetColumnCount());
    EXPECT_EQ(CString(L"Value"), list.GetHeaderText(1));
    EXPECT_EQ(120, list.GetColumnWidth(0));
    EXPECT_EQ(90, list.GetColumnWidth(1));
    EXPECT_EQ(80, list.GetColumnWidth(2));
    EXPECT_EQ(DWORD{ES_LEFT}, list._GetHeaderTextFormat(0));
    EXPECT_EQ(DWORD{ES_RIGHT}, list._GetHeaderTextFormat(1));

    Fill({L"a|1|mm"});
    // Empty pieces are dropped, so the 1 of "Count,,1" is its width.
    ASSERT_TRUE(list.SetColumnHeader(L";Count,,1;;Unit,70,1"));
    EXPECT_EQ(0, list.GetItemCount());
    ASSERT_EQ(2, list.GetColumnCount());
    EXPECT_EQ(1, list.GetColumnWidth(0));
    EXPECT_EQ(70, list.GetColumnWidth(1));
    EXPECT_EQ(DWORD{ES_CENTER}, list._GetHeaderTextFormat(1));
    EXPECT_FALSE(list.SetColumnHeader(L";;,;"));
    EXPECT_EQ(0, list.GetColumnCount());
    EXPECT_EQ(CString(), list.GetHeaderText(0));
    EXPECT_EQ(-1, list.GetHeaderImage(0));
}

TEST_F(ReportTest, StylesAreForcedWhicheverWayTheyAreSet) {
    // The scroll bars are forced too, but the list view shows and hides them itself.
    const DWORD forced = WS_CHILD | WS_VISIBLE | LVS_REPORT;
    const DWORD forbidden = LVS_NOSCROLL | LVS_EDITLABELS | LVS_SMALLICON;
    CReportCtrl other;
    ASSERT_TRUE(
        other.Create(&parent, 101, CRect(0, 0, 50, 50), LVS_EDITLABELS | LVS_NOSCROLL | LVS_SMALLICON));
    for (CReportCtrl* control : {&list, &other}) {
        EXPECT_EQ(forced, control->GetStyle() & forced);
        EXPECT_EQ(0U, control->GetStyle() & forbidden);
        EXPECT_EQ(DWORD{0x22}, control->CListCtrl::GetExtendedStyle() & 0x22);
    }
    CRect client, whole;
    parent.GetClientRect(&client);
    list.GetWindowRect(&whole);
    EXPECT_EQ(client.Width(), whole.Width());  // no rect: the parent's whole client area

    list.ModifyStyle(forced, forbidden | LVS_SINGLESEL);
    EXPECT_EQ(forced | LVS_SINGLESEL, list.GetStyle() & (forced | LVS_SINGLESEL));
    EXPECT_EQ(0U, list.GetStyle() & forbidden);
    list.SetExtendedStyle(LVS_EX_GRIDLINES);
    EXPECT_EQ(DWORD{0x22 | LVS_EX_GRIDLINES}, list.CListCtrl::GetExtendedStyle());
    list.SetGridLines(FALSE);
    EXPECT_EQ(DWORD{0x22}, list.CListCtrl::GetExtendedStyle());

    // The window's own extended style takes the bits as given; the list's keeps its two.
    list.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    EXPECT_NE(0U, list.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(0U, list.GetExStyle() & 0x22);
    EXPECT_EQ(DWORD{0x22}, list.CListCtrl::GetExtendedStyle());

    EXPECT_TRUE(list.HasColumnHeader());
    list.ModifyStyle(0, LVS_NOCOLUMNHEADER);
    EXPECT_FALSE(list.HasColumnHeader());
    EXPECT_FALSE(list.IsSortable());
}

TEST_F(ReportTest, RowsKeepTheirUserValueBehindTheItemData) {
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.pszText = const_cast<wchar_t*>(L"first");
    item.lParam = 1234;
    ASSERT_EQ(0, list.InsertItem(&item));
    EXPECT_EQ(DWORD{1234}, list.GetItemData(0));
    EXPECT_NE(DWORD_PTR{1234}, list.CListCtrl::GetItemData(0));  // the slot holds the record

    ASSERT_TRUE(list.SetItemData(0, 99));
    LVITEM read{};
    read.mask = LVIF_PARAM;
    ASSERT_TRUE(list.GetItem(&read));
    EXPECT_EQ(LPARAM{99}, read.lParam);
    ASSERT_TRUE(list.SetItem(0, 0, LVIF_PARAM | LVIF_TEXT, L"renamed", 0, 0, 0, 7));
    EXPECT_EQ(DWORD{7}, list.GetItemData(0));
    EXPECT_EQ(CString(L"renamed"), list.CListCtrl::GetItemText(0, 0));
    EXPECT_FALSE(list.SetItemData(5, 1));
    EXPECT_EQ(DWORD{0}, list.GetItemData(5));

    ASSERT_EQ(1, list.InsertItemEx(1, L"a", L"b", nullptr, L"c"));
    EXPECT_EQ(L"renamed a", Column(0));
    EXPECT_EQ(L" b", Column(1));
    EXPECT_EQ(L" ", Column(2));
}

TEST_F(ReportTest, ValuesBecomeCellTexts) {
    Fill({L"x"});
    struct Case {
        std::function<void()> set;
        const wchar_t* text;
    };
    const Case cases[] = {
        {[&] { list.SetItemText(0, 1, 100.0); }, L"100"},
        {[&] { list.SetItemText(0, 1, 0.0); }, L"0"},
        {[&] { list.SetItemText(0, 1, 1.5); }, L"1.5"},
        {[&] { list.SetItemText(0, 1, -0.125, -1); }, L"-0.125"},
        {[&] { list.SetItemText(0, 1, 2.0, 2); }, L"2.00"},
        {[&] { list.SetItemText(0, 1, 2.6, 0); }, L"3"},
        {[&] { list.SetItemText(0, 1, -7); }, L"-7"},
        {[&] { list.SetItemText(0, 1, -70000L); }, L"-70000"},
        {[&] { list.SetItemText(0, 1, 4000000000U); }, L"4000000000"},
        {[&] { list.SetItemText(0, 1, DWORD{4000000001}); }, L"4000000001"},
        {[&] { list.SetItemText(0, 1, L'Z'); }, L"Z"},
        // The test prefix's user locale is English (United States).
        {[&] { list.SetItemText(0, 1, COleDateTime(2024, 3, 1, 14, 30, 0), VAR_DATEVALUEONLY); },
         L"3/1/2024"},
        {[&] { list.SetItemText(0, 1, COleDateTime(2024, 3, 1, 14, 30, 0)); }, L"3/1/2024 2:30:00 PM"},
        {[&] {
             COleDateTime bad;
             bad.SetStatus(COleDateTime::invalid);
             list.SetItemText(0, 1, bad);
         },
         L""},
    };
    for (const Case& c : cases) {
        list.SetItemText(0, 1, L"before");
        c.set();
        EXPECT_EQ(CString(c.text), list.CListCtrl::GetItemText(0, 1)) << "case " << &c - cases;
    }
}

TEST_F(ReportTest, StatesAreQueriedAndSetByFlags) {
    Fill({L"a", L"b", L"c", L"d"});
    list.SetCheckboxeStyle(CHECKSTYLE_NORMAL);
    EXPECT_EQ(DWORD{ITEMSTATE_UNSELECTED | ITEMSTATE_UNCHECKED | ITEMSTATE_UNFOCUSED}, list.GetItemStates(1));
    ASSERT_TRUE(list.SetItemStates(1, ITEMSTATE_SELECTED | ITEMSTATE_CHECKED | ITEMSTATE_FOCUSED));
    EXPECT_EQ(DWORD{ITEMSTATE_SELECTED | ITEMSTATE_CHECKED | ITEMSTATE_FOCUSED}, list.GetItemStates(1));
    // Of two opposite flags the later one wins.
    list.SetItemStates(2, ITEMSTATE_SELECTED | ITEMSTATE_UNSELECTED | ITEMSTATE_CHECKED);
    EXPECT_EQ(DWORD{ITEMSTATE_UNSELECTED | ITEMSTATE_CHECKED | ITEMSTATE_UNFOCUSED}, list.GetItemStates(2));
    EXPECT_FALSE(list.SetItemStates(9, ITEMSTATE_SELECTED));

    EXPECT_EQ(2, list.GetItemCount(ITEMSTATE_CHECKED));
    EXPECT_EQ(1, list.GetItemCount(ITEMSTATE_CHECKED | ITEMSTATE_SELECTED));
    EXPECT_EQ(4, list.GetItemCount(ITEMSTATE_ALL | ITEMSTATE_CHECKED));
    EXPECT_EQ(0, list.GetItemCount(0));
    EXPECT_EQ(0, list.GetFirstItem(ITEMSTATE_ALL, -1));
    EXPECT_EQ(3, list.GetLastItem(ITEMSTATE_ALL, -1));
    EXPECT_EQ(3, list.GetLastItem(ITEMSTATE_ALL, 99));
    EXPECT_EQ(2, list.GetFirstItem(ITEMSTATE_CHECKED, 1));
    EXPECT_EQ(1, list.GetLastItem(ITEMSTATE_CHECKED, 2));
    EXPECT_EQ(-1, list.GetFirstItem(ITEMSTATE_CHECKED, 2));

    EXPECT_EQ(2, list.SetAllItemStates(ITEMSTATE_UNCHECKED, ITEMSTATE_SELECTED));
    EXPECT_EQ(3, list.GetItemCount(ITEMSTATE_SELECTED));
    EXPECT_EQ(0, list.SetAllItemStates(0, ITEMSTATE_SELECTED));
    list.InvertItems(0);
    EXPECT_EQ(1, list.GetItemCount(ITEMSTATE_SELECTED));
    list.InvertItems(1);
    EXPECT_EQ(L"0 3", std::to_wstring(list.GetFirstItem(ITEMSTATE_CHECKED)) + L" " +
                          std::to_wstring(list.GetLastItem(ITEMSTATE_CHECKED)));

    EXPECT_EQ(2, list.DeleteAllItems(ITEMSTATE_CHECKED));
    EXPECT_EQ(L"b c", Column(0));
    EXPECT_EQ(2, list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ReportTest, SingleCheckRuleLooksDownwardsOnly) {
    Fill({L"a", L"b", L"c", L"d", L"e"});
    list.SetCheckboxeStyle(CHECKSTYLE_NORMAL);
    list.SetCheck(1);
    list.SetCheck(4);
    list.SetCheckboxeStyle(CHECKSTYLE_SINGLE);  // the first ticked row stays
    EXPECT_EQ(1, list.GetItemCount(ITEMSTATE_CHECKED));
    EXPECT_EQ(1, list.GetFirstItem(ITEMSTATE_CHECKED));
    list.SetCheck(4);
    list.SetCheck(3);  // clears the rows after row 3 only
    EXPECT_EQ(2, list.GetItemCount(ITEMSTATE_CHECKED));
    EXPECT_EQ(1, list.GetFirstItem(ITEMSTATE_CHECKED));
    EXPECT_EQ(3, list.GetLastItem(ITEMSTATE_CHECKED));
    list.SetCheckboxeStyle(CHECKSTYLE_NONE);
    EXPECT_EQ(0U, list.CListCtrl::GetExtendedStyle() & LVS_EX_CHECKBOXES);
    EXPECT_EQ(0, list.GetItemCount(ITEMSTATE_CHECKED));  // no boxes: every row counts as clear
}

TEST_F(ReportTest, ColourSettersReachOneCellARowAColumnOrAll) {
    Fill({L"a", L"b", L"c"});
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), back = GetSysColor(COLOR_WINDOW);
    const COLORREF red = RGB(200, 0, 0), blue = RGB(0, 0, 200), green = RGB(0, 160, 0);
    EXPECT_EQ(text, list.GetItemTextColor(2, 2));
    EXPECT_EQ(back, list.GetItemBkColor(0, 0));

    list.SetItemBkColor(-1, -1, green);        // every cell
    list.SetItemBkColor(-1, 1, blue);          // a column
    list.SetItemBkColor(1, 9, red);            // a row
    list.SetItemBkColor(2, 2, COLOR_INVALID);  // one cell, back to the system's
    const COLORREF expected[3][3] = {{green, blue, green}, {red, red, red}, {green, blue, back}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(expected[row][column], list.GetItemBkColor(row, column)) << row << "," << column;
    EXPECT_EQ(COLOR_INVALID, list.GetItemBkColor(3, 0));
    EXPECT_EQ(COLOR_INVALID, list.GetItemTextColor(0, 3));

    // A new column gets the default colours in every row; its neighbours keep theirs.
    list.SetItemTextColor(0, 2, red);
    ASSERT_EQ(1, list.InsertColumn(1, L"New"));
    EXPECT_EQ(text, list.GetItemTextColor(0, 1));
    EXPECT_EQ(back, list.GetItemBkColor(0, 1));
    EXPECT_EQ(blue, list.GetItemBkColor(0, 2));
    EXPECT_EQ(red, list.GetItemTextColor(0, 3));
    ASSERT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(blue, list.GetItemBkColor(0, 1));
}

TEST_F(ReportTest, MovesAndSwapsCarryEverythingAlong) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 4, 4));
    list.SetImageList(&images);
    list.SetCheckboxeStyle(CHECKSTYLE_NORMAL);
    Fill({L"a|1|mm", L"b|2|cm", L"c|3|m", L"d|4|km"});
    list.SetItemData(3, 44);
    list.SetItemTextColor(3, 1, RGB(1, 2, 3));
    list.SetItemBkColor(3, 2, RGB(4, 5, 6));
    list.SetItemImage(3, 2, 2);
    list.SetCheck(3);

    EXPECT_EQ(0, list.MoveToTop(3));
    EXPECT_EQ(L"d a b c", Column(0));
    EXPECT_EQ(L"km mm cm m", Column(2));
    EXPECT_EQ(DWORD{44}, list.GetItemData(0));
    EXPECT_EQ(RGB(1, 2, 3), list.GetItemTextColor(0, 1));
    EXPECT_EQ(RGB(4, 5, 6), list.GetItemBkColor(0, 2));
    EXPECT_EQ(2, list.GetItemImage(0, 2));
    EXPECT_EQ(DWORD{ITEMSTATE_CHECKED}, list.GetItemStates(0) & ITEMSTATE_CHECKED);
    EXPECT_EQ(0, list.GetItemCount(ITEMSTATE_CHECKED) - 1);

    EXPECT_EQ(3, list.MoveToBottom(0));
    EXPECT_EQ(L"a b c d", Column(0));
    EXPECT_EQ(2, list.MoveDown(0, 2));
    EXPECT_EQ(L"b c a d", Column(0));
    EXPECT_EQ(0, list.MoveUp(1, 5));
    EXPECT_EQ(L"c b a d", Column(0));
    EXPECT_EQ(1, list.MoveTo(1, 1));
    EXPECT_EQ(-1, list.MoveTo(4, 0));

    ASSERT_TRUE(list.SwapItems(0, 3));
    EXPECT_EQ(L"d b a c", Column(0));
    EXPECT_EQ(DWORD{44}, list.GetItemData(0));
    EXPECT_EQ(RGB(4, 5, 6), list.GetItemBkColor(0, 2));
    EXPECT_TRUE(list.GetItemStates(0) & ITEMSTATE_CHECKED);
    EXPECT_FALSE(list.GetItemStates(3) & ITEMSTATE_CHECKED);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), list.GetItemBkColor(3, 2));
    EXPECT_FALSE(list.SwapItems(0, 4));
    list.SetImageList(nullptr);
}

TEST_F(ReportTest, SeparatorRowsSplitTheSortIntoBlocks) {
    Fill({L"y|1", L"x|2", L"--|3", L"b|4", L"a|5", L"--|6", L"10|7", L"A|8", L"9|9"});
    list.SetSortSeparator(L"--");
    EXPECT_STREQ(L"--", list.GetSortSeparator());
    list.SortItems(0, TRUE);
    EXPECT_EQ(L"x y -- a b -- 9 A 10", Column(0));
    EXPECT_EQ(L"2 1 3 5 4 6 9 8 7", Column(1));  // whole rows move
    list.SortItems(0, FALSE);
    EXPECT_EQ(L"y x -- b a -- 10 A 9", Column(0));
    list.SetSortSeparator(nullptr);
    list.SortItems(1, TRUE);
    EXPECT_EQ(L"1 2 3 4 5 6 7 8 9", Column(1));
    EXPECT_EQ(L"sorted(0,1)\nsorted(0,0)\nsorted(1,1)\n", parent.Heard());

    list.SortItems(3, TRUE);  // no such column
    list.SetSortable(FALSE);
    list.SortItems(0, TRUE);  // not sortable
    EXPECT_EQ(3U, parent.heard.size());
}

}  // namespace

namespace {

TEST_F(ReportTest, DeletingTheEditedRowCancelsTheEditAndOtherDeletionsCommitIt) {
    Fill({L"a", L"b", L"c"});
    list.SetEditable();
    ASSERT_TRUE(list.StartEdit(2, 0));
    list.GetEditControl()->SetWindowText(L"z");
    ASSERT_TRUE(list.DeleteItem(0, TRUE));  // selects the next row first
    EXPECT_EQ(L"b z", Column(0));
    EXPECT_EQ(L"edited(2,0)\n", parent.Heard());
    EXPECT_EQ(0, list.GetFirstItem(ITEMSTATE_SELECTED));

    ASSERT_TRUE(list.StartEdit(1, 0));
    list.GetEditControl()->SetWindowText(L"gone");
    ASSERT_TRUE(list.DeleteItem(1));
    ASSERT_TRUE(list.StartEdit(0, 0));
    list.GetEditControl()->SetWindowText(L"x");
    EXPECT_EQ(1, list.DeleteAllItems());
    EXPECT_EQ(1U, parent.heard.size());
    EXPECT_FALSE(list.GetEditControl()->IsWindowVisible());
    EXPECT_FALSE(list.DeleteItem(0));
}

TEST_F(ReportTest, HeaderImagesSitLeftOrRight) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 4, 4));
    list.SetImageList(&images);
    ASSERT_TRUE(list.SetHeaderImage(1, 2, FALSE));
    EXPECT_EQ(2, list.GetHeaderImage(1));
    EXPECT_EQ(-1, list.GetHeaderImage(0));  // no image shown
    EXPECT_EQ(-1, list.GetHeaderImage(7));  // no such column
    EXPECT_FALSE(list.SetHeaderImage(7, 1));
    EXPECT_EQ(&images, list.GetHeaderCtrl()->GetImageList());
    HDITEM item{};
    item.mask = HDI_FORMAT;
    list.GetHeaderCtrl()->GetItem(1, &item);
    EXPECT_EQ(HDF_IMAGE | HDF_BITMAP_ON_RIGHT | HDF_RIGHT,
              item.fmt & (HDF_IMAGE | HDF_BITMAP_ON_RIGHT | HDF_JUSTIFYMASK));
    ASSERT_TRUE(list.SetHeaderImage(1, 0, TRUE));
    list.GetHeaderCtrl()->GetItem(1, &item);
    EXPECT_EQ(0, item.fmt & HDF_BITMAP_ON_RIGHT);
    EXPECT_EQ(CString(L"Value"), list.GetHeaderText(1));  // the text stays
    EXPECT_TRUE(list.SetHeaderText(1, nullptr));
    EXPECT_EQ(CString(), list.GetHeaderText(1));
    list.SetImageList(nullptr);
    list.SetHeaderImageList(nullptr);
}

}  // namespace
