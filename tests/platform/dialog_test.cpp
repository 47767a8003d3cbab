/*
 * Runs real dialogs, modal and modeless, from resources and from a template in memory, and checks
 * the data exchange between controls and members. DoModal blocks, so the steps that edit and press
 * buttons are queued on a DialogDriver beforehand and run while the dialog is up. They store what
 * they saw in locals, which the test compares once DoModal has returned.
 */
#include <afxdialogex.h>
#include <gtest/gtest.h>

#include <vector>

#include "DialogIds.h"
#include "support/DialogDriver.h"
#include "support/MessageBoxHook.h"

namespace {

// The zeroed buffer makes a missing control read as an empty string; texts beyond 127 characters
// are cut.
std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, id, text, 128);
    return text;
}

class CSettingsDlg : public CDialog {
public:
    CSettingsDlg() : CDialog(IDD_SETTINGS) {}

    CString m_name = L"pen 1";
    int m_count = 12;
    double m_speed = 2.5;
    int m_enabled = 1;
    bool m_initRan = false;

protected:
    // Serves both directions: pDX decides whether members fill the controls or controls fill the
    // members. The fields are exchanged in this order, so when the speed is rejected, the name and
    // count before it have already been taken.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Text(pDX, IDC_SPEED, m_speed);
        DDX_Check(pDX, IDC_ENABLED, m_enabled);
    }
    BOOL OnInitDialog() override {
        // Evaluated before the base class runs, to show that the window handle already maps to
        // this object when initialisation starts.
        m_initRan = CWnd::FromHandlePermanent(m_hWnd) == this;
        // The base call fills the controls from the members; without it the dialog would open with
        // empty boxes.
        return CDialog::OnInitDialog();
    }
};

TEST(CDialog, ModalDialogShowsTheMembersAndTakesTheEditedValuesOnOk) {
    CSettingsDlg dlg;
    std::vector<std::wstring> shown;
    DialogDriver driver;
    driver.Then([&](HWND d) {
        for (int id : {IDC_NAME, IDC_COUNT, IDC_SPEED}) shown.push_back(ItemText(d, id));
        shown.push_back(IsDlgButtonChecked(d, IDC_ENABLED) ? L"checked" : L"clear");
        SetDlgItemTextW(d, IDC_NAME, L"pen 7");
        // Blanks around the number and, in the next field, an exponent are accepted: the members
        // become -40 and 1000.
        SetDlgItemTextW(d, IDC_COUNT, L" -40 ");
        SetDlgItemTextW(d, IDC_SPEED, L"1e3");
        CheckDlgButton(d, IDC_ENABLED, BST_UNCHECKED);
        PressButton(d, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.m_initRan);
    EXPECT_EQ((std::vector<std::wstring>{L"pen 1", L"12", L"2.5", L"checked"}), shown);
    EXPECT_EQ(CString(L"pen 7"), dlg.m_name);
    EXPECT_EQ(-40, dlg.m_count);
    EXPECT_DOUBLE_EQ(1000.0, dlg.m_speed);
    EXPECT_EQ(0, dlg.m_enabled);
    // The object outlives its window, and the handle is cleared when the dialog ends.
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// A value that is no number keeps the dialog open, tells the user, gives its control the focus
// and leaves its member as it was; Cancel then ends the dialog.
TEST(CDialog, AnInvalidNumberKeepsTheDialogOpenAndCancelTakesNothing) {
    // The counts cover trailing letters, a number too large for an int, and no text at all. The
    // speeds include "nan" and "-inf", which a floating-point parser might take as numbers.
    struct Case {
        int id;
        const wchar_t* text;
        const wchar_t* told;
    } const kCases[] = {
        {IDC_COUNT, L"12abc", L"Please enter an integer."},
        {IDC_COUNT, L"99999999999", L"Please enter an integer."},
        {IDC_COUNT, L"", L"Please enter an integer."},
        {IDC_SPEED, L"fast", L"Please enter a number."},
        {IDC_SPEED, L"nan", L"Please enter a number."},
        {IDC_SPEED, L"-inf", L"Please enter a number."},
    };
    for (const Case& c : kCases) {
        CSettingsDlg dlg;
        std::vector<MessageBoxHook::Box> told;
        bool stillOpen = false;
        HWND focus = nullptr;
        DialogDriver driver;
        driver.Then([&](HWND d) {
            SetDlgItemTextW(d, c.id, c.text);
            {
                // Only now: the hook would answer the settings dialog itself as well.
                MessageBoxHook boxes(IDOK);
                PressButton(d, IDOK);
                // Copied while the hook is alive, since the boxes are needed after its scope ends.
                told = boxes.Shown();
            }
            // Recorded before Cancel is pressed, because the window is gone by the time the
            // expectations run.
            stillOpen = IsWindow(d) && IsWindowVisible(d);
            focus = GetFocus() == GetDlgItem(d, c.id) ? GetFocus() : nullptr;
            PressButton(d, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal()) << c.text;
        EXPECT_TRUE(stillOpen) << c.text;
        EXPECT_NE(nullptr, focus) << c.text;
        ASSERT_EQ(1u, told.size()) << c.text;
        EXPECT_EQ(c.told, told[0].text);
        // 12 and 2.5 are the members' initial values, so neither the rejected text nor Cancel
        // changed them.
        EXPECT_EQ(12, dlg.m_count);
        EXPECT_DOUBLE_EQ(2.5, dlg.m_speed);
    }
}

// One button in a template built in memory, as a host builds a dialog without a resource.
std::vector<WORD> OneButtonTemplate() {
    // The header takes 18 bytes, which is 9 words, and starts zeroed, so the position and extended
    // style need no assignment.
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD));
    // This pointer is good only until the vector grows, so the header fields are set before the
    // first insert.
    auto* dlg = reinterpret_cast<DLGTEMPLATE*>(t.data());
    dlg->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
    dlg->cdit = 1;
    dlg->cx = 100;
    dlg->cy = 40;
    t.insert(t.end(), {0, 0});  // no menu, the standard class
    // The explicit length 6 keeps the terminating zero, which the template format needs after the
    // caption.
    for (wchar_t ch : std::wstring(L"Built\0", 6)) t.push_back(ch);
    // Here 9 + 2 + 6 = 17 words, an odd count, so one word of padding brings the item to byte 36.
    if (t.size() % 2) t.push_back(0);  // items start on a DWORD boundary
    // Built in a vector of its own and then appended, so growing t cannot invalidate the button
    // pointer.
    std::vector<WORD> item(sizeof(DLGITEMTEMPLATE) / sizeof(WORD));
    auto* button = reinterpret_cast<DLGITEMTEMPLATE*>(item.data());
    button->style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    button->x = 10;
    button->y = 10;
    button->cx = 50;
    button->cy = 14;
    // With this id, pressing the button ends the dialog through the standard cancel handling.
    button->id = IDCANCEL;
    t.insert(t.end(), item.begin(), item.end());
    // 0xFFFF says that a predefined class number follows in place of a class name.
    t.insert(t.end(), {0xFFFF, 0x0080});  // the button class
    for (wchar_t ch : std::wstring(L"Close\0", 6)) t.push_back(ch);
    t.push_back(0);  // no creation data
    return t;
}

TEST(CDialog, ModalDialogFromATemplateInMemory) {
    // The dialog is given a pointer into this vector, which has to stay alive and unchanged until
    // DoModal returns.
    std::vector<WORD> memory = OneButtonTemplate();
    CDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(memory.data())));
    std::wstring caption;
    DialogDriver driver;
    driver.Then([&](HWND d) {
        wchar_t text[32] = {};
        GetWindowTextW(d, text, 32);
        caption = text;
        PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(L"Built", caption);
}

TEST(CDialog, TemplatesAreFoundThroughTheResourceChain) {
    HMODULE module = LoadLibraryW(L"mfc_dialog_res.dll");
    ASSERT_NE(nullptr, module);
    CDialog missing(IDD_FROM_LIBRARY);
    EXPECT_EQ(-1, missing.DoModal());  // not in the executable, and no library joined yet

    // Constructing the object joins the module to the resource chain, so the same id that just
    // failed is now found.
    auto* link = new CDynLinkLibrary(module, module);
    CDialog dlg(IDD_FROM_LIBRARY);
    DialogDriver driver;
    driver.Then([](HWND d) { PressButton(d, IDOK); });
    EXPECT_EQ(IDOK, dlg.DoModal());

    CMenu menu;
    EXPECT_TRUE(menu.LoadMenu(IDR_LIBRARY_MENU));
    EXPECT_EQ(UINT(ID_SAVE), menu.GetSubMenu(0)->GetMenuItemID(0));
    // The menu goes first, then the chain entry, then the module: the chain must not refer to a
    // library that is already unloaded.
    menu.DestroyMenu();
    delete link;
    FreeLibrary(module);
}

TEST(CDialog, ModelessDialogLivesUntilDestroyed) {
    CSettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    EXPECT_TRUE(dlg.m_initRan);
    EXPECT_EQ(L"12", ItemText(dlg, IDC_COUNT));
    SetDlgItemTextW(dlg, IDC_COUNT, L"13");
    // A modeless dialog has no DoModal to collect its values, so the exchange is asked for
    // directly.
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(13, dlg.m_count);
    // The refused second Create must leave the first window intact, which the DestroyWindow below
    // then confirms.
    EXPECT_FALSE(dlg.Create(IDD_SETTINGS));  // one window per object
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(CDialogEx, BackgroundColourPaintsTheDialog) {
    CDialogEx dlg(IDD_SETTINGS);
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    dlg.SetBackgroundColor(RGB(10, 120, 200));
    // Forces the pending paint now, before the pixel is read.
    dlg.UpdateWindow();
    HDC dc = GetDC(dlg);
    CRect client;
    dlg.GetClientRect(client);
    // The sample lies 3 pixels inside the bottom right corner and must show the dialog's own
    // background, not a control.
    EXPECT_EQ(RGB(10, 120, 200), GetPixel(dc, client.right - 3, client.bottom - 3));
    ReleaseDC(dlg, dc);
    dlg.DestroyWindow();
}

}  // namespace
