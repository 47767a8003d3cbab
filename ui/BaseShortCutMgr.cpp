#include "ui/BaseShortCutMgr.h"

namespace {

constexpr unsigned short kCtrl = 4, kShift = 2, kAlt = 1;

// Keys that share their scan code with a key of the numeric pad: only the extended bit tells
// the system which of the two is meant.
bool IsExtendedKey(unsigned short key) {
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE ||
           key == VK_NUMLOCK;
}

// Whether the entry holds this key and modifier, read under the entry's lock.
bool Clashes(const tagShortCut& entry, unsigned short key, unsigned short mask, tagFuncUID except) {
    if (except != 0 && entry.funcId == except) return false;
    ::WaitForSingleObject(entry.hLock, INFINITE);
    bool clash = key != 0 && key == entry.key && mask == entry.modifier;
    ::SetEvent(entry.hLock);
    return clash;
}

}  // namespace

HANDLE BaseShortCutMgr::s_hModifyHandler = ::CreateEventW(nullptr, FALSE, TRUE, nullptr);
std::map<tagFuncUID, tagSCFuncStruct> BaseShortCutMgr::s_mapShortCutFun;

BaseShortCutMgr::BaseShortCutMgr() = default;
BaseShortCutMgr::~BaseShortCutMgr() = default;

unsigned short BaseShortCutMgr::GetModifierFromKeys(bool ctrl, bool shift, bool alt) {
    return static_cast<unsigned short>((ctrl ? kCtrl : 0) | (shift ? kShift : 0) | (alt ? kAlt : 0));
}

void BaseShortCutMgr::GetKeysFromModifier(unsigned short mask, bool& ctrl, bool& shift, bool& alt) {
    ctrl = (mask & kCtrl) != 0;
    shift = (mask & kShift) != 0;
    alt = (mask & kAlt) != 0;
}

CString BaseShortCutMgr::GetKeyName(const unsigned short& key) {
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return CString();
    UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    if (IsExtendedKey(key)) scan |= 0x100;
    wchar_t name[256] = {};
    if (::GetKeyNameTextW(static_cast<LONG>(scan << 16), name, 256) <= 0) return L"Error";
    return name;
}

CString BaseShortCutMgr::GetKeyAndModifierName(const unsigned short& key, const unsigned short& mask) {
    const CString notSet = L"[Not Set]";
    if (key == 0) return notSet;
    CString text;
    auto add = [&text](const CString& part) {
        if (part.IsEmpty()) return;
        if (!text.IsEmpty()) text += L" + ";
        text += part;
    };
    if (mask & kCtrl) add(L"Ctrl");
    if (mask & kShift) add(L"Shift");
    if (mask & kAlt) add(L"Alt");
    add(GetKeyName(key));
    return text.IsEmpty() ? notSet : text;
}

int BaseShortCutMgr::DuplicateKeys(const std::vector<tagShortCut>& list, const unsigned short& key,
                                   const unsigned short& mask, tagFuncUID except) {
    for (size_t i = 0; i < list.size(); ++i)
        if (Clashes(list[i], key, mask, except)) return static_cast<int>(i);
    return -1;
}

bool BaseShortCutMgr::DuplicateKeys(const std::map<tagFuncUID, tagShortCut>& map, const unsigned short& key,
                                    const unsigned short& mask, tagFuncUID except) {
    for (const auto& [id, entry] : map)
        if (Clashes(entry, key, mask, except)) return true;
    return false;
}

unsigned short BaseShortCutMgr::GetKeyByFuncId(const tagFuncUID& id) {
    auto found = m_mapShortCut.find(id);
    if (found == m_mapShortCut.end()) return 0xFFFF;
    const tagShortCut& entry = found->second;
    ::WaitForSingleObject(entry.hLock, INFINITE);
    ::WaitForSingleObject(entry.hSync, INFINITE);
    unsigned short key = entry.key;
    ::SetEvent(entry.hSync);
    ::SetEvent(entry.hLock);
    return key;
}

// What the derived store implements: the base supports none of it.
bool BaseShortCutMgr::TranslateMsg(unsigned short, bool, bool, bool) { return false; }
tagShortCutRes BaseShortCutMgr::LoadConfig(const wchar_t*, bool, bool) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::SetShortCutKeys(tagFuncUID, unsigned short, bool, bool, bool, bool) {
    return SCR_NOT_SUPPORTED;
}
tagShortCutRes BaseShortCutMgr::SetShortCutEx(tagFuncUID, const std::tr1::function<bool()>&, unsigned short,
                                              bool, bool, bool, bool, const wchar_t*) {
    return SCR_NOT_SUPPORTED;
}
unsigned int BaseShortCutMgr::GetAllShortCut(std::vector<tagShortCut>&) const { return 0; }
unsigned int BaseShortCutMgr::GetUnusedShortCut(std::vector<tagShortCut>&,
                                                const std::vector<tagShortCut>*) const {
    return 0;
}
unsigned int BaseShortCutMgr::GetUsedShortCut(std::vector<tagShortCut>&) const { return 0; }
unsigned int BaseShortCutMgr::SetShortCutList(const std::vector<tagShortCut>&) { return 0; }
tagShortCutRes BaseShortCutMgr::LoadShortCutSnap(const unsigned char&, std::vector<tagShortCut>&) {
    return SCR_NOT_SUPPORTED;
}
tagShortCutRes BaseShortCutMgr::CreateShortCutSnap(unsigned char&) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::DelShortCut(tagFuncUID) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::DelShortCutSnap(const unsigned char&) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::RecoveryShortCutSnap(const unsigned char&) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::SetEnableShortCut(bool) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::ClearShortCutSnap() { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::SaveConfig(const wchar_t*, bool) const { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::SetEnableShortCut(tagFuncUID, bool) { return SCR_NOT_SUPPORTED; }
tagShortCutRes BaseShortCutMgr::SetShortCutHandler(tagFuncUID, const std::tr1::function<bool()>&,
                                                   const wchar_t*) {
    return SCR_NOT_SUPPORTED;
}
