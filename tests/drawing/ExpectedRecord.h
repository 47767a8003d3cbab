// Stored records worked out by hand, for comparing with what the library writes.
//
// A test lists the fields of a record in registration order with their values; this makes the
// keys from the names by the definitions of the two key functions (bit by bit, apart from the
// library), keeps the first field of each key, and lays the entries out in signed key order.
#pragma once

#include <DaxBase.h>

#include "support/ReferenceKeys.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace expected {

template <class T>
std::string Bytes(const T& value) {
    std::string s(sizeof value, '\0');
    std::memcpy(s.data(), &value, sizeof value);
    return s;
}

// Values as stored: the 4-byte type code, then the payload.
inline std::string Int(std::int32_t v) { return Bytes(std::int32_t{0}) + Bytes(v); }
inline std::string Byte(unsigned char v) { return Bytes(std::int32_t{0}) + Bytes(v); }
inline std::string Bool(bool v) { return Bytes(std::int32_t{0}) + Bytes(std::int32_t{v ? 1 : 0}); }
inline std::string UInt(std::uint32_t v) { return Bytes(std::int32_t{0}) + Bytes(v); }
inline std::string Float(float v) { return Bytes(std::int32_t{1}) + Bytes(v); }
inline std::string ULong(std::uint32_t v) { return Bytes(std::int32_t{36}) + Bytes(v); }
inline std::string Uuid(const GUID& v) { return Bytes(std::int32_t{34}) + Bytes(v); }
inline std::string Wstring(const std::wstring& v) {
    std::string s = Bytes(std::int32_t{5}) + Bytes(static_cast<std::int32_t>(v.size()));
    for (wchar_t c : v) s += Bytes(static_cast<std::uint16_t>(c));
    return s;
}
inline std::string Uuids(const std::vector<GUID>& v) {
    std::string s = Bytes(std::int32_t{57}) + Bytes(static_cast<std::int32_t>(v.size()));
    for (const GUID& g : v) s += Bytes(g);
    return s;
}

class Record {
public:
    explicit Record(bool keyMode) : m_keyMode(keyMode) {}

    // The first field of a key wins, as in the library.
    void Add(const std::string& name, const std::string& value) {
        const auto key = static_cast<std::int32_t>(m_keyMode ? BitwiseCrc(name) : WeightedSum(name));
        m_entries.emplace(key, value);
    }

    size_t Count() const { return m_entries.size(); }

    std::string Bytes() const {
        std::string s = "{";
        bool first = true;
        for (const auto& [key, value] : m_entries) {
            if (!first) s += ',';
            first = false;
            s += expected::Bytes(key) + value;
        }
        return s + "}";
    }

private:
    bool m_keyMode;
    std::map<std::int32_t, std::string> m_entries;  // signed order
};

inline std::string Save(SriBase& record, bool keyMode) {
    std::ostringstream out;
    SriFile file(&out);
    record.Save(keyMode, &file);
    return out.str();
}

inline int Read(SriBase& record, bool keyMode, const std::string& bytes) {
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    record.Read(keyMode, &file);
    return file.m_nStatus;
}

}  // namespace expected
