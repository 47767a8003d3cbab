// What the serialization suites share: a record whose fields a test lists in a lambda, and
// helpers that save to bytes and read from them.
#pragma once

#include <DaxBase.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

// A record that registers what the test gives it; `registrations` counts AddAllProp calls.
class TestRecord : public SriBase {
public:
    using Fields = std::function<void(SriBase&)>;
    explicit TestRecord(Fields fields = {}) : m_fields(std::move(fields)) {}
    void AddAllProp(bool) override {
        ++registrations;
        if (m_fields) m_fields(*this);
    }
    bool KeyMode() const { return m_bKeyMode; }
    void SetKeyMode(bool mode) { m_bKeyMode = mode; }
    int registrations = 0;

private:
    Fields m_fields;
};

inline std::string Save(SriBase& record, bool keyMode) {
    std::ostringstream out;
    SriFile file(&out);
    record.Save(keyMode, &file);
    return out.str();
}

// Reads `bytes` into `record`; returns the file's status and, through `position`, where
// reading stopped.
inline int Read(SriBase& record, bool keyMode, const std::string& bytes, int* position = nullptr) {
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    record.Read(keyMode, &file);
    if (position) *position = file.m_nReadPos;
    return file.m_nStatus;
}

// Little-endian bytes of a value, for writing expected records by hand.
template <class T>
std::string LE(T value) {
    std::string s(sizeof value, '\0');
    std::memcpy(s.data(), &value, sizeof value);
    return s;
}
inline std::string I32(std::int32_t v) { return LE(v); }
