#include <afxwin.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

// The root of every message map: no handlers and no base.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The high word of nCode names the message (WM_COMMAND when 0, WM_NOTIFY, or a reflected one)
// and the low word the code; CN_UPDATE_COMMAND_UI is a code of WM_COMMAND as it stands.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (nCode != CN_UPDATE_COMMAND_UI) {
        message = HIWORD(code) ? HIWORD(code) : WM_COMMAND;
        code = LOWORD(code);
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
            if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID) continue;
            if (pHandlerInfo) {
                *pHandlerInfo = {this, e->pfn};
                return TRUE;
            }
            daxmfc::MsgCall call{message, 0, 0, nID, pExtra, 0};
            return e->pfn(this, call);
        }
    }
    return FALSE;
}
