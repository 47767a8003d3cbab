#include "common/TextConvert.h"

#include <cstring>
#include <new>

#include "common/FailAllocation.h"

void Utf8ToCString(const char* utf8, CString& out) {
    out.Empty();
    if (!utf8 || !*utf8) return;
    int length = static_cast<int>(strlen(utf8));
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, length, nullptr, 0);
    if (n <= 0) return;  // not valid UTF-8
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, length, out.GetBufferSetLength(n), n);
}

wchar_t* AnsiToWideAlloc(const char* text) {
    if (!text) return nullptr;
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0) n = 1;
    wchar_t* out = new (std::nothrow) wchar_t[static_cast<size_t>(n)];
    if (!out) FailAllocation(L"\u7533\u8BF7\u5185\u5B58\u5F02\u5E38");
    if (MultiByteToWideChar(CP_ACP, 0, text, -1, out, n) <= 0) out[0] = L'\0';
    return out;
}

char* WideToAnsiAlloc(const wchar_t* text) {
    if (!text) return nullptr;
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) n = 1;
    char* out = new (std::nothrow) char[static_cast<size_t>(n)];
    if (!out) FailAllocation(L"malloc error");
    if (WideCharToMultiByte(CP_ACP, 0, text, -1, out, n, nullptr, nullptr) <= 0) out[0] = '\0';
    return out;
}

std::string WStringToAnsi(const std::wstring& text) {
    if (text.empty()) return {};
    int length = static_cast<int>(text.size());
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, out.data(), n, nullptr, nullptr);
    return out;
}
