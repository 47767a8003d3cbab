#include <atomic>
#include <thread>

#include "UiFixture.h"

namespace {

// The system's own name of a key, as a keyboard layout gives it.
CString SystemName(UINT scan) {
    wchar_t name[256] = {};
    GetKeyNameTextW(static_cast<LONG>(scan << 16), name, 256);
    return name;
}

TEST(BaseShortCutMgr, ModifiersPackIntoAMaskAndBack) {
    for (unsigned short mask = 0; mask < 8; ++mask) {
        bool ctrl = false, shift = false, alt = false;
        BaseShortCutMgr::GetKeysFromModifier(mask, ctrl, shift, alt);
        EXPECT_EQ(mask, BaseShortCutMgr::GetModifierFromKeys(ctrl, shift, alt));
    }
    EXPECT_EQ(4, BaseShortCutMgr::GetModifierFromKeys(true, false, false));
    EXPECT_EQ(3, BaseShortCutMgr::GetModifierFromKeys(false, true, true));
}

TEST(BaseShortCutMgr, NamesAShortcutForDisplay) {
    const CString a = SystemName(MapVirtualKeyW('A', MAPVK_VK_TO_VSC));
    ASSERT_FALSE(a.IsEmpty());
    struct Case {
        unsigned short key, mask;
        CString name;
    } const kCases[] = {
        {0, 7, L"[Not Set]"},
        {VK_SHIFT, 0, L"[Not Set]"},
        {VK_SHIFT, 4, L"Ctrl"},
        {VK_CONTROL, 3, L"Shift + Alt"},
        {'A', 7, L"Ctrl + Shift + Alt + " + a},
        {'A', 0, a},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.name, BaseShortCutMgr::GetKeyAndModifierName(c.key, c.mask)) << c.key << L" " << c.mask;

    // Delete and the arrows share their scan codes with keys of the numeric pad.
    for (unsigned short key : {VK_DELETE, VK_LEFT, VK_PRIOR, VK_INSERT}) {
        UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        EXPECT_EQ(SystemName(scan | 0x100), BaseShortCutMgr::GetKeyName(key)) << key;
        EXPECT_NE(SystemName(scan), BaseShortCutMgr::GetKeyName(key)) << key;
    }
}

struct Entries : testing::Test {
    tagShortCut Entry(int id, unsigned short key, unsigned short mask) {
        tagShortCut entry;
        entry.funcId = static_cast<tagFuncUID>(id);
        entry.key = key;
        entry.modifier = mask;
        entry.hSync = events.emplace_back(CreateEventW(nullptr, FALSE, TRUE, nullptr));
        entry.hLock = events.emplace_back(CreateEventW(nullptr, FALSE, TRUE, nullptr));
        return entry;
    }
    void TearDown() override {
        for (HANDLE event : events) CloseHandle(event);
    }
    std::vector<HANDLE> events;
};

TEST_F(Entries, DuplicateKeysFindsTheFirstOtherEntryWithTheSameKeyAndMask) {
    const std::vector<tagShortCut> list = {Entry(1, 'S', 4), Entry(2, 'S', 6), Entry(3, 0, 0),
                                           Entry(4, 'S', 6)};
    struct Case {
        unsigned short key, mask;
        int except;
        int found;
    } const kCases[] = {
        {'S', 4, 0, 0},  {'S', 6, 0, 1},  {'S', 6, 2, 3},  // the excluded function's entry is skipped
        {'S', 4, 1, -1}, {'S', 0, 0, -1}, {'T', 4, 0, -1},
        {0, 0, 0, -1},  // a key that is not set never clashes
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.found,
                  BaseShortCutMgr::DuplicateKeys(list, c.key, c.mask, static_cast<tagFuncUID>(c.except)))
            << c.key << L" " << c.mask << L" " << c.except;
    // Every lock is free again.
    for (const tagShortCut& e : list) {
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(e.hLock, 0));
        SetEvent(e.hLock);
    }
}

class CStore : public BaseShortCutMgr {
public:
    void Assign(const tagShortCut& entry) { m_mapShortCut[entry.funcId] = entry; }
    bool Clash(unsigned short key, unsigned short mask, int except) {
        return DuplicateKeys(m_mapShortCut, key, mask, static_cast<tagFuncUID>(except));
    }
};

// The key is read under the entry's lock: a thread that holds it keeps the reader waiting.
TEST_F(Entries, GetKeyByFuncIdReadsTheKeyUnderTheEntrysLock) {
    CStore store;
    EXPECT_EQ(0xFFFF, store.GetKeyByFuncId(static_cast<tagFuncUID>(5)));
    tagShortCut entry = Entry(5, VK_F5, 0);
    store.Assign(entry);
    EXPECT_TRUE(store.Clash(VK_F5, 0, 0));
    EXPECT_FALSE(store.Clash(VK_F5, 0, 5));

    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(entry.hLock, 0));  // taken, as another thread would
    std::atomic<unsigned short> key = 0;
    std::thread reader([&] { key = store.GetKeyByFuncId(static_cast<tagFuncUID>(5)); });
    Sleep(100);
    EXPECT_EQ(0, key);
    SetEvent(entry.hLock);
    reader.join();
    EXPECT_EQ(VK_F5, key);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(entry.hLock, 0));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(entry.hSync, 0));
}

TEST(BaseShortCutMgr, TheBaseSupportsNoTableOperation) {
    CStore store;
    const auto id = static_cast<tagFuncUID>(1);
    std::tr1::function<bool()> handler = [] { return true; };
    std::vector<tagShortCut> list(2);
    unsigned char snap = 9;
    BaseShortCutMgr& base = store;
    EXPECT_FALSE(base.TranslateMsg('A', true, false, false));
    for (tagShortCutRes result :
         {base.LoadConfig(L"keys.cfg", true, false), base.SetShortCutHandler(id, handler, L"cut"),
          base.SetShortCutKeys(id, 'A', true, false, false, true),
          base.SetShortCutEx(id, handler, 'A', true, false, false, true, L"cut"),
          base.LoadShortCutSnap(snap, list), base.SaveConfig(L"keys.cfg", true),
          base.SetEnableShortCut(id, false), base.CreateShortCutSnap(snap), base.DelShortCut(id),
          base.DelShortCutSnap(snap), base.RecoveryShortCutSnap(snap), base.SetEnableShortCut(true),
          base.ClearShortCutSnap()})
        EXPECT_EQ(SCR_NOT_SUPPORTED, result);
    EXPECT_EQ(0u, base.GetAllShortCut(list));
    EXPECT_EQ(0u, base.GetUsedShortCut(list));
    EXPECT_EQ(0u, base.GetUnusedShortCut(list, nullptr));
    EXPECT_EQ(0u, base.SetShortCutList(list));
    EXPECT_EQ(2u, list.size());
    EXPECT_EQ(9, snap);
    EXPECT_EQ(0xFFFF, store.GetKeyByFuncId(id));
    // The table's lock exists from load on, free.
    ASSERT_NE(nullptr, BaseShortCutMgr::s_hModifyHandler);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(BaseShortCutMgr::s_hModifyHandler, 0));
    SetEvent(BaseShortCutMgr::s_hModifyHandler);
}

}  // namespace
