// The library's start-up: its entry for hosts that are regular MFC libraries, and attaching to
// and detaching from the chain of extension modules when a copy of it is loaded and unloaded.
#include <afxdllx.h>
#include <gtest/gtest.h>

#include "common/Startup.h"
#include "support/TestFiles.h"

namespace {

#ifdef _WIN64
constexpr char kInitName[] = "_InitDaxBaseDLL";
#else
constexpr char kInitName[] = "_InitDaxBaseDLL@0";
#endif

using InitFunction = void(__stdcall*)();

InitFunction InitOf(HMODULE library) {
    return reinterpret_cast<InitFunction>(reinterpret_cast<void*>(GetProcAddress(library, kInitName)));
}

TEST(Startup, HostsFindTheInitFunctionByItsExactName) {
    HMODULE library = LoadLibraryW(L"DaxBase.dll");
    ASSERT_NE(library, nullptr) << GetLastError();
    InitFunction init = InitOf(library);
    ASSERT_NE(init, nullptr);
    init();  // one more link for the same module, which stays loaded
}

// A host built with the library's header links to the same entry through the import library.
TEST(Startup, HostsCallTheInitFunctionThroughTheHeader) {
    _InitDaxBaseDLL();
    EXPECT_EQ(InitOf(GetModuleHandleW(L"DaxBase.dll")), &_InitDaxBaseDLL);
}

// A copy under another name is a second module: it attaches when loaded and detaches when
// unloaded, with the link that a host added through the init function, and the process goes on
// searching the chain afterwards.
TEST(Startup, AnUnloadedCopyLeavesNoLinkBehind) {
    const CString copy = SuiteFolder() + L"DaxBaseCopy.dll";
    ASSERT_TRUE(CopyFileW(SuiteFolder() + L"DaxBase.dll", copy, FALSE));
    for (int round = 0; round < 3; ++round) {
        HMODULE library = LoadLibraryW(copy);
        ASSERT_NE(library, nullptr) << GetLastError();
        InitOf(library)();
        ASSERT_TRUE(FreeLibrary(library));
        EXPECT_EQ(GetModuleHandleW(L"DaxBaseCopy.dll"), nullptr);
        AfxFindResourceHandle(MAKEINTRESOURCEW(1), RT_RCDATA);  // walks the chain
    }
    DeleteFileW(copy);
}

}  // namespace
