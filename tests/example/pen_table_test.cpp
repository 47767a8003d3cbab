// The pen table beside the drawings: whatever order a click on a header gives its rows, a
// double click on a row edits the pen that the row shows; the pen dialog takes only numbers.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cwctype>

#include <optional>
#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "ExampleEditor.h"
#include "MainFrame.h"
#include "Resource.h"
#include "support/CStringPrint.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxHook.h"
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

std::wstring FieldText(HWND dialog, int id) {
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

// Types over a field's whole text with real keys: digits and lower-case letters only.
void TypeInto(HWND dialog, int id, const std::wstring& text) {
    HWND field = GetDlgItem(dialog, id);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    KeyPress(VK_DELETE);
    for (wchar_t ch : text) KeyPress(static_cast<WORD>(towupper(ch)));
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

// What cannot be read as a number is refused as the dialog exchange refuses it: the message,
// the field focused and the dialog still open, the pen as it was after Cancel. A readable number
// beyond the laser's ends is brought to the nearest one.
TEST(ExamplePenTable, ThePenDialogRefusesWhatIsNoNumber) {
    ExampleEditor editor;
    ASSERT_TRUE(editor.IsOpen());
    tagPenPar& pen = editor.Drawing().m_DocParam.m_vecPens.at(0);
    pen.nLaserPower = 40;
    pen.nRunSpeed = 500;
    editor.Frame().ShowPens(&editor.Drawing());
    HWND list = ::GetDlgItem(editor.Frame().m_hWnd, IDC_PEN_TABLE);
    ASSERT_NE(nullptr, list);

    struct Case {
        int field;
        const wchar_t* typed;
        const wchar_t* before;  // what the field showed
    } const kCases[] = {
        {IDC_PEN_POWER, L"abc", L"40"}, {IDC_PEN_POWER, L"", L"40"},      {IDC_PEN_SPEED, L"abc", L"500"},
        {IDC_PEN_SPEED, L"", L"500"},   {IDC_PEN_POWER, L"12abc", L"40"},
    };
    struct Seen {
        std::vector<std::wstring> told;
        bool open;
        bool focused;
        std::wstring field;
    };
    std::vector<Seen> seen;
    {
        std::optional<MessageBoxHook> boxes;  // made once the dialog is open: see the hook
        HWND pens = nullptr;
        DialogDriver driver;
        for (const Case& c : kCases) {
            driver.Then([&, c](HWND dialog) {
                pens = dialog;
                if (!boxes) boxes.emplace(IDOK);
                TypeInto(dialog, c.field, c.typed);
                KeyPress(VK_RETURN);  // the OK button is the default one
            });
            driver.Then([&, c](HWND dialog) {
                std::vector<std::wstring> told;
                for (const MessageBoxHook::Box& box : boxes->Shown()) told.push_back(box.text);
                boxes.emplace(IDOK);
                seen.push_back({told, dialog == pens && IsWindowVisible(dialog) != 0,
                                GetFocus() == GetDlgItem(dialog, c.field), FieldText(dialog, c.field)});
                TypeInto(dialog, c.field, c.before);
            });
        }
        driver.Then([&](HWND dialog) { PressButton(dialog, IDCANCEL); });
        Click(list, RowCentre(list, 0), control_input::Button::Left, true);
        control_input::PumpUntil([&] { return driver.Pending() == 0; });
    }

    ASSERT_EQ(std::size(kCases), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const wchar_t* typed = kCases[i].typed;
        EXPECT_EQ(std::vector<std::wstring>{L"Please enter a number."}, seen[i].told) << '"' << typed << '"';
        EXPECT_TRUE(seen[i].open) << '"' << typed << '"';
        EXPECT_TRUE(seen[i].focused) << '"' << typed << '"';
        EXPECT_EQ(typed, seen[i].field);
    }
    EXPECT_EQ(40u, pen.nLaserPower);
    EXPECT_EQ(500u, pen.nRunSpeed);

    // Readable numbers beyond the ends.
    DialogDriver clamped;
    // One field a step: the keys reach the field that has the focus when they are taken.
    clamped.Then([](HWND dialog) { TypeInto(dialog, IDC_PEN_POWER, L"150"); });
    clamped.Then([](HWND dialog) { TypeInto(dialog, IDC_PEN_SPEED, L"0"); });
    clamped.Then([](HWND dialog) { PressButton(dialog, IDOK); });
    Click(list, RowCentre(list, 0), control_input::Button::Left, true);
    control_input::PumpUntil([&] { return clamped.Pending() == 0; });
    EXPECT_EQ(100u, pen.nLaserPower);
    EXPECT_EQ(1u, pen.nRunSpeed);
}

}  // namespace
