// The typed properties of vector fields: vectors of plain values and vectors of vectors.
//
// A vector is stored as an int32 count and then its elements; a vector of vectors as the outer
// count and then each inner vector the same way, so Payload<std::vector<T>> serves both levels.
// Reading replaces the bound vector's contents: the vector is emptied first, stays empty while
// the file's status is not SRI_OK, and is left empty when the read fails. A stored count is
// checked against the bytes that remain before the vector grows (every element takes at least
// a known number of bytes), so a wild count sets SRI_PAST_END and allocates nothing; a count
// that memory cannot hold sets SRI_NO_MEMORY. Internal to the library.
#pragma once

#include "serialization/SriProperties.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Element types whose stored form is their in-memory form: a run of them moves as one block.
template <class T>
inline constexpr bool kStoredAsBlock = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ||
                                       std::is_same_v<T, tagPOINTF> || std::is_same_v<T, GUID>;

// The fewest bytes that one stored element can take.
template <class T>
constexpr std::int64_t MinStoredBytes() {
    if constexpr (kStoredAsBlock<T>)
        return sizeof(T);
    else if constexpr (requires { Payload<T>::kBytes; })
        return Payload<T>::kBytes;
    else if constexpr (requires { Payload<T>::kMinBytes; })
        return Payload<T>::kMinBytes;
    else if constexpr (std::is_same_v<T, CTime>)
        return 12;  // hour, minute, second
    else
        return 4;  // a string's length
}

// A stored element count into `count`; a count of 0 or less is 0. False, with the status set,
// when that many elements of at least `minBytes` each cannot lie in the bytes that remain, or
// when more than `maxCount` of them would not fit in memory.
inline bool TakeCount(SriFile& f, std::int64_t minBytes, std::size_t maxCount, std::int32_t& count) {
    std::int32_t stored = 0;
    if (!TakeBytes(f, &stored, sizeof stored)) return false;
    if (stored <= 0) {
        count = 0;
        return true;
    }
    if (!HasBytes(f, stored * minBytes)) return false;
    if (static_cast<std::size_t>(stored) > maxCount) {
        f.m_nStatus = SRI_NO_MEMORY;
        return false;
    }
    count = stored;
    return true;
}

// Runs a read that grows containers; an allocation that fails sets SRI_NO_MEMORY.
template <class Read>
bool GuardAllocation(SriFile& f, Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    f.m_nStatus = SRI_NO_MEMORY;
    return false;
}

template <class T>
struct Payload<std::vector<T>> {
    static constexpr std::int64_t kMinBytes = 4;  // the count

    static void Write(SriFile& f, const std::vector<T>& v) {
        WriteInt32(f, static_cast<std::int32_t>(v.size()));
        if constexpr (kStoredAsBlock<T>)
            f.Write(v.data(), v.size() * sizeof(T));
        else
            for (const T& element : v) Payload<T>::Write(f, element);
    }

    // Replaces the contents of `v`; on failure they are undefined but valid.
    static bool Read(SriFile& f, std::vector<T>& v) {
        std::int32_t count = 0;
        if (!TakeCount(f, MinStoredBytes<T>(), v.max_size(), count)) return false;
        const auto n = static_cast<std::size_t>(count);
        if constexpr (kStoredAsBlock<T>) {
            v.resize(n);
            return TakeBytes(f, v.data(), n * sizeof(T));
        } else {
            // Inner elements are read in place, so each inner block is copied once.
            v.resize(n);
            for (T& element : v)
                if (!Payload<T>::Read(f, element)) return false;
            return true;
        }
    }
};

// Saving and reading one stored vector value: the code, then the payload.
template <class T>
void SaveVector(SriFile& f, TypeCode code, const std::vector<T>& v) {
    WriteCode(f, code);
    Payload<std::vector<T>>::Write(f, v);
}

template <class T>
void ReadVector(SriFile& f, std::vector<T>& v) {
    v.clear();
    const bool read = SkipCode(f) && GuardAllocation(f, [&] { return Payload<std::vector<T>>::Read(f, v); });
    if (!read) v.clear();
}

template <class T, TypeCode Code>
class VectorProperty : public SriBase {
public:
    explicit VectorProperty(std::vector<T>* field) : m_pField(field) {}
    void Save(bool, SriFile* file) override { SaveVector(*file, Code, *m_pField); }
    void Read(bool, SriFile* file) override { ReadVector(*file, *m_pField); }

private:
    std::vector<T>* m_pField;
};

template <class T, TypeCode Code>
using NestedVectorProperty = VectorProperty<std::vector<T>, Code>;
