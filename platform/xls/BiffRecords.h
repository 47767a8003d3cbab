// The record layer of a BIFF8 stream: records one after the other, and the bytes of a record
// together with the CONTINUE records that carry the rest of it. Every read checks the bytes left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace biff {

using Bytes = std::span<const std::uint8_t>;

enum RecordId : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kBof = 0x0809,
};

inline std::uint16_t U16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
inline std::uint32_t U32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

struct Record {
    std::uint16_t id = 0;
    Bytes data;
};

// Walks the records of a stream from a given offset.
class RecordReader {
public:
    RecordReader(Bytes stream, std::size_t offset) : m_stream(stream), m_pos(offset) {}

    // The next record. False at the end of the stream, or when a record runs past it (damaged()).
    bool Next(Record& record);
    // The data of the CONTINUE records that follow, each a part of its own; the reader moves past them.
    void TakeContinues(std::vector<Bytes>& parts);
    bool damaged() const { return m_damaged; }
    std::size_t position() const { return m_pos; }

private:
    Bytes m_stream;
    std::size_t m_pos;
    bool m_damaged = false;
};

// Reads across the parts of one continued record. Fixed fields run on over a part boundary;
// characters of a string do too, but a part that continues a string begins with a byte whose
// lowest bit says whether the rest is stored as 8-bit (compressed) or 16-bit characters.
class ContinuedReader {
public:
    explicit ContinuedReader(std::vector<Bytes> parts);

    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool Skip(std::size_t count);
    // count characters, the first of them 16-bit when wide; appended to text.
    bool ReadChars(std::size_t count, bool wide, std::wstring& text);
    // A string as cells and formulas keep it: a 16-bit count, the flags, the characters.
    bool ReadString(std::wstring& text);
    // A string of the shared-string table: the same, with formatting runs and phonetic data after
    // the characters, which are passed over.
    bool ReadRichString(std::wstring& text);

    std::size_t Remaining() const { return m_remaining; }

private:
    bool NextPart();  // false when none is left

    std::vector<Bytes> m_parts;
    std::size_t m_part = 0;
    std::size_t m_at = 0;
    std::size_t m_remaining = 0;
};

}  // namespace biff
