/*
 * Checks run-time class information: lookup by name, creation, the chain of base classes, and the
 * same services for a DLL that comes and goes. The serial macros register a class in its module's
 * list, which FromName searches. Loading the plug-in adds its module to the search and unloading
 * takes it out, so the DLL test repeats its lookups before, during and after.
 */
#include <afxdllx.h>
#include <gtest/gtest.h>

namespace {

class CBaseRecord : public CObject {
    DECLARE_SERIAL(CBaseRecord)
};
class CDerivedRecord : public CBaseRecord {
    DECLARE_SERIAL(CDerivedRecord)
};
class CPlainRecord : public CObject {
    DECLARE_DYNAMIC(CPlainRecord)
};

}  // namespace

IMPLEMENT_SERIAL(CBaseRecord, CObject, 1)
IMPLEMENT_SERIAL(CDerivedRecord, CBaseRecord, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CPlainRecord, CObject)

TEST(CRuntimeClass, SerialClassesAreFoundAndCreatedByName) {
    EXPECT_EQ(RUNTIME_CLASS(CDerivedRecord), CRuntimeClass::FromName("CDerivedRecord"));
    EXPECT_EQ(RUNTIME_CLASS(CDerivedRecord), CRuntimeClass::FromName(L"CDerivedRecord"));
    // A name must match in full, so a mere prefix finds nothing. In the next check the cast picks
    // the narrow overload, since a bare nullptr would fit both.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CDerived"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)));
    // Only serial classes join the list.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPlainRecord"));

    CObject* made = CRuntimeClass::CreateObject(L"CDerivedRecord");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(RUNTIME_CLASS(CDerivedRecord), made->GetRuntimeClass());
    delete made;
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("NoSuchClass"));
    // DECLARE_DYNAMIC gives a class its type information but no function to construct it, so
    // creation returns null.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CPlainRecord)->CreateObject());
}

TEST(CRuntimeClass, KindFollowsTheBaseChain) {
    CDerivedRecord derived;
    CBaseRecord base;
    CPlainRecord plain;
    // IsKindOf looks upwards only: a derived object is also of its base's kind, but a base object
    // is not of the derived kind.
    struct Case {
        const CObject* object;
        CRuntimeClass* cls;
        BOOL kind;
    } const kCases[] = {
        {&derived, RUNTIME_CLASS(CDerivedRecord), TRUE}, {&derived, RUNTIME_CLASS(CBaseRecord), TRUE},
        {&derived, RUNTIME_CLASS(CObject), TRUE},        {&base, RUNTIME_CLASS(CDerivedRecord), FALSE},
        {&plain, RUNTIME_CLASS(CBaseRecord), FALSE},     {&plain, RUNTIME_CLASS(CObject), TRUE},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cls->m_lpszClassName);
        EXPECT_EQ(c.kind, c.object->IsKindOf(c.cls));
    }
    EXPECT_TRUE(derived.IsSerializable());
    EXPECT_FALSE(plain.IsSerializable());
    EXPECT_EQ(static_cast<UINT>(VERSIONABLE_SCHEMA | 2), RUNTIME_CLASS(CDerivedRecord)->m_wSchema);
}

TEST(ExtensionModule, ClassesAndResourcesOfALoadedDllAreFoundUntilItUnloads) {
    // String resources are stored in blocks of sixteen, numbered from 1: ID 101 gives 101 / 16 + 1
    // = 7, the block for IDs 96 to 111.
    const LPCWSTR stringBlock = MAKEINTRESOURCEW(101 / 16 + 1);
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPluginRecord"));
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxFindResourceHandle(stringBlock, RT_STRING));

    HMODULE plugin = LoadLibraryW(L"mfc_plugin.dll");
    ASSERT_NE(nullptr, plugin) << GetLastError();
    CRuntimeClass* cls = CRuntimeClass::FromName(L"CPluginRecord");
    ASSERT_NE(nullptr, cls);
    CObject* made = cls->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    // Must go before FreeLibrary, because the object's destructor is code inside the DLL.
    delete made;
    EXPECT_EQ(plugin, AfxFindResourceHandle(stringBlock, RT_STRING));
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxFindResourceHandle(MAKEINTRESOURCEW(99), RT_STRING));

    ASSERT_TRUE(FreeLibrary(plugin));
    // Shows that no other reference keeps the DLL mapped. From here cls points into unloaded
    // memory and must not be used.
    ASSERT_EQ(nullptr, GetModuleHandleW(L"mfc_plugin.dll"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPluginRecord"));
    EXPECT_EQ(GetModuleHandleW(nullptr), AfxFindResourceHandle(stringBlock, RT_STRING));
    // Loading again registers again.
    plugin = LoadLibraryW(L"mfc_plugin.dll");
    ASSERT_NE(nullptr, plugin);
    EXPECT_NE(nullptr, CRuntimeClass::FromName("CPluginRecord"));
    FreeLibrary(plugin);
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPluginRecord"));
}

TEST(ExtensionModule, InitialisingWithoutAModuleFails) {
    AFX_EXTENSION_MODULE state = {};
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);
    // The refused call left state fit for use, so the same structure is accepted with a real
    // module.
    EXPECT_TRUE(AfxInitExtensionModule(state, GetModuleHandleW(nullptr)));
    EXPECT_TRUE(state.bInitialized);
    EXPECT_EQ(GetModuleHandleW(nullptr), state.hResource);
}
