// The pen table beside the drawings: whatever order a click on a header gives its rows, a
// double click on a row edits the pen that the row shows.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

#include "DrawingDoc.h"
#include "ExampleEditor.h"
#include "MainFrame.h"
#include "Resource.h"
#include "support/CStringPrint.h"
#include "support/DialogDriver.h"
#include "support/UserInput.h"

namespace {

using control_input::Click;

POINT HeaderCentre(HWND header, int column) {
    RECT item{};
    Header_GetItemRect(header, column, &item);
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

POINT RowCentre(HWND list, int row) {
    RECT item{};
    ListView_GetItemRect(list, row, &item, LVIR_LABEL);
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

std::wstring Text(HWND list, int row, int column) {
    wchar_t text[64] = {};
    ListView_GetItemText(list, row, column, text, 64);
    return text;
}

TEST(ExamplePenTable, DoubleClickAfterASortEditsThePenInThatRow) {
    ExampleEditor editor;
    ASSERT_TRUE(editor.IsOpen());
    std::vector<tagPenPar>& pens = editor.Drawing().m_DocParam.m_vecPens;
    ASSERT_GE(pens.size(), 8u);
    for (int i = 0; i < 8; ++i) pens[static_cast<std::size_t>(i)].csName.Format(L"pen %d", i);
    editor.Frame().ShowPens(&editor.Drawing());

    HWND list = ::GetDlgItem(editor.Frame().m_hWnd, IDC_PEN_TABLE);
    ASSERT_NE(nullptr, list);
    HWND header = ListView_GetHeader(list);
    // The pen column twice: ascending, then descending, so row 2 shows pen 5. The second click
    // lands a little to the side, as a hand's would: where the input's time stamps lag, as they
    // do on a slow machine, two clicks on one spot can be taken for a double click, however long
    // the test waits between them.
    POINT pen = HeaderCentre(header, 0);
    Click(header, pen);
    pen.x += GetSystemMetrics(SM_CXDOUBLECLK) + 2;
    Click(header, pen);
    ASSERT_EQ(L"5", Text(list, 2, 0));
    ASSERT_EQ(L"pen 5", Text(list, 2, 1));

    std::wstring shown;
    DialogDriver driver;
    driver.Then([&](HWND dialog) {
        wchar_t name[64] = {};
        GetDlgItemTextW(dialog, IDC_PEN_NAME, name, 64);
        shown = name;
        SetDlgItemTextW(dialog, IDC_PEN_NAME, L"edited");
        PressButton(dialog, IDOK);
    });
    Click(list, RowCentre(list, 2), control_input::Button::Left, true);
    control_input::PumpUntil([&] { return driver.Pending() == 0; });

    EXPECT_EQ(L"pen 5", shown);
    EXPECT_EQ(CString(L"edited"), pens[5].csName);
    EXPECT_EQ(CString(L"pen 2"), pens[2].csName);
    EXPECT_TRUE(editor.Drawing().IsModified());
}

}  // namespace
