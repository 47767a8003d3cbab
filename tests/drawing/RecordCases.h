// A record described as a test sees it: its stored keys with the value each holds by default
// and after a change, worked out by hand from the record format. One check serves every record.
#pragma once

#include "serialization/RecordFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Stored values: the 4-byte type code, then the payload.
inline std::string Stored(int v) { return I32(0) + LE(v); }
inline std::string Stored(unsigned int v) { return I32(0) + LE(v); }
inline std::string Stored(short v) { return I32(0) + LE(v); }
inline std::string Stored(unsigned char v) { return I32(0) + std::string(1, static_cast<char>(v)); }
inline std::string Stored(bool v) { return I32(0) + I32(v ? 1 : 0); }
inline std::string Stored(float v) { return I32(1) + LE(v); }
inline std::string Stored(double v) { return I32(2) + LE(v); }
inline std::string Stored(unsigned long v) { return I32(36) + LE(v); }
inline std::string Stored(const std::wstring& v) {
    return I32(5) + I32(static_cast<std::int32_t>(v.size())) +
           std::string(reinterpret_cast<const char*>(v.data()), 2 * v.size());
}

inline std::int32_t KeyOf(const char* name, bool keyMode) {
    TestRecord probe;
    probe.SetKeyMode(keyMode);
    unsigned long key = 0;
    probe.CheckToLong(name, key);
    return static_cast<std::int32_t>(key);
}

struct RecordCase {
    struct Row {
        const char* key;
        std::function<std::string(bool keyMode)> byDefault, changed;
        std::function<void(SriBase&)> change;
    };
    const char* name;
    std::function<std::unique_ptr<SriBase>()> make;
    std::vector<Row> rows;
    std::function<void(SriBase&, bool keyMode)> beforeUse;  // before each Save or Read
    std::function<void(SriBase&)> afterRead;                // what the owner does after a Read
    std::function<void()> cleanUp;

    // The whole stored record: entries in ascending signed key order.
    std::string Expected(bool keyMode, bool changedValues) const {
        std::vector<std::pair<std::int32_t, std::string>> entries;
        for (const Row& row : rows) {
            const std::int32_t key = KeyOf(row.key, keyMode);
            entries.push_back({key, I32(key) + (changedValues ? row.changed : row.byDefault)(keyMode)});
        }
        std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string out = "{";
        for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i].second;
        return out + "}";
    }
};

// Builds the rows of one record type.
template <class R>
class CaseOf {
public:
    explicit CaseOf(const char* name) {
        m_case.name = name;
        m_case.make = [] { return std::make_unique<R>(); };
    }

    // A plain field: its default and the value it is changed to.
    template <class T, class V>
    CaseOf& F(const char* key, T R::*field, V byDefault, V changed) {
        const T d = static_cast<T>(byDefault), c = static_cast<T>(changed);
        return Row(
            key, [d](bool) { return Stored(d); }, [c](bool) { return Stored(c); },
            [field, c](R& r) { r.*field = c; });
    }
    CaseOf& Row(const char* key, std::function<std::string(bool)> byDefault,
                std::function<std::string(bool)> changed, std::function<void(R&)> change) {
        m_case.rows.push_back({key, std::move(byDefault), std::move(changed),
                               [change](SriBase& r) { change(static_cast<R&>(r)); }});
        return *this;
    }
    CaseOf& BeforeUse(std::function<void(R&, bool)> f) {
        m_case.beforeUse = [f](SriBase& r, bool mode) { f(static_cast<R&>(r), mode); };
        return *this;
    }
    CaseOf& AfterRead(std::function<void(R&)> f) {
        m_case.afterRead = [f](SriBase& r) { f(static_cast<R&>(r)); };
        return *this;
    }
    CaseOf& CleanUp(std::function<void()> f) {
        m_case.cleanUp = std::move(f);
        return *this;
    }
    operator RecordCase() const { return m_case; }

private:
    RecordCase m_case;
};

// The stored form of a new record, in both key modes.
inline void ExpectDefaultsStored(const RecordCase& c) {
    for (bool mode : {true, false}) {
        auto record = c.make();
        if (c.beforeUse) c.beforeUse(*record, mode);
        EXPECT_EQ(c.Expected(mode, false), Save(*record, mode)) << "key mode " << mode;
    }
}

// A record with every row changed stores the changed values and reads back to the same bytes.
inline void ExpectChangedFieldsRoundTrip(const RecordCase& c) {
    for (bool mode : {true, false}) {
        auto record = c.make();
        for (const auto& row : c.rows) row.change(*record);
        if (c.beforeUse) c.beforeUse(*record, mode);
        const std::string stored = Save(*record, mode);
        ASSERT_EQ(c.Expected(mode, true), stored) << "key mode " << mode;

        auto back = c.make();
        if (c.beforeUse) c.beforeUse(*back, mode);
        ASSERT_EQ(SRI_OK, Read(*back, mode, stored));
        if (c.afterRead) c.afterRead(*back);
        if (c.beforeUse) c.beforeUse(*back, mode);
        EXPECT_EQ(stored, Save(*back, mode)) << "key mode " << mode;
    }
}

// Test names and failure messages show the record's name, not its bytes.
inline void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }
