// CRunLog: the process-wide diagnostic log, never shown to the user.
//
// Any part of the library appends one printf-style line with WriteLog; the line is stamped
// with the local date and time to the millisecond and appended to Log\<yyyymmdd>\run.log under
// the executable's folder, in the system code page. Old day folders are removed by the
// retention rule of the [SYSPAR] key ILOGLEAVEDAY in config\ZovAZA.cfg beside the library.
//
// One object per process (GetInstance), created on first use; its creation is safe when
// several threads arrive at once. Any thread may write: the event lock m_hLock serialises
// whole lines. A writer waits for it at most 10 s, then frees it and drops its line.
// The log never stops an operation: every failure inside it loses only the current line.
#pragma once

#include <afx.h>

#include <string>

class AFX_EXT_CLASS CRunLog {
public:
    static CRunLog* GetInstance();

    // Creates the lock if there is none, reads the retention setting, and schedules a
    // retention pass for the next line.
    void Init();
    // Appends one line; the message is cut to 2046 characters. Microsoft format rules: %s
    // takes a wide string.
    void WriteLog(const wchar_t* format, ...);

    CRunLog(const CRunLog&) = delete;
    CRunLog& operator=(const CRunLog&) = delete;
    ~CRunLog();

    HANDLE m_hLock = nullptr;    // auto-reset event, created signalled
    int m_nKeepDays = 0;         // day folders kept
    BYTE m_bCleanupDone = 0;     // 1 after a retention pass, back to 0 a day later
    __int64 m_tLastCleanup = 0;  // seconds since 1970 of the last pass; start-up at first

private:
    CRunLog();

    void RunRetention(__int64 now, const std::wstring& today);

    std::wstring m_strLogFolder;  // the Log folder in the executable's folder, with a trailing backslash
    std::wstring m_strMadeDay;    // the day folder that this object last made sure exists
};

// Writes one line to the run log; while this thread starts the log, which reads its setting
// through CIniFile, the line goes to the debugger instead, since the log cannot take it yet.
// Internal to the library.
void WriteRunLogLine(const CString& line);
