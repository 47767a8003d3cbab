/*
 * Checks who answers when a control notifies its parent: the control itself by reflection, the
 * parent, or the default procedure. The tests send the messages to the parent directly, as the
 * control would, and compare the logs of both windows to see which handlers ran and in what order.
 * Distinct results (11 from the parent, 22 from the button) and differently coloured brushes show
 * whose answer reached the sender.
 */
#include "WindowFixture.h"

namespace {

constexpr UINT kButtonId = 201;
constexpr UINT kCustomCode = 0x7123;  // a private notification code

// A parent with handlers for its children's notifications and colours.
class CParentWnd : public CLogWnd {
public:
    // A member, because the handler returns only its handle and the brush must still exist when
    // the receiver paints with it.
    CBrush parentBrush{RGB(1, 2, 3)};

protected:
    afx_msg void OnButtonClicked() { Note(L"Parent.Clicked"); }
    afx_msg void OnButtonFocus() { Note(L"Parent.Focus"); }
    afx_msg void OnCustom(NMHDR* header, LRESULT* result) {
        Note(L"Parent.Notify(%u)", static_cast<unsigned>(header->idFrom));
        *result = 11;
    }
    DECLARE_MESSAGE_MAP()
};

// A parent that chooses its children's colours itself: its own handler comes first, and the
// control is asked only through an explicit ReflectLastMsg.
class CColourParent : public CParentWnd {
public:
    bool askChild = false;

protected:
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* wnd, UINT type) {
        LRESULT brush = 0;
        // When the child supplies a brush, the return comes before Note, so this parent logs just
        // the colours it chose itself.
        if (askChild && ReflectLastMsg(wnd->m_hWnd, &brush)) return reinterpret_cast<HBRUSH>(brush);
        Note(L"Parent.CtlColor(%d,%u)", wnd->GetDlgCtrlID(), type);
        return parentBrush;
    }
    DECLARE_MESSAGE_MAP()
};

// CColourParent chains to this map, so it inherits these handlers and adds only its colour
// handler.
BEGIN_MESSAGE_MAP(CParentWnd, CLogWnd)
ON_BN_CLICKED(kButtonId, OnButtonClicked)
ON_CONTROL(BN_SETFOCUS, kButtonId, OnButtonFocus)
ON_NOTIFY(kCustomCode, kButtonId, OnCustom)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CColourParent, CParentWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// A button that handles its own click, notification, colour and drawing. With passOn it
// declines the notification and the colour, so that the parent gets them.
class CSelfButton : public CLogWnd {
public:
    CBrush ownBrush{RGB(4, 5, 6)};
    bool passOn = false;

protected:
    afx_msg void OnClicked() { Note(L"Button.Clicked"); }
    afx_msg BOOL OnCustom(NMHDR*, LRESULT* result) {
        Note(L"Button.Notify");
        *result = 22;
        // FALSE sends the notification on to the parent, whose handler then overwrites the 22
        // already stored in the result.
        return !passOn;
    }
    afx_msg HBRUSH CtlColor(CDC* dc, UINT type) {
        Note(L"Button.CtlColor(%u)", type);
        dc->SetTextColor(RGB(9, 9, 9));
        // A null brush counts as declining. The text colour has been set on the DC by then in
        // either case.
        return passOn ? nullptr : static_cast<HBRUSH>(ownBrush);
    }
    afx_msg void DrawItem(LPDRAWITEMSTRUCT item) { Note(L"Button.DrawItem(%u)", item->CtlID); }
    DECLARE_MESSAGE_MAP()
};

// The reflecting entries match messages that the parent hands back; BN_SETFOCUS has none here and
// so stays with the parent.
BEGIN_MESSAGE_MAP(CSelfButton, CLogWnd)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
ON_NOTIFY_REFLECT_EX(kCustomCode, OnCustom)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

class ReflectionTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateTopLevel(parent));
        ASSERT_TRUE(button.Create(L"BUTTON", L"press", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40),
                                  &parent, kButtonId));
        // Creating the windows may already have logged something; the tests compare against an
        // empty start.
        parent.log.clear();
    }
    LRESULT Command(UINT code) {
        return parent.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, code),
                                  reinterpret_cast<LPARAM>(button.m_hWnd));
    }
    LRESULT Notify() {
        // The fields are the sender's window, its ID and the code. The code selects the map entry,
        // and the window tells which control to reflect to.
        NMHDR header{button.m_hWnd, kButtonId, kCustomCode};
        return parent.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header));
    }

    // Declared before button, so it is destroyed after it.
    CColourParent parent;
    CSelfButton button;
};

TEST_F(ReflectionTest, TheControlHandlesItsOwnNotificationsBeforeItsParent) {
    Command(BN_CLICKED);
    Command(BN_SETFOCUS);  // not reflected: the control has no entry for it
    EXPECT_EQ(22, Notify());
    EXPECT_EQ((std::vector<std::wstring>{L"Button.Clicked", L"Button.Notify"}), button.log);
    EXPECT_EQ((std::vector<std::wstring>{L"Parent.Focus"}), parent.log);
}

TEST_F(ReflectionTest, ADecliningControlLeavesTheNotificationToItsParent) {
    button.passOn = true;
    // The button runs first and stores 22, then declines; the parent's 11 is what the sender sees.
    EXPECT_EQ(11, Notify());
    EXPECT_EQ((std::vector<std::wstring>{L"Button.Notify"}), button.log);
    EXPECT_EQ((std::vector<std::wstring>{L"Parent.Notify(201)"}), parent.log);
}

TEST(Reflection, ColoursComeFromTheControlUnlessItGivesNoBrush) {
    CParentWnd parent;  // no colour handler of its own: the window layer's reflects
    ASSERT_TRUE(CreateTopLevel(parent));
    CSelfButton button;
    ASSERT_TRUE(button.Create(L"BUTTON", L"", WS_VISIBLE, CRect(0, 0, 50, 20), &parent, kButtonId));
    HDC dc = GetDC(button.m_hWnd);
    auto colour = [&] {
        return reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(button.m_hWnd)));
    };
    EXPECT_EQ(static_cast<HBRUSH>(button.ownBrush), colour());
    // The button set this colour through the CDC it was handed, so that object wraps the very DC
    // sent with the message.
    EXPECT_EQ(RGB(9, 9, 9), GetTextColor(dc));
    // Declined: the parent's default procedure chooses.
    button.passOn = true;
    HBRUSH fallback = colour();
    EXPECT_NE(nullptr, fallback);
    EXPECT_NE(static_cast<HBRUSH>(button.ownBrush), fallback);
    // The button was asked both times, even when it declined. The 3 is CTLCOLOR_BTN, the offset of
    // WM_CTLCOLORBTN from WM_CTLCOLORMSGBOX.
    EXPECT_EQ((std::vector<std::wstring>{L"Button.CtlColor(3)", L"Button.CtlColor(3)"}), button.log);
    ReleaseDC(button.m_hWnd, dc);
}

TEST_F(ReflectionTest, AParentsOwnColourHandlerComesFirst) {
    HDC dc = GetDC(button.m_hWnd);
    auto colour = [&] {
        // The message, not the kind of control, decides the type: WM_CTLCOLORSTATIC gives 6
        // (CTLCOLOR_STATIC) even though a button is named as the sender.
        return reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(button.m_hWnd)));
    };
    EXPECT_EQ(static_cast<HBRUSH>(parent.parentBrush), colour());
    EXPECT_TRUE(button.log.empty());
    parent.askChild = true;
    EXPECT_EQ(static_cast<HBRUSH>(button.ownBrush), colour());
    EXPECT_EQ((std::vector<std::wstring>{L"Button.CtlColor(6)"}), button.log);
    // One entry for two requests: it comes from the first, before askChild was set.
    EXPECT_EQ((std::vector<std::wstring>{L"Parent.CtlColor(201,6)"}), parent.log);
    ReleaseDC(button.m_hWnd, dc);
}

TEST_F(ReflectionTest, OwnerDrawingGoesToTheControlThatIsDrawn) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = kButtonId;
    item.hwndItem = button.m_hWnd;
    // TRUE tells the sender that the item was drawn, although the handler itself returns nothing.
    EXPECT_EQ(TRUE, parent.SendMessage(WM_DRAWITEM, kButtonId, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ((std::vector<std::wstring>{L"Button.DrawItem(201)"}), button.log);

    // A control without an object of ours is left to the parent's default procedure.
    HWND plain = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_OWNERDRAW, 0, 0, 10, 10, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(202), nullptr, nullptr);
    item.CtlID = 202;
    item.hwndItem = plain;
    parent.SendMessage(WM_DRAWITEM, 202, reinterpret_cast<LPARAM>(&item));
    // Still the single entry for 201: the second item did not reach the button.
    EXPECT_EQ(1u, button.log.size());
}

}  // namespace
