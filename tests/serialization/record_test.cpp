// Saving and reading records: stored bytes worked out by hand, and how reading treats what it
// meets. Keys are weighted sums of one-letter names here ("a" = 97), so each entry is easy to
// write out.
#include "RecordFixture.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

namespace {

const std::string kA = I32('a'), kB = I32('b'), kC = I32('c');

// One field of each kind, saved alone under "a".
template <class T>
std::string SavedAs(T value) {
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    return Save(record, false);
}

template <class T>
T ReadBack(const std::string& bytes, T start = T{}, int* status = nullptr) {
    T value = start;
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    const int s = Read(record, false, bytes);
    if (status) *status = s;
    return value;
}

std::string Record(std::initializer_list<std::string> entries) {
    std::string s = "{";
    for (const auto& e : entries) s += (s.size() > 1 ? "," : "") + e;
    return s + "}";
}

}  // namespace

TEST(RecordBytes, EachValueKind) {
    const GUID guid = {0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    const std::string guidBytes("\x04\x03\x02\x01\x06\x05\x08\x07\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10", 16);
    struct Case {
        const char* what;
        std::string saved;
        std::string expected;  // the value after the key
    };
    const Case cases[] = {
        {"int 5", SavedAs(5), I32(0) + I32(5)},
        {"bool true", SavedAs(true), I32(0) + I32(1)},
        {"bool false", SavedAs(false), I32(0) + I32(0)},
        {"short -2", SavedAs(short{-2}), I32(0) + "\xFE\xFF"},
        {"byte", SavedAs(static_cast<unsigned char>(0xAB)), I32(0) + "\xAB"},
        {"unsigned short", SavedAs(static_cast<unsigned short>(0x1234)), I32(0) + "\x34\x12"},
        {"unsigned int", SavedAs(0x80000001u), I32(0) + std::string("\x01\x00\x00\x80", 4)},
        {"float 1", SavedAs(1.0f), I32(1) + std::string("\x00\x00\x80\x3F", 4)},
        {"double 1", SavedAs(1.0), I32(2) + std::string("\0\0\0\0\0\0\xF0\x3F", 8)},
        {"long -1", SavedAs(-1L), I32(3) + "\xFF\xFF\xFF\xFF"},
        {"unsigned long", SavedAs(7UL), I32(36) + I32(7)},
        {"unsigned 64", SavedAs(0x1122334455667788ULL), I32(50) + "\x88\x77\x66\x55\x44\x33\x22\x11"},
        {"string abc", SavedAs(std::string("abc")), I32(4) + I32(3) + "abc"},
        {"wide ab", SavedAs(std::wstring(L"ab")), I32(5) + I32(2) + std::string("a\0b\0", 4)},
        {"empty string", SavedAs(std::string()), I32(4) + I32(0)},
        {"empty wide", SavedAs(std::wstring()), I32(5) + I32(0)},
        {"embedded NUL", SavedAs(std::string("a\0b", 3)), I32(4) + I32(3) + std::string("a\0b", 3)},
        {"GUID", SavedAs(guid), I32(34) + guidBytes},
        {"tagPOINTF", SavedAs(tagPOINTF{1.0f, -2.0f}), I32(13) + LE(1.0f) + LE(-2.0f)},
        {"Point", SavedAs(Gdiplus::Point(3, -4)), I32(8) + I32(3) + I32(-4)},
        {"PointF", SavedAs(Gdiplus::PointF(0.5f, 2.0f)), I32(9) + LE(0.5f) + LE(2.0f)},
        {"Rect", SavedAs(Gdiplus::Rect(1, 2, 3, 4)), I32(6) + I32(1) + I32(2) + I32(3) + I32(4)},
        {"RectF", SavedAs(Gdiplus::RectF(1, 2, 3, 4)), I32(7) + LE(1.0f) + LE(2.0f) + LE(3.0f) + LE(4.0f)},
    };
    for (const auto& c : cases) EXPECT_EQ("{" + kA + c.expected + "}", c.saved) << c.what;
}

TEST(RecordBytes, EachValueKindReadsBack) {
    EXPECT_EQ(-2, ReadBack<short>(SavedAs(short{-2})));
    EXPECT_EQ(0xABu, ReadBack<unsigned char>(SavedAs(static_cast<unsigned char>(0xAB))));
    EXPECT_EQ(0x1122334455667788ULL, ReadBack<unsigned long long>(SavedAs(0x1122334455667788ULL)));
    EXPECT_EQ(2.5, ReadBack<double>(SavedAs(2.5)));
    EXPECT_EQ(-7L, ReadBack<long>(SavedAs(-7L)));
    EXPECT_EQ("abc", ReadBack<std::string>(SavedAs(std::string("abc")), "old"));
    EXPECT_EQ(L"ab", ReadBack<std::wstring>(SavedAs(std::wstring(L"ab")), L"old"));
    EXPECT_EQ("", ReadBack<std::string>(SavedAs(std::string()), "old"));
    EXPECT_EQ(L"", ReadBack<std::wstring>(SavedAs(std::wstring()), L"old"));
    EXPECT_EQ("a", ReadBack<std::string>(SavedAs(std::string("a\0b", 3))));  // cut at the NUL
    const auto rect = ReadBack<Gdiplus::RectF>(SavedAs(Gdiplus::RectF(1, 2, 3, 4)));
    EXPECT_TRUE(rect.Equals(Gdiplus::RectF(1, 2, 3, 4)));
    const GUID guid = {0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    EXPECT_TRUE(IsEqualGUID(guid, ReadBack<GUID>(SavedAs(guid))));
    // Any non-zero stored int is true.
    EXPECT_TRUE(ReadBack<bool>("{" + kA + I32(0) + I32(2) + "}"));
    EXPECT_FALSE(ReadBack<bool>("{" + kA + I32(0) + I32(0) + "}", true));
}

// Longer than the scratch buffer and than the block in which writes are gathered.
TEST(RecordBytes, LongStringsWriteAndReadWhole) {
    std::string longText(70000, 'q');
    longText[69999] = 'z';
    std::string value;
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    const std::string bytes = SavedAs(longText);
    ASSERT_EQ("{" + kA + I32(4) + I32(70000) + longText + "}", bytes);
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    file.m_pBuffer = new char[8];
    file.m_nBufferSize = 8;
    record.Read(false, &file);
    EXPECT_EQ(longText, value);
    EXPECT_EQ(SRI_OK, file.m_nStatus);
    EXPECT_GE(file.m_nBufferSize, 70001);
}

TEST(RecordBytes, MemoryAndNestedRecords) {
    unsigned char raw[4] = {1, 2, 3, 4};
    int inner = 5;
    TestRecord nested([&](SriBase& r) { r.AddProp("c", &inner); });
    TestRecord outer([&](SriBase& r) {
        r.AddProp("a", raw, 4);
        r.AddProp("b", &nested);
        r.AddProp("c", static_cast<SriBase*>(nullptr));
    });
    const std::string expected = Record({kA + "\x01\x02\x03\x04", kB + Record({kC + I32(0) + I32(5)}), kC});
    EXPECT_EQ(expected, Save(outer, false));

    unsigned char raw2[4] = {};
    int inner2 = 0;
    TestRecord nested2([&](SriBase& r) { r.AddProp("c", &inner2); });
    TestRecord outer2([&](SriBase& r) {
        r.AddProp("a", raw2, 4);
        r.AddProp("b", &nested2);
        r.AddProp("c", static_cast<SriBase*>(nullptr));
    });
    EXPECT_EQ(SRI_OK, Read(outer2, false, expected));
    EXPECT_EQ(0, std::memcmp(raw, raw2, 4));
    EXPECT_EQ(5, inner2);
}

TEST(RecordBytes, ARecordWithoutFields) {
    TestRecord empty;
    EXPECT_EQ("{}", Save(empty, true));
    int position = 0;
    EXPECT_EQ(SRI_OK, Read(empty, true, "{}tail", &position));
    EXPECT_EQ(2, position);
    // It passes over the entries that it meets, up to its own end.
    const std::string stored = Record({kA + I32(0) + I32(44), kB + I32(4) + I32(2) + "},"});
    EXPECT_EQ(SRI_OK, Read(empty, false, stored + "tail", &position));
    EXPECT_EQ(static_cast<int>(stored.size()), position);
}

TEST(RecordRead, OrderMissingAndUnregisteredEntries) {
    int a = 0, b = 0, z = 99;
    TestRecord record([&](SriBase& r) {
        r.AddProp("a", &a);
        r.AddProp("b", &b);
        r.AddProp("z", &z);  // absent from the stored record: keeps its value
    });
    // Stored out of order, with unregistered keys between whose values hold marker bytes:
    // the int 44 is ",", a float with a 0x7D byte, a string "},{" and a nested record.
    const std::string stored = Record({
        kB + I32(0) + I32(2),
        I32(1000) + I32(0) + I32(44),
        I32(1001) + I32(1) + "\x7D\x2C\x7B\x2C",
        I32(1002) + I32(4) + I32(3) + "},{",
        I32(1003) + Record({kA + I32(0) + I32(44), kB + I32(5) + I32(1) + std::string("}\0", 2)}),
        kA + I32(0) + I32(1),
    });
    int position = 0;
    EXPECT_EQ(SRI_OK, Read(record, false, stored, &position));
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(99, z);
    EXPECT_EQ(static_cast<int>(stored.size()), position);
}

// Code 0 serves 1-, 2- and 4-byte values: the skip takes the narrowest that ends on a marker.
TEST(RecordRead, SkipOfCodeZeroTakesTheNarrowestWidthThatLands) {
    int last = 0;
    TestRecord record([&](SriBase& r) { r.AddProp("c", &last); });
    const std::string cases[] = {
        I32(0) + "\x2C",      // a byte of 44
        I32(0) + "\x2C\x00",  // a short of 44
        I32(0) + I32(44),     // an int of 44
    };
    for (const auto& value : cases) {
        last = 0;
        EXPECT_EQ(SRI_OK, Read(record, false, Record({kA + value, kC + I32(0) + I32(3)})));
        EXPECT_EQ(3, last);
    }
}

// Stored vectors and record vectors of fields that the reader does not know are passed over
// by their counts, even when their elements hold marker bytes.
TEST(RecordRead, SkipOfVectorsByTheirCounts) {
    int last = 0;
    TestRecord record([&](SriBase& r) { r.AddProp("c", &last); });
    const std::string vectors[] = {
        I32(27) + I32(2) + LE(0.0) + std::string("\x2C\x7D\x7B\x2C\x2C\x2C\x2C\x2C", 8),  // doubles
        I32(35) + I32(2) + I32(1) + std::string("}\0", 2) + I32(0),                       // wide strings
        I32(19) + I32(2) + I32(1) + I32(44) + I32(0),                                     // ints of ints
        I32(22) + I32(2) + Record({kA + I32(0) + I32(44)}) + Record({}),                  // records
        I32(32) + I32(1) + I32(1) + Record({kB + I32(4) + I32(1) + ","}),                 // elements
        I32(58) + I32(1) + I32(255) + I32(1) + LE(44.0f) + LE(1.0f),                      // polylines
    };
    for (const auto& value : vectors) {
        last = 0;
        EXPECT_EQ(SRI_OK, Read(record, false, Record({kA + value, kC + I32(0) + I32(3)})));
        EXPECT_EQ(3, last);
    }
}

TEST(RecordRead, FailuresSetTheirStatus) {
    int a = 7, b = 8;
    std::string s = "keep";
    TestRecord record([&](SriBase& r) {
        r.AddProp("a", &a);
        r.AddProp("b", &b);
        r.AddProp("c", &s);
    });
    struct Case {
        const char* what;
        std::string bytes;
        int status;
        int a, b;  // the fields afterwards
        int position;
    };
    const std::string entryA = kA + I32(0) + I32(1);
    const std::string entryB = kB + I32(0) + I32(2);
    const Case cases[] = {
        {"no begin", "," + entryA + "}", SRI_NO_BEGIN, 7, 8, 1},
        {"no separator", "{" + entryA + entryB + "}", SRI_NO_SEPARATOR, 1, 8, 14},
        {"cut in a value", "{" + kA + I32(0) + "\x01\x00", SRI_PAST_END, 7, 8, 9},
        {"cut before the end", "{" + entryA, SRI_PAST_END, 1, 8, 13},
        {"empty data", "", SRI_PAST_END, 7, 8, 0},
        {"negative length", "{" + kC + I32(4) + I32(-1) + "}", SRI_NEGATIVE_LENGTH, 7, 8, 13},
        {"length past the end", "{" + kC + I32(4) + I32(100) + "abc}", SRI_PAST_END, 7, 8, 13},
    };
    for (const auto& c : cases) {
        a = 7, b = 8, s = "keep";
        int position = -1;
        EXPECT_EQ(c.status, Read(record, false, c.bytes, &position)) << c.what;
        EXPECT_EQ(c.a, a) << c.what;
        EXPECT_EQ(c.b, b) << c.what;
        EXPECT_EQ("keep", s) << c.what;
        EXPECT_EQ(c.position, position) << c.what;
    }
}

TEST(RecordRead, NothingIsReadOnceTheStatusIsSet) {
    int a = 7;
    TestRecord record([&](SriBase& r) { r.AddProp("a", &a); });
    const std::string bytes = SavedAs(1);
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    file.m_nStatus = SRI_NO_SEPARATOR;
    record.Read(false, &file);
    EXPECT_EQ(7, a);
    EXPECT_EQ(0, file.m_nReadPos);
    file.m_nStatus = SRI_OK;  // the host may set it back and go on
    record.Read(false, &file);
    EXPECT_EQ(1, a);
}

// A failure in a nested record ends the outer ones: nothing after it is read.
TEST(RecordRead, NestedFailureEndsTheOuterRecord) {
    int inner = 0, after = 0;
    TestRecord nested([&](SriBase& r) { r.AddProp("a", &inner); });
    TestRecord outer([&](SriBase& r) {
        r.AddProp("a", &nested);
        r.AddProp("b", &after);
    });
    const std::string stored = Record({kA + "[" + kA + I32(0) + I32(1) + "}", kB + I32(0) + I32(2)});
    EXPECT_EQ(SRI_NO_BEGIN, Read(outer, false, stored));
    EXPECT_EQ(0, after);
}

TEST(RecordRead, KeyModeAndMapLife) {
    int a = 1;
    TestRecord record([&](SriBase& r) { r.AddProp("a", &a); });
    const std::string weighted = Save(record, false);
    a = 0;
    // Read with the CRC keys, nothing matches: the entry is skipped.
    EXPECT_EQ(SRI_OK, Read(record, true, weighted));
    EXPECT_EQ(0, a);
    EXPECT_TRUE(record.KeyMode());
    EXPECT_EQ(SRI_OK, Read(record, false, weighted));
    EXPECT_EQ(1, a);
    EXPECT_EQ(3, record.registrations);  // every Save and Read registered anew

    // Fields the caller registers itself replace AddAllProp for one call.
    int b = 5;
    record.SetKeyMode(false);
    record.AddProp("b", &b);
    EXPECT_EQ(Record({kB + I32(0) + I32(5)}), Save(record, false));
    EXPECT_EQ(3, record.registrations);
}

TEST(RecordRead, CopiesTakeFieldsNotRegistrations) {
    int a = 1;
    TestRecord record([&](SriBase& r) { r.AddProp("a", &a); });
    record.SetKeyMode(false);
    record.AddProp("a", &a);
    TestRecord copy(record);
    EXPECT_TRUE(copy.KeyMode());
    EXPECT_EQ(Record({kA + I32(0) + I32(1)}), Save(copy, false));
}
