#include "vartext/TextFileDecoder.h"

#include "common/SplitStringEx.h"
#include "common/TextConvert.h"

#include <algorithm>
#include <cstddef>

namespace {

bool StartsWith(std::string_view bytes, unsigned char first, unsigned char second) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == first &&
           static_cast<unsigned char>(bytes[1]) == second;
}

std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

CString FromUtf8(std::string_view bytes) {
    CString text;
    Utf8ToCString(std::string(UpToNul(bytes)).c_str(), text);
    return text;
}

CString FromCodePage(std::string_view bytes) {
    bytes = UpToNul(bytes);
    CString text;
    if (bytes.empty()) return text;
    const int length = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text.GetBufferSetLength(n), n);
    return text;
}

// Units after the two-byte mark; the high byte comes first in big-endian files.
CString FromUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const auto unit = static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
        if (unit == L'\0') break;
        text += unit;
    }
    return CString(text);
}

}  // namespace

CString DecodeTextFile(std::string_view bytes) {
    // Only the first two bytes of the UTF-8 mark are looked at, but all three are skipped.
    if (StartsWith(bytes, 0xEF, 0xBB)) return FromUtf8(bytes.substr((std::min)(bytes.size(), size_t{3})));
    if (StartsWith(bytes, 0xFF, 0xFE)) return FromUtf16(bytes, false);
    if (StartsWith(bytes, 0xFE, 0xFF)) return FromUtf16(bytes, true);
    CString text = FromUtf8(bytes);
    text.Trim();
    // Invalid UTF-8 decodes to nothing: such a file was saved in the system code page.
    if (text.IsEmpty()) return FromCodePage(bytes);
    return text;
}

std::vector<std::wstring> SplitTextLines(const CString& text) {
    std::vector<std::wstring> lines;
    SplitStringEx(lines, text, L"\n", true);
    return lines;
}
