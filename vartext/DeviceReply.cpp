#include "vartext/DeviceReply.h"

#include <algorithm>

std::string DeviceBytes(const CString& text) {
    std::string bytes(static_cast<size_t>(text.GetLength()), '\0');
    std::transform(text.GetString(), text.GetString() + text.GetLength(), bytes.begin(),
                   [](wchar_t unit) { return static_cast<char>(unit & 0xFF); });
    return bytes;
}

std::string_view TrimSerialReply(std::string_view reply) {
    const size_t first = reply.find_first_not_of(" \n\t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = reply.find_last_not_of(" \n\r");
    return reply.substr(first, last + 1 - first);
}

CString DeviceText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    return CString(CStringA(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<CString> PartFromEnd(const CString& reply, int nearer, int farther) {
    // A start of 0, as a new element has, means the last character: any lower start would
    // reach past the end of the reply.
    nearer = (std::max)(nearer, 1);
    const int length = reply.GetLength();
    if (length < nearer || farther < nearer) return std::nullopt;
    const int cut = (std::min)(farther, length);
    return reply.Mid(length - cut, cut - nearer + 1);
}
