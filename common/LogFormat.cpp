#include "common/LogFormat.h"

#include <cwchar>

std::wstring FormatLogStamp(const SYSTEMTIME& time) {
    wchar_t stamp[64];
    _snwprintf(stamp, 64, L"[%04u-%02u-%02u %02u:%02u:%02u:%u]  ", time.wYear, time.wMonth, time.wDay,
               time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    stamp[63] = L'\0';
    return stamp;
}

std::wstring DayFolderName(const SYSTEMTIME& time) {
    wchar_t name[16];
    _snwprintf(name, 16, L"%04u%02u%02u", time.wYear, time.wMonth, time.wDay);
    name[15] = L'\0';
    return name;
}
