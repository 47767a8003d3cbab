// Taking a record's bytes from a SriFile in place, and writing them.
//
// Every read step looks at the status first and does nothing once it is not SRI_OK. A step
// that would run past the data length takes nothing and sets SRI_PAST_END, so the caller's
// field keeps its value; lengths are checked against the bytes that remain before anything
// is allocated for them.
#pragma once

#include "serialization/SriFile.h"
#include "serialization/TypeCode.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Bytes left between the read position and the data length (0 when the position is outside).
inline std::int64_t RemainingBytes(const SriFile& f) {
    if (!f.m_pData || f.m_nReadPos < 0 || f.m_nReadPos > f.m_nDataLen) return 0;
    return std::int64_t{f.m_nDataLen} - f.m_nReadPos;
}

// Makes sure `count` bytes remain; sets SRI_PAST_END when they do not.
inline bool HasBytes(SriFile& f, std::int64_t count) {
    if (f.m_nStatus != SRI_OK) return false;
    if (count <= RemainingBytes(f)) return true;
    f.m_nStatus = SRI_PAST_END;
    return false;
}

// The next `count` bytes (count > 0), or null with the status set. The position moves past them.
inline const char* TakeSpan(SriFile& f, std::size_t count) {
    if (!HasBytes(f, static_cast<std::int64_t>(count))) return nullptr;
    const char* at = f.m_pData + f.m_nReadPos;
    f.m_nReadPos += static_cast<int>(count);
    return at;
}

inline bool TakeBytes(SriFile& f, void* out, std::size_t count) {
    if (!HasBytes(f, static_cast<std::int64_t>(count))) return false;
    if (count > 0) std::memcpy(out, f.m_pData + f.m_nReadPos, count);
    f.m_nReadPos += static_cast<int>(count);
    return true;
}

// A stored int32 length of elements of `unitBytes` each; false (status set) when it is
// negative or its elements would run past the data.
bool TakeLength(SriFile& f, std::size_t unitBytes, std::int32_t& length);

inline void WriteInt32(SriFile& f, std::int32_t v) { f.Write(&v, sizeof v); }  // little-endian
inline void WriteCode(SriFile& f, TypeCode code) { WriteInt32(f, static_cast<std::int32_t>(code)); }

// Passes over the 4-byte code ahead of a value: a reader never looks at it.
inline bool SkipCode(SriFile& f) { return TakeSpan(f, 4) != nullptr; }
