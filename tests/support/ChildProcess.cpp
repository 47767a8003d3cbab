/*
 * Copies the running test program and its DLLs to other folders, lets a child process find those
 * DLLs through PATH, and runs the copy with a time limit. A caller copies first, keeps a
 * PathInFront alive while the child runs if the DLLs have a folder of their own, and then starts
 * the returned path. The copy joins folder and file names as they stand, so its folders must end
 * with a backslash.
 */
#include "support/ChildProcess.h"

#include <shlobj.h>

#include "platform/win/UniqueHandle.h"
#include "support/TestFiles.h"

namespace {

struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { FindClose(h); }
};

}  // namespace

std::wstring CopyExecutableTo(const std::wstring& folder, const std::wstring& dllFolder) {
    const std::wstring dlls = dllFolder.empty() ? folder : dllFolder;
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    SHCreateDirectoryExW(nullptr, dlls.c_str(), nullptr);
    const std::wstring from = SuiteFolder().GetString();
    wchar_t self[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring exeName = std::wstring(self).substr(from.size());
    if (!CopyFileW(self, (folder + exeName).c_str(), FALSE)) return {};

    WIN32_FIND_DATAW found = {};
    UniqueHandle<FindTraits> search(FindFirstFileW((from + L"*.dll").c_str(), &found));
    // Finding no DLL is not a failure: the executable is then all there is to copy.
    if (!search) return folder + exeName;
    do {
        if (!CopyFileW((from + found.cFileName).c_str(), (dlls + found.cFileName).c_str(), FALSE)) return {};
    } while (FindNextFileW(search.get(), &found));
    return folder + exeName;
}

PathInFront::PathInFront(const std::wstring& folder) {
    const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    // `size` counts the ending zero, while the second call returns the length without it, so the
    // outer resize cuts it off.
    m_old.resize(size);
    m_old.resize(GetEnvironmentVariableW(L"PATH", m_old.data(), size));
    SetEnvironmentVariableW(L"PATH", (folder + L";" + m_old).c_str());
}

PathInFront::~PathInFront() { SetEnvironmentVariableW(L"PATH", m_old.c_str()); }

int RunChild(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder,
             unsigned long timeoutMs) {
    // CreateProcessW may write to its command line, so it gets a modifiable string.
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &info))
        return -1;
    UniqueHandle<KernelHandleTraits> process(info.hProcess), thread(info.hThread);
    if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 1);
        // Termination only begins with the call above; this wait keeps the child from still
        // holding files in its folder after the return.
        WaitForSingleObject(process.get(), INFINITE);
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}

int RunChildTest(const std::wstring& exe, const std::wstring& testName, const std::wstring& folder) {
    return RunChild(exe, L"--gtest_also_run_disabled_tests --gtest_filter=" + testName, folder);
}
