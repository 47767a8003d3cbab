#include "common/ProtectedText.h"

#include <windows.h>

#include <dpapi.h>

#include <string>

#include "platform/win/UniqueHandle.h"

namespace {

constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// False when the text is no whole number of hex pairs.
bool FromHex(const wchar_t* text, int length, std::string& bytes) {
    if (length % 2 != 0) return false;
    bytes.resize(static_cast<size_t>(length / 2));
    for (int i = 0; i < length; i += 2) {
        const int high = HexValue(text[i]), low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[static_cast<size_t>(i / 2)] = static_cast<char>(high * 16 + low);
    }
    return true;
}

}  // namespace

CString ProtectText(const CString& clear) {
    DATA_BLOB in{static_cast<DWORD>(clear.GetLength() * sizeof(wchar_t)),
                 reinterpret_cast<BYTE*>(const_cast<wchar_t*>(clear.GetString()))};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return CString();
    UniqueLocalMemory owner(out.pbData);
    CString text = kProtectedPrefix;
    for (DWORD i = 0; i < out.cbData; ++i) {
        text += kHexDigits[out.pbData[i] >> 4];
        text += kHexDigits[out.pbData[i] & 15];
    }
    return text;
}

// The protected bytes of a text in the protected form; false for any other text.
static bool ProtectedBytes(const CString& text, std::string& bytes) {
    const int prefix = static_cast<int>(wcslen(kProtectedPrefix));
    if (text.Left(prefix) != kProtectedPrefix) return false;
    return FromHex(text.GetString() + prefix, text.GetLength() - prefix, bytes) && !bytes.empty();
}

// Whether this user opens the text; the clear text goes to `clear` unless that is null.
static bool Unprotect(const CString& text, CString* clear) {
    std::string bytes;
    if (!ProtectedBytes(text, bytes)) return false;
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data())};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return false;
    UniqueLocalMemory owner(out.pbData);
    const int length = static_cast<int>(out.cbData / sizeof(wchar_t));
    if (clear) *clear = CString(reinterpret_cast<const wchar_t*>(out.pbData), length);
    SecureZeroMemory(out.pbData, out.cbData);
    return true;
}

bool IsProtectedText(const CString& text) { return Unprotect(text, nullptr); }

CString ReadProtectedText(const CString& stored) {
    CString clear;
    return Unprotect(stored, &clear) ? clear : stored;
}
