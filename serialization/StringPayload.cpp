#include "serialization/Payload.h"

#include <climits>

namespace {

// The file's scratch buffer, grown to at least `bytes` (zero-filled) when it is smaller.
char* Scratch(SriFile& f, std::int64_t bytes) {
    if (f.m_nBufferSize < bytes || !f.m_pBuffer) {
        char* larger = new char[static_cast<std::size_t>(bytes)]();
        delete[] f.m_pBuffer;
        f.m_pBuffer = larger;
        f.m_nBufferSize = static_cast<int>(bytes);
    }
    return f.m_pBuffer;
}

template <class Char>
void WriteText(SriFile& f, const std::basic_string<Char>& text) {
    WriteInt32(f, static_cast<std::int32_t>(text.size()));
    f.Write(text.data(), text.size() * sizeof(Char));
}

// The stored text goes through the scratch buffer with a zero after it, and the field takes
// the text up to the first zero character.
template <class Char>
bool ReadText(SriFile& f, std::basic_string<Char>& text) {
    std::int32_t length = 0;
    if (!TakeLength(f, sizeof(Char), length)) return false;
    if (length == 0) {
        text.clear();
        return true;
    }
    const std::int64_t bytes = std::int64_t{length} * sizeof(Char);
    if (bytes + sizeof(Char) > INT_MAX) {
        f.m_nStatus = SRI_PAST_END;
        return false;
    }
    char* buffer = Scratch(f, bytes + sizeof(Char));
    TakeBytes(f, buffer, static_cast<std::size_t>(bytes));
    const Char zero{};
    std::memcpy(buffer + bytes, &zero, sizeof zero);
    text.assign(reinterpret_cast<const Char*>(buffer));
    return true;
}

}  // namespace

void Payload<std::string>::Write(SriFile& f, const std::string& value) { WriteText(f, value); }
bool Payload<std::string>::Read(SriFile& f, std::string& value) { return ReadText(f, value); }
void Payload<std::wstring>::Write(SriFile& f, const std::wstring& value) { WriteText(f, value); }
bool Payload<std::wstring>::Read(SriFile& f, std::wstring& value) { return ReadText(f, value); }
