// Field names become the keys that stored records carry: both key functions, bit for bit.
#include "RecordFixture.h"
#include "support/ReferenceKeys.h"

#include <gtest/gtest.h>

#include <random>

namespace {

unsigned long KeyOf(const std::string& name, bool keyMode) {
    TestRecord probe;
    probe.SetKeyMode(keyMode);
    unsigned long key = 0xDEADBEEF;
    EXPECT_TRUE(probe.CheckToLong(name.c_str(), key)) << name;
    return key;
}

}  // namespace

TEST(NameKey, KnownNamesInBothModes) {
    struct Case {
        std::string name;
        std::uint32_t crc;
        std::uint32_t weighted;
    };
    const Case cases[] = {
        {"", 0xFFFFFFFF, 0},
        {"abc", 0x9C518B2C, 97 * 1 + 98 * 3 + 99 * 5},  // 886
        {"\xE9", BitwiseCrc("\xE9"), 0xFFFFFFE9},       // the byte counts as -23
        {"a", BitwiseCrc("a"), 97},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.crc, KeyOf(c.name, true)) << c.name;
        EXPECT_EQ(c.weighted, KeyOf(c.name, false)) << c.name;
    }
    EXPECT_EQ(static_cast<std::int32_t>(0x9C518B2C), -1672377556);
}

TEST(NameKey, TableDrivenCrcMatchesTheBitwiseDefinition) {
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        std::string name(random() % 40, '\0');
        for (char& c : name) c = static_cast<char>(1 + random() % 255);
        ASSERT_EQ(BitwiseCrc(name), KeyOf(name, true)) << n;
    }
}

TEST(NameKey, WeightedSumTakesNamesOfAtMost64Bytes) {
    TestRecord probe;
    unsigned long key = 12345;
    const std::string name64(64, 'x'), name65(65, 'x');
    EXPECT_TRUE(probe.StrToIntW(name64.c_str(), key));
    EXPECT_EQ(static_cast<unsigned long>(120 * 64 * 64), key);  // 'x' times the odd numbers up to 127
    key = 12345;
    EXPECT_FALSE(probe.StrToIntW(name65.c_str(), key));
    EXPECT_FALSE(probe.StrToIntW(nullptr, key));
    EXPECT_EQ(12345u, key);
}

// The keys as they are stored, worked out by hand: an int field of 5 under "abc".
TEST(NameKey, StoredBytesInBothModes) {
    int value = 5;
    TestRecord record([&](SriBase& r) { r.AddProp("abc", &value); });
    const std::string payload = I32(0) + I32(5);
    EXPECT_EQ("{" + std::string("\x2C\x8B\x51\x9C", 4) + payload + "}", Save(record, true));
    EXPECT_EQ("{" + std::string("\x76\x03\x00\x00", 4) + payload + "}", Save(record, false));
    // Switching back recomputes every key again.
    EXPECT_EQ("{" + std::string("\x2C\x8B\x51\x9C", 4) + payload + "}", Save(record, true));
    EXPECT_EQ(3, record.registrations);
}

TEST(NameKey, WhichNamesAreRegistered) {
    int a = 1, b = 2;
    const std::string name65(65, 'x');
    const std::string body = I32(0) + I32(1);
    TestRecord longName([&](SriBase& r) { r.AddProp(name65.c_str(), &a); });
    EXPECT_EQ("{}", Save(longName, false));
    EXPECT_EQ("{" + LE(BitwiseCrc(name65)) + body + "}", Save(longName, true));

    TestRecord nullName([&](SriBase& r) { r.AddProp(nullptr, &a); });
    EXPECT_EQ("{}", Save(nullName, true));
    EXPECT_EQ("{}", Save(nullName, false));

    TestRecord emptyName([&](SriBase& r) { r.AddProp("", &a); });
    EXPECT_EQ("{" + I32(0) + body + "}", Save(emptyName, false));
    EXPECT_EQ("{" + I32(-1) + body + "}", Save(emptyName, true));

    // The first registration of a key wins, also against another name of the same key:
    // "bb" and "ea" both have the weighted sum 392 (98 + 3 * 98 and 101 + 3 * 97).
    TestRecord twice([&](SriBase& r) {
        r.AddProp("x", &a);
        r.AddProp("x", &b);
    });
    EXPECT_EQ("{" + I32('x') + body + "}", Save(twice, false));
    a = 7;  // the map was emptied: the next Save registers both anew and binds the first again
    EXPECT_EQ("{" + I32('x') + I32(0) + I32(7) + "}", Save(twice, false));
    TestRecord sameKey([&](SriBase& r) {
        r.AddProp("bb", &b);
        r.AddProp("ea", &a);
    });
    EXPECT_EQ("{" + I32(392) + I32(0) + I32(2) + "}", Save(sameKey, false));
}

TEST(NameKey, CheckToLongDeliversTheKeyOfARegisteredName) {
    int a = 0;
    TestRecord record;
    record.AddProp("abc", &a);
    unsigned long key = 0;
    EXPECT_FALSE(record.CheckToLong("abc", key));
    EXPECT_EQ(0x9C518B2Cu, key);
    EXPECT_TRUE(record.CheckToLong("abd", key));
    Save(record, true);  // empties the map
    EXPECT_TRUE(record.CheckToLong("abc", key));
}

// Entries go out in ascending signed key order, whatever the order of registration.
TEST(NameKey, EntriesAreWrittenInSignedKeyOrder) {
    int a = 1, b = 2, neg = 3;
    TestRecord record([&](SriBase& r) {
        r.AddProp("b", &b);
        r.AddProp("\xE9", &neg);  // key -23
        r.AddProp("a", &a);
    });
    EXPECT_EQ("{" + I32(-23) + I32(0) + I32(3) + "," + I32(97) + I32(0) + I32(1) + "," + I32(98) + I32(0) +
                  I32(2) + "}",
              Save(record, false));
}

// A map of thousands of fields goes through the radix sort; the order must still be signed.
TEST(NameKey, LargeMapsAreOrderedAndKeepTheFirstOfEachKey) {
    std::vector<std::string> names;
    std::vector<int> values(3000);
    for (int i = 0; i < 3000; ++i) names.push_back("f" + std::to_string(i % 2500));  // 500 repeats
    for (int i = 0; i < 3000; ++i) values[i] = i;
    TestRecord record([&](SriBase& r) {
        for (int i = 0; i < 3000; ++i) r.AddProp(names[i].c_str(), &values[i]);
    });
    const std::string bytes = Save(record, true);
    ASSERT_EQ(2u + 2500 * 12 + 2499, bytes.size());
    // The second Save registers the same keys again and takes the order found the first time.
    EXPECT_EQ(bytes, Save(record, true));
    std::int32_t previous = INT32_MIN;
    for (std::size_t at = 1; at < bytes.size(); at += 13) {
        std::int32_t key, value;
        std::memcpy(&key, bytes.data() + at, 4);
        std::memcpy(&value, bytes.data() + at + 8, 4);
        EXPECT_LT(previous, key);
        EXPECT_LT(value, 2500) << "a later registration of a name won";
        previous = key;
    }
}
