#include "common/RunLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>

#include "common/EventLock.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/LogFormat.h"
#include "common/LogRetention.h"
#include "common/ModuleFolder.h"
#include "common/TextConvert.h"
#include "platform/win/UniqueHandle.h"

namespace {

constexpr DWORD kLockWaitMs = 10000;
constexpr int kMessageChars = 2046;
constexpr __int64 kSecondsPerDay = 86400;

// The thread that is reading the log's setting, 0 while none is.
std::atomic<DWORD> g_startingThread{0};

// Text mode, so that every line break, also one inside a message, is written as CR LF.
UniqueStdFile OpenForAppend(const std::wstring& path) { return UniqueStdFile(_wfopen(path.c_str(), L"at")); }

void RemoveFolder(const std::wstring& folder) {
    std::vector<std::wstring> files;
    ListFolderFiles(folder, files);
    for (const auto& file : files) DeleteFileW(file.c_str());
    RemoveDirectoryW(folder.c_str());  // fails, and is left, while it still holds sub-folders
}

}  // namespace

CRunLog* CRunLog::GetInstance() {
    static CRunLog instance;
    return &instance;
}

CRunLog::CRunLog() : m_strLogFolder(ExecutableFolder() + L"\\Log\\") { Init(); }

CRunLog::~CRunLog() {
    if (m_hLock) CloseHandle(std::exchange(m_hLock, nullptr));
}

void CRunLog::Init() {
    if (!m_hLock) m_hLock = CreateEventLock();
    g_startingThread = GetCurrentThreadId();
    {
        CIniFile config;
        OpenLibraryConfig(config, L"config\\ZovAZA.cfg");
        m_nKeepDays = KeepDaysFor(config.GetInt(L"SYSPAR", L"ILOGLEAVEDAY", 4));
    }
    g_startingThread = 0;
    m_bCleanupDone = 0;
    m_tLastCleanup = _time64(nullptr);
}

void CRunLog::WriteLog(const wchar_t* format, ...) {
    if (!format) return;
    EventLock lock(m_hLock, kLockWaitMs);
    if (!lock) return;  // the guard frees the lock that its holder kept too long
    try {
        wchar_t message[kMessageChars + 1];
        va_list args;
        va_start(args, format);
        int n = _vsnwprintf(message, kMessageChars, format, args);
        va_end(args);
        message[n < 0 ? kMessageChars : n] = L'\0';

        SYSTEMTIME now;
        GetLocalTime(&now);  // one reading, so that stamp, milliseconds and folder agree
        const std::wstring line = FormatLogStamp(now) + message + L"\n";
        const std::wstring day = DayFolderName(now);
        const std::wstring path = m_strLogFolder + day + L"\\run.log";
        // Today's folder is made before a retention pass, so that it is counted.
        if (day != m_strMadeDay || !m_bCleanupDone) {
            MakeDirPath(path.c_str());
            m_strMadeDay = day;
        }
        RunRetention(_time64(nullptr), day);

        auto file = OpenForAppend(path);
        if (!file) {
            MakeDirPath(path.c_str());  // someone removed the folder meanwhile
            file = OpenForAppend(path);
        }
        if (!file) return;
        std::unique_ptr<char[]> bytes(WideToAnsiAlloc(line.c_str()));
        fputs(bytes.get(), file.get());
    } catch (...) {
        // The log never stops its caller; the line is lost.
    }
}

void CRunLog::RunRetention(__int64 now, const std::wstring& today) {
    if (m_bCleanupDone) {
        // The pass after a day is run by the next line, not this one.
        if (m_tLastCleanup + kSecondsPerDay < now) m_bCleanupDone = 0;
        return;
    }
    std::vector<std::wstring> folders;
    ListSubFolders(m_strLogFolder, folders);
    for (const auto& name : FoldersToRemove(std::move(folders), m_nKeepDays, today))
        RemoveFolder(m_strLogFolder + name);
    m_tLastCleanup = now;
    m_bCleanupDone = 1;
}

void WriteRunLogLine(const CString& line) {
    if (g_startingThread == GetCurrentThreadId())
        OutputDebugStringW(line);
    else
        CRunLog::GetInstance()->WriteLog(L"%s", line.GetString());
}
