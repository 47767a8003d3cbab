// The list view, header and edit wrappers on real controls, and automation dates.
#include <afxcmn.h>
#include <afxdisp.h>

#include "WindowFixture.h"

namespace {

// Gives each test a fresh report list with the rows alpha, beta and gamma and two columns 120 and
// 90 wide. The tests below rely on these indexes and widths.
class ListControls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateTopLevel(parent, L"list", 400, 300));
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 260), &parent, 7));
        ASSERT_EQ(0, list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120));
        ASSERT_EQ(1, list.InsertColumn(1, L"Value", LVCFMT_RIGHT, 90));
        // Inserting at the current count appends, so the names keep the order of the array.
        for (const wchar_t* name : {L"alpha", L"beta", L"gamma"}) list.InsertItem(list.GetItemCount(), name);
    }
    CWnd parent;
    CListCtrl list;
};

TEST_F(ListControls, ItemsCarryTextsDataAndStates) {
    EXPECT_EQ(3, list.GetItemCount());
    EXPECT_TRUE(list.SetItemText(1, 1, L"42"));
    EXPECT_EQ(CString(L"42"), list.GetItemText(1, 1));
    EXPECT_EQ(CString(L"beta"), list.GetItemText(1, 0));
    // Room for two characters and the terminator: "gamma" is cut to "ga" and the returned length
    // is 2.
    wchar_t small[3];
    EXPECT_EQ(2, list.GetItemText(2, 0, small, 3));
    EXPECT_STREQ(L"ga", small);

    // A text longer than the first buffer comes back whole.
    const CString longText(L'x', 700);
    list.SetItemText(0, 1, longText);
    EXPECT_EQ(longText, list.GetItemText(0, 1));

    EXPECT_TRUE(list.SetItemData(2, 0xDEADBEEF));
    EXPECT_EQ(DWORD_PTR{0xDEADBEEF}, list.GetItemData(2));
    // Index 9 is past the three rows, and the failed lookup reads as zero.
    EXPECT_EQ(DWORD_PTR{0}, list.GetItemData(9));

    // The second set of flags is the mask of states to change; a state left out of it would stay
    // as it was.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(UINT{LVIS_SELECTED}, list.GetItemState(1, LVIS_SELECTED));
    // Starting at -1 includes row 0 in the search.
    EXPECT_EQ(1, list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(1U, list.GetSelectedCount());

    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    EXPECT_EQ(DWORD{LVS_EX_CHECKBOXES}, list.GetExtendedStyle());
    EXPECT_FALSE(list.GetCheck(0));
    list.SetCheck(0);
    EXPECT_TRUE(list.GetCheck(0));
    list.SetCheck(0, FALSE);
    EXPECT_FALSE(list.GetCheck(0));

    // Later rows move up by one, so beta goes from index 1 to 0.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(CString(L"beta"), list.GetItemText(0, 0));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ListControls, GeometryAndHitTestsAgree) {
    CRect row, cell;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    // The second column starts where the first ends, at 120, and is 90 wide, which puts its right
    // edge at 210.
    EXPECT_EQ(120, cell.left);
    EXPECT_EQ(210, cell.right);
    EXPECT_EQ(row.top, cell.top);

    LVHITTESTINFO hit{};
    // A point just inside the cell must lead back to the same row and column that produced the
    // rectangle.
    hit.pt = CPoint(cell.left + 5, cell.top + 2);
    EXPECT_EQ(1, list.SubItemHitTest(&hit));
    EXPECT_EQ(1, hit.iItem);
    EXPECT_EQ(1, hit.iSubItem);
    UINT flags = 0;
    EXPECT_EQ(1, list.HitTest(CPoint(row.left + 30, row.top + 2), &flags));
    EXPECT_NE(0U, flags & LVHT_ONITEM);
    // At y = 250 the point is still inside the 260 high list but below its three rows, so no item
    // is hit.
    EXPECT_EQ(-1, list.HitTest(CPoint(5, 250)));

    // Three rows and 40 more make 43, so 42 is the last index.
    for (int i = 0; i < 40; ++i) list.InsertItem(list.GetItemCount(), L"more");
    EXPECT_TRUE(list.EnsureVisible(42, FALSE));
    EXPECT_GT(list.GetTopIndex(), 0);
    // The first visible row plus the rows per page must reach at least index 42, otherwise the
    // last row was not scrolled into view.
    EXPECT_LE(42, list.GetTopIndex() + list.GetCountPerPage());
}

TEST_F(ListControls, ColumnsAndHeaderShareTheirItems) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(2, header->GetItemCount());
    HDITEM item{};
    wchar_t text[32] = {};
    // The mask selects which fields GetItem fills; for the text it also needs a buffer and its
    // size.
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
    item.pszText = text;
    item.cchTextMax = 32;
    ASSERT_TRUE(header->GetItem(1, &item));
    EXPECT_STREQ(L"Value", text);
    EXPECT_EQ(HDF_RIGHT, item.fmt & HDF_JUSTIFYMASK);
    EXPECT_EQ(90, item.cxy);
    EXPECT_EQ(90, list.GetColumnWidth(1));
    CRect rect;
    EXPECT_TRUE(header->GetItemRect(1, &rect));
    EXPECT_EQ(120, rect.left);

    // Header items and list columns are the same things, so deleting a column shortens the header
    // obtained earlier.
    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(1, header->GetItemCount());
    // A null column description is refused with -1.
    EXPECT_EQ(-1, list.InsertColumn(-5, static_cast<const LVCOLUMN*>(nullptr)));
}

TEST_F(ListControls, ImageListsAreHandedBackAsTheObjectsThatOwnThem) {
    CImageList images, headerImages;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 2, 2));
    ASSERT_TRUE(headerImages.Create(16, 16, ILC_COLOR24, 2, 2));
    // SetImageList returns the list that was set before, and at first there is none.
    EXPECT_EQ(nullptr, list.SetImageList(&images, LVSIL_SMALL));
    EXPECT_EQ(&images, list.GetImageList(LVSIL_SMALL));
    // The list view hands its small images to its header as well.
    CHeaderCtrl* header = list.GetHeaderCtrl();
    EXPECT_EQ(&images, header->SetImageList(&headerImages));
    EXPECT_EQ(&headerImages, header->GetImageList());
    // A handle that no object holds gets a temporary object.
    HIMAGELIST loose = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    CImageList* temporary = header->SetImageList(CImageList::FromHandle(loose));
    EXPECT_EQ(&headerImages, temporary);
    // Compares handles, since the wrapper object for an unowned handle is temporary and its
    // address proves nothing.
    EXPECT_EQ(loose, header->GetImageList()->m_hImageList);
    // The header lets go of the handle before it is destroyed; otherwise it would keep a dead one.
    header->SetImageList(nullptr);
    ImageList_Destroy(loose);
    // The list would destroy the images with itself: take them back.
    list.SetImageList(nullptr, LVSIL_SMALL);
    EXPECT_EQ(nullptr, list.GetImageList(LVSIL_SMALL));
}

// Compares the item data of two rows, which the list view passes in place of indexes or texts. The
// plain difference is enough for the small values used here; values far apart could overflow the
// int and reverse the order.
int CALLBACK ByTextLength(LPARAM left, LPARAM right, LPARAM) { return static_cast<int>(left - right); }

TEST_F(ListControls, SortItemsOrdersByItemData) {
    // alpha gets 5, beta 1 and gamma 3, so ascending order is beta, gamma, alpha, which differs
    // from the order of insertion.
    list.SetItemData(0, 5);
    list.SetItemData(1, 1);
    list.SetItemData(2, 3);
    ASSERT_TRUE(list.SortItems(&ByTextLength, 0));
    EXPECT_EQ(CString(L"beta"), list.GetItemText(0, 0));
    EXPECT_EQ(CString(L"gamma"), list.GetItemText(1, 0));
    EXPECT_EQ(CString(L"alpha"), list.GetItemText(2, 0));
}

TEST(EditControl, SelectsAndReplacesText) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 200, 30), &parent, 3));
    edit.SetWindowText(L"serial 0042");
    // The range 0 to -1 selects the whole text; GetSel reports it as 0 to 11, the length of
    // "serial 0042".
    edit.SetSel(0, -1);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(11, end);
    edit.SetSel(7, 11);
    // The packed form holds the start in the low word and the end in the high word. The end is
    // exclusive: 7 to 11 covers the four digits.
    EXPECT_EQ(DWORD{MAKELONG(7, 11)}, edit.GetSel());
    edit.ReplaceSel(L"0043");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"serial 0043"), text);
    edit.LimitText(3);
    // Emptied first so that the full limit is free; of the six characters inserted next, three
    // fit.
    edit.SetWindowText(L"");
    edit.ReplaceSel(L"123456");
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"123"), text);
}

TEST(OleDateTime, FieldsParseFormatAndOrder) {
    const COleDateTime day(2024, 2, 29, 13, 5, 0);
    ASSERT_EQ(COleDateTime::valid, day.GetStatus());
    // 2024-02-29 is day 45351 after 1899-12-30; 13:05 is 785 minutes of 1440.
    EXPECT_NEAR(45351.0 + 785.0 / 1440.0, day.m_dt, 1e-9);

    COleDateTime parsed;
    ASSERT_TRUE(parsed.ParseDateTime(L"2024-02-29 13:05:00"));
    EXPECT_TRUE(parsed == day);
    // A failed parse must not leave the earlier date behind: the status turns invalid and the
    // value goes back to zero.
    EXPECT_FALSE(parsed.ParseDateTime(L"Zebra"));
    EXPECT_EQ(COleDateTime::invalid, parsed.GetStatus());
    EXPECT_EQ(0.0, parsed.m_dt);

    struct Case {
        int year, month, day;
        bool valid;
    };
    // 2000 is a leap year because 400 divides it, 1900 is not because only 100 does. The year 99
    // falls below the accepted range and 9999 is its upper end.
    for (const Case& c : {Case{2023, 2, 29, false}, Case{2000, 2, 29, true}, Case{1900, 2, 29, false},
                          Case{2024, 4, 31, false}, Case{99, 1, 1, false}, Case{9999, 12, 31, true}}) {
        COleDateTime date;
        // SetDateTime returns 0 for success and 1 for failure, the reverse of a BOOL.
        EXPECT_EQ(c.valid ? 0 : 1, date.SetDateTime(c.year, c.month, c.day, 0, 0, 0))
            << c.year << "-" << c.month;
        EXPECT_EQ(c.valid, date.GetStatus() == COleDateTime::valid);
    }

    // The locale is passed explicitly, so the expected text does not depend on the default one.
    EXPECT_EQ(CString(L"2/29/2024 1:05:00 PM"), day.Format(0, MAKELCID(0x0409, SORT_DEFAULT)));
    EXPECT_EQ(CString(L"2/29/2024"), day.Format(VAR_DATEVALUEONLY, MAKELCID(0x0409, SORT_DEFAULT)));
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    EXPECT_EQ(CString(), none.Format());

    // 1899-12-29 06:00 is -1.25 and 1899-12-29 18:00 is -1.75: later, though smaller.
    const COleDateTime morning(1899, 12, 29, 6, 0, 0), evening(1899, 12, 29, 18, 0, 0);
    // Before the epoch the whole part counts days backwards while the fraction still runs forwards
    // through the day: -1.25 is one day back plus a quarter of a day, 06:00. Comparing m_dt
    // directly would therefore put the evening before the morning.
    EXPECT_DOUBLE_EQ(-1.25, morning.m_dt);
    EXPECT_DOUBLE_EQ(-1.75, evening.m_dt);
    EXPECT_TRUE(morning < evening);
    EXPECT_TRUE(evening > morning);
    EXPECT_TRUE(evening < COleDateTime(1899, 12, 30, 0, 0, 0));
    EXPECT_TRUE(morning <= morning && morning >= morning && morning != evening);
}

}  // namespace
