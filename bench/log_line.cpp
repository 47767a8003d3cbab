// One run-log line through the library's CRunLog, against a bare open, append and close of the
// same file with the same bytes.
#include <string>

#include "BenchHarness.h"
#include "common/RunLog.h"

namespace {

constexpr int kLinesPerTurn = 200;
constexpr wchar_t kMessage[] = L"WSocket::Connection succeed! peer 192.168.1.20:5000, reply of 64 bytes";

std::wstring TodaysLogPath() {
    wchar_t exe[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder(exe, n);
    folder.resize(folder.rfind(L'\\'));
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t day[16];
    swprintf(day, 16, L"%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
    return folder + L"\\Log\\" + day + L"\\run.log";
}

}  // namespace

int main() {
    CRunLog& log = *CRunLog::GetInstance();
    log.WriteLog(L"%s", kMessage);  // makes today's folder and runs the day's retention pass
    const std::wstring path = TodaysLogPath();
    // The bytes of one line as the log writes them: stamp, two blanks, message, CR LF.
    const std::string line =
        "[2026-01-31 09:05:07:42]  " + std::string(kMessage, kMessage + wcslen(kMessage)) + "\r\n";

    const double ratio = bench::InterleavedRatio(
        [&] {
            for (int i = 0; i < kLinesPerTurn; ++i) log.WriteLog(L"%s", kMessage);
        },
        [&] {
            for (int i = 0; i < kLinesPerTurn; ++i) {
                HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
                DWORD written = 0;
                WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
                CloseHandle(file);
            }
        },
        11);
    return bench::Report(ratio);
}
