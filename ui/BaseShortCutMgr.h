// BaseShortCutMgr: the base of the host's keyboard-shortcut store.
//
// The host derives its store and implements the table operations (configuration, assignment,
// snapshots, enabling); every one of them answers "not supported" here. The base supplies what
// all stores share: names of keys and modifiers for display, the modifier mask (Ctrl 4,
// Shift 2, Alt 1), the search for a clashing assignment, and the key assigned to a function.
//
// Threads: entries may be read and changed on several threads. Each entry carries its own lock
// (an auto-reset event, signalled when free), which the base takes around every read of an
// entry's key and modifier; the caller must not hold an entry's lock when calling in.
// s_hModifyHandler locks the whole table for the derived store; the base never takes it.
#pragma once

#include <afx.h>

#include <list>
#include <map>
#include <string>
#include <tr1/functional>
#include <unordered_map>
#include <vector>

// The functions that can have a shortcut; the host gives the values.
enum tagFuncUID : int {};

// Results of the store's operations; the host gives the others.
enum tagShortCutRes : int {
    SCR_NOT_SUPPORTED = 16,
};

// One shortcut entry. The host makes the two events and closes them.
struct tagShortCut {
    tagFuncUID funcId{};
    unsigned short key = 0;       // virtual-key code; 0 = not set
    unsigned short modifier = 0;  // Ctrl 4 | Shift 2 | Alt 1
    HANDLE hSync = nullptr;       // taken after the lock while the key is read
    HANDLE hLock = nullptr;       // the entry's lock
};

// One handler of a function.
struct tagSCFuncStruct {
    std::tr1::function<bool()> handler;
    std::wstring name;
    int param1 = 0;
    int param2 = 0;
};

class AFX_EXT_CLASS BaseShortCutMgr {
public:
    BaseShortCutMgr();
    BaseShortCutMgr(const BaseShortCutMgr&) = default;
    BaseShortCutMgr& operator=(const BaseShortCutMgr&) = default;

    static unsigned short GetModifierFromKeys(bool ctrl, bool shift, bool alt);
    static void GetKeysFromModifier(unsigned short mask, bool& ctrl, bool& shift, bool& alt);
    // The system's name of a key; empty for Shift, Ctrl and Alt themselves, "Error" when the
    // system has none.
    static CString GetKeyName(const unsigned short& key);
    // "Ctrl + Shift + Alt + A", or "[Not Set]" without a key.
    static CString GetKeyAndModifierName(const unsigned short& key, const unsigned short& mask);
    // The index of the first other entry with the same key and modifier; -1 when none. The
    // entry of `except` is skipped unless except is 0; a key of 0 never clashes.
    static int DuplicateKeys(const std::vector<tagShortCut>& list, const unsigned short& key,
                             const unsigned short& mask, tagFuncUID except);

    // The key assigned to the function, 0xFFFF when it has no entry.
    unsigned short GetKeyByFuncId(const tagFuncUID& id);

    virtual ~BaseShortCutMgr();
    virtual bool TranslateMsg(unsigned short key, bool ctrl, bool shift, bool alt);
    virtual tagShortCutRes LoadConfig(const wchar_t* path, bool, bool);
    virtual tagShortCutRes SetShortCutKeys(tagFuncUID id, unsigned short key, bool, bool, bool, bool);
    virtual tagShortCutRes SetShortCutEx(tagFuncUID id, const std::tr1::function<bool()>& handler,
                                         unsigned short key, bool, bool, bool, bool, const wchar_t* name);
    virtual unsigned int GetAllShortCut(std::vector<tagShortCut>& list) const;
    virtual unsigned int GetUnusedShortCut(std::vector<tagShortCut>& list,
                                           const std::vector<tagShortCut>* from) const;
    virtual unsigned int GetUsedShortCut(std::vector<tagShortCut>& list) const;
    virtual unsigned int SetShortCutList(const std::vector<tagShortCut>& list);
    virtual tagShortCutRes LoadShortCutSnap(const unsigned char& id, std::vector<tagShortCut>& list);
    virtual tagShortCutRes CreateShortCutSnap(unsigned char& id);
    virtual tagShortCutRes DelShortCut(tagFuncUID id);
    virtual tagShortCutRes DelShortCutSnap(const unsigned char& id);
    virtual tagShortCutRes RecoveryShortCutSnap(const unsigned char& id);
    virtual tagShortCutRes SetEnableShortCut(bool enable);
    virtual tagShortCutRes ClearShortCutSnap();
    virtual tagShortCutRes SaveConfig(const wchar_t* path, bool) const;
    virtual tagShortCutRes SetEnableShortCut(tagFuncUID id, bool enable);
    virtual tagShortCutRes SetShortCutHandler(tagFuncUID id, const std::tr1::function<bool()>& handler,
                                              const wchar_t* name);

    static HANDLE s_hModifyHandler;
    static std::map<tagFuncUID, tagSCFuncStruct> s_mapShortCutFun;

protected:
    static bool DuplicateKeys(const std::map<tagFuncUID, tagShortCut>& map, const unsigned short& key,
                              const unsigned short& mask, tagFuncUID except);

    int m_nParam1 = 0;
    int m_nParam2 = 0;
    int m_nParam3 = 0;
    std::map<tagFuncUID, tagShortCut> m_mapShortCut;              // the current assignments
    std::map<unsigned char, std::list<tagShortCut>> m_mapSnap;    // saved sets, by snapshot id
    std::unordered_map<unsigned int, tagFuncUID> m_hashShortCut;  // the derived store's index
};
