// What the report list shows: each cell in its own colours, a selected row marked in its
// first cell. The picture is also kept under build/ for a person to look at.
#include "ReportFixture.h"
#include "support/Screenshot.h"
#include "support/UserInput.h"

namespace {

TEST_F(ReportTest, CellsShowTheirOwnColours) {
    list.SetCheckboxeStyle(CHECKSTYLE_NORMAL);
    list.SetGridLines();
    control_input::BringToFront(list.m_hWnd);
    Fill({L"Serial|0042|pcs", L"Batch|A7|lot", L"Width|12.5|mm", L"Date|2024-01-05|day"});
    const COLORREF paper = RGB(255, 255, 200), ink = RGB(160, 0, 0), cellBack = RGB(180, 220, 255);
    list.SetItemBkColor(1, -1, paper);
    list.SetItemTextColor(1, -1, ink);
    list.SetItemBkColor(2, 1, cellBack);
    list.SetCheck(0);
    list.SetItemStates(3, ITEMSTATE_SELECTED | ITEMSTATE_FOCUSED);
    list.RedrawWindow();
    control_input::PumpFor(100);

    CClientDC dc(&list);
    auto pixelIn = [&](int row, int column) {
        CRect cell;
        list.GetSubItemRect(row, column, LVIR_LABEL, cell);
        return dc.GetPixel(cell.right - 4, cell.top + 3);  // clear of text and grid lines
    };
    EXPECT_EQ(paper, pixelIn(1, 0));
    EXPECT_EQ(paper, pixelIn(1, 2));
    EXPECT_EQ(cellBack, pixelIn(2, 1));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), pixelIn(2, 2));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), pixelIn(3, 0));  // the selected row's first cell
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), pixelIn(3, 1));     // its other cells keep theirs

    // Some pixel of row 1's text is in its ink.
    CRect text;
    list.GetSubItemRect(1, 1, LVIR_BOUNDS, text);
    bool inked = false;
    for (int x = text.left; x < text.right && !inked; ++x)
        for (int y = text.top; y < text.bottom && !inked; ++y) inked = dc.GetPixel(x, y) == ink;
    EXPECT_TRUE(inked);

    list.SetEditable();
    list.StartEdit(2, 1);
    control_input::PumpFor(100);
    EXPECT_TRUE(SaveClientBitmap(parent.m_hWnd, L"report-list.bmp"));
}

}  // namespace
