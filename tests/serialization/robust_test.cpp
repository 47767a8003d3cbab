// Damaged records: every cut and seeded mutations of a stored record end with a status or a
// normal read, never with a read past the data, which lies against a no-access page.
#include "GuardedBytes.h"
#include "RecordFixture.h"

#include <atltime.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <random>

namespace {

struct Inner : SriBase {
    int count = 44;
    std::string label = "a,b}{";
    void AddAllProp(bool) override {
        AddProp("count", &count);
        AddProp("label", &label);
    }
};

// One field of most kinds, with values that hold marker bytes.
struct Rich : SriBase {
    bool flag = true;
    unsigned char byte = ',';
    // Code 0 does not tell a short from a byte: a short whose high byte is "," or "}" would
    // be skipped as a byte. Its low byte may be anything.
    short small = 0x002C;
    int number = 44;
    float ratio = 1.0e-38f;
    double exact = 3.0;
    long signedLong = -44;
    unsigned long long wide = 0x7B2C7D2C7B2C7D2CULL;
    std::string text = "hello, {world}";
    std::wstring wtext = L"{,}";
    GUID id = {0x2C7D7B2C, 0x2C2C, 0x7D7D, {1, 2, 3, 4, 5, 6, 7, 8}};
    Gdiplus::RectF box{1, 2, 3, 4};
    tagPOINTF point{44.0f, -1.0f};
    // Raw bytes carry no code, so only the byte scan can pass over them: balanced braces are
    // what it handles. (Raw bytes that begin with "{" would be taken for a nested record.)
    char raw[6] = {1, '{', ',', '}', 2, 3};
    CTime when{2020, 1, 2, 11, 44, 44};
    Inner inner;
    void AddAllProp(bool) override {
        AddProp("flag", &flag);
        AddProp("when", &when);
        AddProp("byte", &byte);
        AddProp("small", &small);
        AddProp("number", &number);
        AddProp("ratio", &ratio);
        AddProp("exact", &exact);
        AddProp("signedLong", &signedLong);
        AddProp("wide", &wide);
        AddProp("text", &text);
        AddProp("wtext", &wtext);
        AddProp("id", &id);
        AddProp("box", &box);
        AddProp("point", &point);
        AddProp("raw", raw, 6);
        AddProp("inner", &inner);
        AddProp("none", static_cast<SriBase*>(nullptr));
    }
};

// Knows only a few of the fields: the others go through the skip.
struct Partial : SriBase {
    std::wstring wtext;
    Inner inner;
    void AddAllProp(bool) override {
        AddProp("wtext", &wtext);
        AddProp("inner", &inner);
    }
};

struct Outcome {
    int status;
    int position;
};

template <class Record>
Outcome ReadGuarded(GuardedBytes& guard, const std::string& bytes, bool keyMode) {
    Record record;
    SriFile file(guard.Place(bytes), static_cast<int>(bytes.size()));
    record.Read(keyMode, &file);
    return {file.m_nStatus, file.m_nReadPos};
}

template <class Record>
void ExpectSound(GuardedBytes& guard, const std::string& bytes, bool keyMode, const std::string& what) {
    const Outcome o = ReadGuarded<Record>(guard, bytes, keyMode);
    ASSERT_TRUE(IsNamedStatus(o.status)) << what << " status " << o.status;
    ASSERT_GE(o.position, 0) << what;
    ASSERT_LE(o.position, static_cast<int>(bytes.size())) << what;
}

}  // namespace

TEST(DamagedRecords, TheGuardPageIsThere) {
    GuardedBytes guard(100);
    MEMORY_BASIC_INFORMATION info;
    ASSERT_NE(0u, VirtualQuery(guard.End(), &info, sizeof info));
    EXPECT_EQ(static_cast<DWORD>(PAGE_NOACCESS), info.Protect);
}

TEST(DamagedRecords, EveryCutEndsWithAStatus) {
    for (bool keyMode : {true, false}) {
        Rich written;
        const std::string bytes = Save(written, keyMode);
        GuardedBytes guard(bytes.size());
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const std::string cut = bytes.substr(0, length);
            const std::string what = "cut at " + std::to_string(length);
            // The writer's own reader takes every byte by its field widths, so it runs into
            // the cut. A reader that skips may meet a "}" inside a value and end early: that
            // is a normal read of what it saw.
            EXPECT_NE(SRI_OK, ReadGuarded<Rich>(guard, cut, keyMode).status) << what;
            ExpectSound<Rich>(guard, cut, keyMode, what);
            ExpectSound<Partial>(guard, cut, keyMode, what);
            ExpectSound<TestRecord>(guard, cut, keyMode, what);
        }
        // Whole, each reader reads it to its end: the unknown fields are skipped exactly.
        for (const Outcome& o :
             {ReadGuarded<Rich>(guard, bytes, keyMode), ReadGuarded<Partial>(guard, bytes, keyMode),
              ReadGuarded<TestRecord>(guard, bytes, keyMode)}) {
            EXPECT_EQ(SRI_OK, o.status);
            EXPECT_EQ(static_cast<int>(bytes.size()), o.position);
        }
    }
}

TEST(DamagedRecords, WholeRecordsReadBack) {
    Rich written;
    written.text = "changed";
    written.inner.count = 7;
    const std::string bytes = Save(written, true);
    Rich read;
    read.text.clear();
    read.number = 0;
    EXPECT_EQ(SRI_OK, Read(read, true, bytes));
    EXPECT_EQ("changed", read.text);
    EXPECT_EQ(44, read.number);
    EXPECT_EQ(7, read.inner.count);
    Partial partial;
    EXPECT_EQ(SRI_OK, Read(partial, true, bytes));
    EXPECT_EQ(L"{,}", partial.wtext);
    EXPECT_EQ("a,b}{", partial.inner.label);
}

TEST(DamagedRecords, SeededMutationsEndWithAStatusOrANormalRead) {
    const std::uint8_t markers[] = {'{', '}', ',', 0x00, 0xFF, 0x7F, 0x80};
    const std::int32_t lengths[] = {-1, INT32_MIN, INT32_MAX, 0x10000, 3};
    for (bool keyMode : {true, false}) {
        Rich written;
        const std::string bytes = Save(written, keyMode);
        GuardedBytes guard(bytes.size());
        std::mt19937 random(keyMode ? 2024 : 2025);
        for (int n = 0; n < 3000; ++n) {
            std::string mutant = bytes;
            for (int edits = 1 + random() % 3; edits > 0; --edits) {
                const std::size_t at = random() % mutant.size();
                switch (random() % 3) {
                    case 0:
                        mutant[at] = static_cast<char>(random());
                        break;
                    case 1:
                        mutant[at] = static_cast<char>(markers[random() % std::size(markers)]);
                        break;
                    default:
                        if (at + 4 <= mutant.size())
                            std::memcpy(mutant.data() + at, &lengths[random() % std::size(lengths)], 4);
                }
            }
            if (random() % 4 == 0) mutant.resize(random() % mutant.size());
            const std::string what = "mutant " + std::to_string(n);
            ExpectSound<Rich>(guard, mutant, keyMode, what);
            ExpectSound<Partial>(guard, mutant, keyMode, what);
            ExpectSound<TestRecord>(guard, mutant, keyMode, what);
        }
    }
}
