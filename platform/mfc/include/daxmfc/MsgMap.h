// The entries of message maps, between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP.
//
//   BEGIN_MESSAGE_MAP(CMyView, CWnd)
//       ON_WM_PAINT()                       // afx_msg void OnPaint();
//       ON_COMMAND(ID_EDIT_COPY, OnCopy)    // afx_msg void OnCopy();
//   END_MESSAGE_MAP()
//
// Each entry names its handler through ThisClass, so a handler may be declared in the class
// or in a base. The entry's adapter unpacks wParam and lParam as MFC does and checks at compile
// time that the handler has MFC's signature for the message.
#pragma once

#include <type_traits>

#include "atltypes.h"
#include "daxmfc/CmdTarget.h"
#include "daxmfc/CmdUI.h"

// Turns each message map entry into a table row that pairs a message with a small adapter function
// generated for one handler. The entry macros fill in message, notification code and id range, and
// name the adapter as a template instance over the handler's member pointer. When a row is called,
// its adapter casts the target to the handler's class, unpacks the MsgCall, calls the handler and
// stores any reply in the call's result. The adapter's own BOOL is separate from that reply: TRUE
// reports the message as handled, FALSE leaves it open to further handling.
class CDC;
class CMenu;
class CScrollBar;
class CWnd;

// Reflected messages are the parent's message plus this base, sent to the child's own map.
#define WM_REFLECT_BASE 0xBC00
// Stands for every WM_CTLCOLORxxx message in a map; the handler receives which one as nCtlColor.
#define WM_CTLCOLOR 0x0019

// What a WM_CTLCOLORxxx message carries, for the handlers of WM_CTLCOLOR.
struct AFX_CTLCOLOR {
    // The control being coloured; it reaches OnCtlColor as a CWnd*, while the reflected form
    // leaves it out because the handler's object is itself the control.
    HWND hWnd;
    HDC hDC;
    // Passed on unchanged as the last argument of both the parent's and the reflected colour
    // handler.
    UINT nCtlType;
};

namespace daxmfc {

// Left without a body, so an entry naming something other than a class member fails to compile.
template <typename T>
struct MemberTraits;
// Splits a member pointer type in two: void (CWnd::*)(UINT) gives Class CWnd and Function
// void(UINT). For a handler inherited from a base, Class is the base, even when the entry wrote
// &ThisClass::fn.
template <typename C, typename F>
struct MemberTraits<F C::*> {
    using Class = C;
    using Function = F;
};

template <auto Pfn>
using ClassOf = typename MemberTraits<decltype(Pfn)>::Class;
// The match is exact, with no conversions: a const or noexcept handler, or one returning int where
// LRESULT is expected, has a different function type and is rejected.
template <auto Pfn, typename F>
constexpr bool kHas = std::is_same_v<typename MemberTraits<decltype(Pfn)>::Function, F>;

// The entry sits in the map of the handler's class or of a class derived from it.
template <auto Pfn>
ClassOf<Pfn>& Self(CCmdTarget* target) {
    // An unchecked downcast: the target must really be an object of the handler's class, which
    // holds as long as a map is only searched for objects of its own class. The class must be
    // complete here and must not derive virtually from CCmdTarget.
    return *static_cast<ClassOf<Pfn>*>(target);
}

// Relies on the enclosing template calling its parameter Pfn, so it works only inside the adapters
// and is undefined after the last of them.
#define DAXMFC_SIGNATURE(F) \
    static_assert(kHas<Pfn, F>, "the handler's signature is not the one its message calls")

// Defined in the window layer, so that this header needs only declarations of the classes.
DAXMFC_API CWnd* WndFromHandle(HWND hWnd);
DAXMFC_API CDC* DcFromHandle(HDC hDC);
DAXMFC_API CMenu* MenuFromHandle(HMENU hMenu);

// Gives a 16-bit half its sign back. With v = 0xFF880000 the high half is 0xFF88, which becomes
// -120; HIWORD alone would give 65416.
inline short Word(UINT_PTR v, bool high) { return static_cast<short>(high ? HIWORD(v) : LOWORD(v)); }

// Leaves the call's result untouched, since these handlers have nothing to reply.
template <auto Pfn>
BOOL Void(CCmdTarget* t, MsgCall&) {
    DAXMFC_SIGNATURE(void());
    (Self<Pfn>(t).*Pfn)();
    return TRUE;
}
template <auto Pfn>
BOOL BoolVoid(CCmdTarget* t, MsgCall&) {
    DAXMFC_SIGNATURE(BOOL());
    // The handler's own answer decides whether the message counts as handled; FALSE lets it go on.
    return (Self<Pfn>(t).*Pfn)();
}
// Hands over the id that actually arrived, so one handler can tell the commands of a range apart.
template <auto Pfn>
BOOL Range(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT));
    (Self<Pfn>(t).*Pfn)(m.nID);
    return TRUE;
}
template <auto Pfn>
BOOL UpdateUI(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(CCmdUI*));
    auto* state = static_cast<CCmdUI*>(m.pExtra);
    // Cleared before the call, so a handler that does not touch the flag ends the routing. One
    // that sets it to TRUE makes the adapter return FALSE, and the search for a handler goes on.
    // Clearing it afterwards would lose that request.
    state->m_bContinueRouting = FALSE;
    (Self<Pfn>(t).*Pfn)(state);
    return !state->m_bContinueRouting;
}
template <auto Pfn>
BOOL Notify(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(NMHDR*, LRESULT*));
    // For notifications pExtra must point to an AFX_NOTIFY; the handler replies through its
    // pResult, and the call's result is not written here.
    auto* notify = static_cast<AFX_NOTIFY*>(m.pExtra);
    (Self<Pfn>(t).*Pfn)(notify->pNMHDR, notify->pResult);
    return TRUE;
}
template <auto Pfn>
BOOL NotifyEx(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(BOOL(NMHDR*, LRESULT*));
    auto* notify = static_cast<AFX_NOTIFY*>(m.pExtra);
    // Unlike Notify, the return value is the handler's, so it can fill in *pResult and still
    // decline the notification.
    return (Self<Pfn>(t).*Pfn)(notify->pNMHDR, notify->pResult);
}
template <auto Pfn>
BOOL Message(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(LRESULT(WPARAM, LPARAM));
    // Both parameters pass through at full width, so pointers carried in them survive on 64-bit
    // Windows.
    m.result = (Self<Pfn>(t).*Pfn)(m.wParam, m.lParam);
    return TRUE;
}
template <auto Pfn>
BOOL Create(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(int(LPCREATESTRUCT));
    // The int widens with its sign, so a handler's -1 remains -1 as an LRESULT and makes window
    // creation fail.
    m.result = (Self<Pfn>(t).*Pfn)(reinterpret_cast<LPCREATESTRUCT>(m.lParam));
    return TRUE;
}
// The client size is packed in lParam: 0x02580320 gives a width of 800 (0x0320) and a height of
// 600 (0x0258).
template <auto Pfn>
BOOL Size(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT, int, int));
    (Self<Pfn>(t).*Pfn)(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return TRUE;
}
template <auto Pfn>
BOOL EraseBkgnd(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(BOOL(CDC*));
    // A handler that returns FALSE has still handled the message: the FALSE goes back to Windows
    // as "not erased", while the adapter reports TRUE.
    m.result = (Self<Pfn>(t).*Pfn)(DcFromHandle(reinterpret_cast<HDC>(m.wParam)));
    return TRUE;
}
template <auto Pfn>
BOOL Mouse(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT, CPoint));
    (Self<Pfn>(t).*Pfn)(static_cast<UINT>(m.wParam), CPoint(m.lParam));
    return TRUE;
}
template <auto Pfn>
BOOL MouseWheel(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(BOOL(UINT, short, CPoint));
    // wParam holds two values here: the key flags in the low half and the wheel distance in the
    // high half. The distance needs Word because it is negative when the wheel turns towards the
    // user.
    m.result = (Self<Pfn>(t).*Pfn)(LOWORD(m.wParam), Word(m.wParam, true), CPoint(m.lParam));
    return TRUE;
}
// Splits lParam into the repeat count and the flags: 0xC01E0001 gives a count of 1 and flags
// 0xC01E.
template <auto Pfn>
BOOL Key(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT, UINT, UINT));
    (Self<Pfn>(t).*Pfn)(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
    return TRUE;
}
template <auto Pfn>
BOOL SetCursor(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(BOOL(CWnd*, UINT, UINT));
    // The hit-test code is widened without its sign, so HTERROR (-2) reaches the handler as
    // 0xFFFE; compare it as a 16-bit value.
    m.result = (Self<Pfn>(t).*Pfn)(WndFromHandle(reinterpret_cast<HWND>(m.wParam)), LOWORD(m.lParam),
                                   HIWORD(m.lParam));
    return TRUE;
}
// The timer id keeps its pointer width; narrowing it to UINT would break ids made from addresses.
template <auto Pfn>
BOOL Timer(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT_PTR));
    (Self<Pfn>(t).*Pfn)(m.wParam);
    return TRUE;
}
template <auto Pfn>
BOOL Scroll(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT, UINT, CScrollBar*));
    // A reinterpret_cast because CScrollBar is only declared here, so the compiler knows no
    // relation to CWnd. It depends on the CWnd part lying at the very start of CScrollBar. lParam
    // is zero when the scrolling comes from the window's own bar and not from a control.
    auto* bar = reinterpret_cast<CScrollBar*>(WndFromHandle(reinterpret_cast<HWND>(m.lParam)));
    (Self<Pfn>(t).*Pfn)(LOWORD(m.wParam), HIWORD(m.wParam), bar);
    return TRUE;
}
// Drops the scroll bar argument of Scroll, as the handler's object is the bar.
template <auto Pfn>
BOOL ScrollReflect(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(UINT, UINT));
    (Self<Pfn>(t).*Pfn)(LOWORD(m.wParam), HIWORD(m.wParam));
    return TRUE;
}
template <auto Pfn>
BOOL CtlColor(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(HBRUSH(CDC*, CWnd*, UINT));
    // The data comes from pExtra and not from wParam and lParam, so whoever sends WM_CTLCOLOR
    // through a map must supply an AFX_CTLCOLOR there.
    auto* ctl = static_cast<AFX_CTLCOLOR*>(m.pExtra);
    m.result = reinterpret_cast<LRESULT>(
        (Self<Pfn>(t).*Pfn)(DcFromHandle(ctl->hDC), WndFromHandle(ctl->hWnd), ctl->nCtlType));
    return TRUE;
}
// A null brush from the control leaves the colours to its parent.
template <auto Pfn>
BOOL CtlColorReflect(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(HBRUSH(CDC*, UINT));
    auto* ctl = static_cast<AFX_CTLCOLOR*>(m.pExtra);
    HBRUSH brush = (Self<Pfn>(t).*Pfn)(DcFromHandle(ctl->hDC), ctl->nCtlType);
    m.result = reinterpret_cast<LRESULT>(brush);
    // With a null brush the result is 0 and the adapter returns FALSE; with any other brush the
    // handling ends here.
    return brush != nullptr;
}
template <auto Pfn>
BOOL DrawItem(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(int, LPDRAWITEMSTRUCT));
    (Self<Pfn>(t).*Pfn)(static_cast<int>(m.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(m.lParam));
    // The handler returns nothing, so the adapter supplies the TRUE that Windows expects for a
    // processed WM_DRAWITEM.
    m.result = TRUE;
    return TRUE;
}
template <auto Pfn>
BOOL DrawItemReflect(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(LPDRAWITEMSTRUCT));
    (Self<Pfn>(t).*Pfn)(reinterpret_cast<LPDRAWITEMSTRUCT>(m.lParam));
    m.result = TRUE;
    return TRUE;
}
template <auto Pfn>
BOOL MeasureItem(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(int, LPMEASUREITEMSTRUCT));
    (Self<Pfn>(t).*Pfn)(static_cast<int>(m.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(m.lParam));
    m.result = TRUE;
    return TRUE;
}
template <auto Pfn>
BOOL MeasureItemReflect(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(LPMEASUREITEMSTRUCT));
    (Self<Pfn>(t).*Pfn)(reinterpret_cast<LPMEASUREITEMSTRUCT>(m.lParam));
    m.result = TRUE;
    return TRUE;
}
// The point is in screen coordinates for WM_CONTEXTMENU, unlike the client coordinates that the
// button messages give through Mouse.
template <auto Pfn>
BOOL WndPoint(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(CWnd*, CPoint));
    (Self<Pfn>(t).*Pfn)(WndFromHandle(reinterpret_cast<HWND>(m.wParam)), CPoint(m.lParam));
    return TRUE;
}
// Serves both focus messages: wParam is the window losing the focus for WM_SETFOCUS and the one
// gaining it for WM_KILLFOCUS.
template <auto Pfn>
BOOL Focus(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(CWnd*));
    (Self<Pfn>(t).*Pfn)(WndFromHandle(reinterpret_cast<HWND>(m.wParam)));
    return TRUE;
}
// Kept apart from Focus, although the signature is the same, because the other window's handle
// travels in lParam here.
template <auto Pfn>
BOOL CaptureChanged(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(CWnd*));
    (Self<Pfn>(t).*Pfn)(WndFromHandle(reinterpret_cast<HWND>(m.lParam)));
    return TRUE;
}
// The low half of lParam is the popup's position in its parent menu; the high half is nonzero for
// the window menu.
template <auto Pfn>
BOOL InitMenuPopup(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(CMenu*, UINT, BOOL));
    (Self<Pfn>(t).*Pfn)(MenuFromHandle(reinterpret_cast<HMENU>(m.wParam)), LOWORD(m.lParam),
                        HIWORD(m.lParam));
    return TRUE;
}

template <auto Pfn>
BOOL MouseActivate(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(int(CWnd*, UINT, UINT));
    m.result = (Self<Pfn>(t).*Pfn)(WndFromHandle(reinterpret_cast<HWND>(m.wParam)), LOWORD(m.lParam),
                                   HIWORD(m.lParam));
    return TRUE;
}
// A child receives the window that loses activation in wParam and the one that gains it in
// lParam; it is being activated when that is itself.
template <auto Pfn>
BOOL MDIActivate(CCmdTarget* t, MsgCall& m) {
    DAXMFC_SIGNATURE(void(BOOL, CWnd*, CWnd*));
    // Kept as a reference because m_hWnd is read as well as the handler called, so the handler's
    // class must have that member.
    auto& self = Self<Pfn>(t);
    auto activated = reinterpret_cast<HWND>(m.lParam);
    (self.*Pfn)(activated == self.m_hWnd, WndFromHandle(activated),
                WndFromHandle(reinterpret_cast<HWND>(m.wParam)));
    return TRUE;
}

#undef DAXMFC_SIGNATURE

}  // namespace daxmfc

// Builds a row that is selected by message alone, with code, ids and the extra value all 0. The
// trailing comma lets entries follow each other in the map with no separator.
#define DAXMFC_ON(msg, adapter, fn) {msg, 0, 0, 0, 0, &daxmfc::adapter<&ThisClass::fn>},

#define ON_WM_CREATE() DAXMFC_ON(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() DAXMFC_ON(WM_DESTROY, Void, OnDestroy)
#define ON_WM_NCDESTROY() DAXMFC_ON(WM_NCDESTROY, Void, OnNcDestroy)
#define ON_WM_CLOSE() DAXMFC_ON(WM_CLOSE, Void, OnClose)
#define ON_WM_PAINT() DAXMFC_ON(WM_PAINT, Void, OnPaint)
#define ON_WM_SIZE() DAXMFC_ON(WM_SIZE, Size, OnSize)
#define ON_WM_ERASEBKGND() DAXMFC_ON(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_MOUSEMOVE() DAXMFC_ON(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() DAXMFC_ON(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() DAXMFC_ON(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() DAXMFC_ON(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() DAXMFC_ON(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() DAXMFC_ON(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_MBUTTONDOWN() DAXMFC_ON(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() DAXMFC_ON(WM_MBUTTONUP, Mouse, OnMButtonUp)
#define ON_WM_RBUTTONDBLCLK() DAXMFC_ON(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDBLCLK() DAXMFC_ON(WM_MBUTTONDBLCLK, Mouse, OnMButtonDblClk)
#define ON_WM_MOUSEWHEEL() DAXMFC_ON(WM_MOUSEWHEEL, MouseWheel, OnMouseWheel)
#define ON_WM_KEYDOWN() DAXMFC_ON(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() DAXMFC_ON(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_CHAR() DAXMFC_ON(WM_CHAR, Key, OnChar)
#define ON_WM_SETCURSOR() DAXMFC_ON(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_TIMER() DAXMFC_ON(WM_TIMER, Timer, OnTimer)
#define ON_WM_HSCROLL() DAXMFC_ON(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() DAXMFC_ON(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_CTLCOLOR() DAXMFC_ON(WM_CTLCOLOR, CtlColor, OnCtlColor)
#define ON_WM_DRAWITEM() DAXMFC_ON(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() DAXMFC_ON(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_CONTEXTMENU() DAXMFC_ON(WM_CONTEXTMENU, WndPoint, OnContextMenu)
#define ON_WM_SETFOCUS() DAXMFC_ON(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_KILLFOCUS() DAXMFC_ON(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_CAPTURECHANGED() DAXMFC_ON(WM_CAPTURECHANGED, CaptureChanged, OnCaptureChanged)
#define ON_WM_MOUSEACTIVATE() DAXMFC_ON(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_MDIACTIVATE() DAXMFC_ON(WM_MDIACTIVATE, MDIActivate, OnMDIActivate)
#define ON_WM_INITMENUPOPUP() DAXMFC_ON(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)

// Reflected to the control that sent them, in the control's own map.
#define ON_WM_CTLCOLOR_REFLECT() DAXMFC_ON(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
// The row's number is 0xBC00 + 0x002B = 0xBC2B, so it cannot be confused with a WM_DRAWITEM that
// the control gets as a parent. The handler is DrawItem, without the On prefix.
#define ON_WM_DRAWITEM_REFLECT() DAXMFC_ON(WM_REFLECT_BASE + WM_DRAWITEM, DrawItemReflect, DrawItem)
#define ON_WM_MEASUREITEM_REFLECT() \
    DAXMFC_ON(WM_REFLECT_BASE + WM_MEASUREITEM, MeasureItemReflect, MeasureItem)
#define ON_WM_HSCROLL_REFLECT() DAXMFC_ON(WM_REFLECT_BASE + WM_HSCROLL, ScrollReflect, HScroll)
#define ON_WM_VSCROLL_REFLECT() DAXMFC_ON(WM_REFLECT_BASE + WM_VSCROLL, ScrollReflect, VScroll)

// Gives the handler the raw wParam and lParam; its LRESULT becomes the reply.
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, 0, &daxmfc::Message<&ThisClass::memberFxn>},
// The variable holds a message number from RegisterWindowMessage, read when a message arrives.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {0xC000, 0, 0, 0, reinterpret_cast<UINT_PTR>(&nMessageVariable), &daxmfc::Message<&ThisClass::memberFxn>},

// The id fills both ends of the range, so the row covers a single command.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND,                  \
     CN_COMMAND,                  \
     static_cast<UINT>(id),       \
     static_cast<UINT>(id),       \
     0,                           \
     &daxmfc::Void<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND,                                \
     CN_COMMAND,                                \
     static_cast<UINT>(id),                     \
     static_cast<UINT>(idLast),                 \
     0,                                         \
     &daxmfc::Range<&ThisClass::memberFxn>},
// The casts matter inside the braces, where a negative constant may not convert to an unsigned
// type by itself.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                             \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     0,          &daxmfc::UpdateUI<&ThisClass::memberFxn>},
// The handler gets no arguments, so one handler shared by several controls cannot tell from its
// parameters which of them sent the notification.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                      \
    {WM_COMMAND, static_cast<WORD>(wNotifyCode),      static_cast<UINT>(id), static_cast<UINT>(id), \
     0,          &daxmfc::Void<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// Common control codes are negative, and only their low 16 bits are stored: NM_CLICK (-2) becomes
// 0xFFFE. It therefore equals an incoming code only once that is cut to 16 bits too.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)          \
    {WM_NOTIFY,                                        \
     static_cast<WORD>(static_cast<int>(wNotifyCode)), \
     static_cast<UINT>(id),                            \
     static_cast<UINT>(id),                            \
     0,                                                \
     &daxmfc::Notify<&ThisClass::memberFxn>},
// The ids stay 0, since the row is in the map of the control that sent the notification. Notify
// returns TRUE every time, so this form cannot decline.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                      \
    {WM_REFLECT_BASE + WM_NOTIFY,           static_cast<WORD>(static_cast<int>(wNotifyCode)), 0, 0, 0, \
     &daxmfc::Notify<&ThisClass::memberFxn>},
// The handler returns FALSE to let the parent handle the notification too.
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)   \
    {WM_REFLECT_BASE + WM_NOTIFY,                      \
     static_cast<WORD>(static_cast<int>(wNotifyCode)), \
     0,                                                \
     0,                                                \
     0,                                                \
     &daxmfc::NotifyEx<&ThisClass::memberFxn>},
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                 \
    {WM_REFLECT_BASE + WM_COMMAND,        static_cast<WORD>(wNotifyCode), 0, 0, 0, \
     &daxmfc::Void<&ThisClass::memberFxn>},
// The handler's BOOL becomes the adapter's return value: TRUE ends the handling in the control,
// FALSE leaves the notification to the parent as well.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND,                    \
     static_cast<WORD>(wNotifyCode),                  \
     0,                                               \
     0,                                               \
     0,                                               \
     &daxmfc::BoolVoid<&ThisClass::memberFxn>},
