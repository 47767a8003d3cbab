#include "platform/xls/BiffRecords.h"

#include <algorithm>
#include <utility>

namespace biff {

bool RecordReader::Next(Record& record) {
    const std::size_t left = m_stream.size() - m_pos;
    if (left == 0) return false;
    if (left < 4 || U16(m_stream, m_pos + 2) > left - 4) {
        m_damaged = true;
        return false;
    }
    record.id = U16(m_stream, m_pos);
    record.data = m_stream.subspan(m_pos + 4, U16(m_stream, m_pos + 2));
    m_pos += 4 + record.data.size();
    return true;
}

void RecordReader::TakeContinues(std::vector<Bytes>& parts) {
    for (;;) {
        const std::size_t start = m_pos;
        Record next;
        if (!Next(next)) return;
        if (next.id != kContinue) {
            m_pos = start;
            return;
        }
        parts.push_back(next.data);
    }
}

ContinuedReader::ContinuedReader(std::vector<Bytes> parts) : m_parts(std::move(parts)) {
    for (Bytes part : m_parts) m_remaining += part.size();
}

bool ContinuedReader::NextPart() {
    if (m_part + 1 >= m_parts.size()) return false;
    ++m_part;
    m_at = 0;
    return true;
}

bool ContinuedReader::Skip(std::size_t count) {
    if (count > m_remaining) return false;
    m_remaining -= count;
    while (count > 0) {
        while (m_at == m_parts[m_part].size()) NextPart();
        const std::size_t step = (std::min)(count, m_parts[m_part].size() - m_at);
        m_at += step;
        count -= step;
    }
    return true;
}

bool ContinuedReader::ReadU8(std::uint8_t& value) {
    if (m_remaining == 0) return false;
    while (m_at == m_parts[m_part].size()) NextPart();
    value = m_parts[m_part][m_at++];
    --m_remaining;
    return true;
}

bool ContinuedReader::ReadU16(std::uint16_t& value) {
    std::uint8_t low = 0, high = 0;
    if (!ReadU8(low) || !ReadU8(high)) return false;
    value = static_cast<std::uint16_t>(low | high << 8);
    return true;
}

bool ContinuedReader::ReadU32(std::uint32_t& value) {
    std::uint16_t low = 0, high = 0;
    if (!ReadU16(low) || !ReadU16(high)) return false;
    value = low | static_cast<std::uint32_t>(high) << 16;
    return true;
}

bool ContinuedReader::ReadChars(std::size_t count, bool wide, std::wstring& text) {
    // Each character takes at least one byte: a count beyond the bytes left is a damaged file.
    if (count > m_remaining) return false;
    text.reserve(text.size() + count);
    while (count > 0) {
        if (m_parts.empty()) return false;
        if (m_at == m_parts[m_part].size()) {
            std::uint8_t flags = 0;
            if (!NextPart() || !ReadU8(flags)) return false;
            wide = (flags & 1) != 0;
            continue;
        }
        Bytes part = m_parts[m_part];
        const std::size_t unit = wide ? 2 : 1;
        const std::size_t n = (std::min)(count, (part.size() - m_at) / unit);
        if (n == 0) return false;  // half a 16-bit character before the boundary
        for (std::size_t i = 0; i < n; ++i, m_at += unit)
            text.push_back(static_cast<wchar_t>(wide ? U16(part, m_at) : part[m_at]));
        m_remaining -= n * unit;
        count -= n;
    }
    return true;
}

bool ContinuedReader::ReadString(std::wstring& text) {
    std::uint16_t count = 0;
    std::uint8_t flags = 0;
    return ReadU16(count) && ReadU8(flags) && ReadChars(count, (flags & 1) != 0, text);
}

bool ContinuedReader::ReadRichString(std::wstring& text) {
    std::uint16_t count = 0, runs = 0;
    std::uint8_t flags = 0;
    std::uint32_t phonetic = 0;
    if (!ReadU16(count) || !ReadU8(flags)) return false;
    if ((flags & 0x08) != 0 && !ReadU16(runs)) return false;
    if ((flags & 0x04) != 0 && !ReadU32(phonetic)) return false;
    // Four bytes per formatting run (character position, font index), then the phonetic block.
    return ReadChars(count, (flags & 1) != 0, text) && Skip(std::size_t{4} * runs) && Skip(phonetic);
}

}  // namespace biff
