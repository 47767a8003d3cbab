// CCmdTarget: the base of objects that receive commands, and message maps.
//
// A message map is a class's table of handlers, chained to its base class's table. Each entry
// holds a typed adapter, made by the entry macros of daxmfc/MsgMap.h, that unpacks the message
// and calls the handler with MFC's signature; a handler of the wrong signature does not
// compile. Tables are static data and may be read from any thread; commands are routed on the
// thread that owns the window that received them.
#pragma once

#include <windows.h>

#include "afxmfcapi.h"
#include "daxmfc/Object.h"

// Marks a message handler; no effect on the declaration.
#define afx_msg

class CCmdTarget;
class CCmdUI;

namespace daxmfc {

// One message or command on its way to a handler, and what the handler answers.
struct MsgCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;            // commands: the command's id
    void* pExtra = nullptr;  // commands: CCmdUI* or AFX_NOTIFY*, as the code says
    LRESULT result = 0;      // messages: the window procedure's result
};

// Calls the handler of an entry; FALSE when the handler declined (the _EX forms), so that the
// search goes on.
using MsgHandler = BOOL (*)(CCmdTarget* target, MsgCall& call);

}  // namespace daxmfc

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends the table
    UINT nCode;     // control or notification code, for commands
    UINT nID;       // first command id
    UINT nLastID;   // last command id
    UINT_PTR nSig;  // registered messages: the address of the variable that holds the message
    daxmfc::MsgHandler pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Codes of OnCmdMsg: a command, and the question whether a command is enabled.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
};

// Filled by OnCmdMsg, instead of calling the handler, when the caller only asks who handles.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    daxmfc::MsgHandler pfn;
};

// What a WM_NOTIFY handler receives through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

class DAXMFC_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Looks the command up in this object's message map and its bases' and calls the handler.
    // nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra: the CCmdUI), a control's notification
    // code, or MAKELONG(code, WM_NOTIFY) (pExtra: AFX_NOTIFY). With pHandlerInfo, only says who
    // would handle it. Classes that pass commands on (views, documents, frames) override this.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                            \
protected:                                               \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;    \
                                                         \
public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                          \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        (void)sizeof(ThisClass*);                                                     \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, 0, 0, 0, nullptr }                                                                    \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }
