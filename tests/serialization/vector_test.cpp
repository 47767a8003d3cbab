// Vector fields: stored bytes worked out by hand, reading back over old contents, and the
// rules of vectors of records. Keys are weighted sums of one-letter names ("a" = 97).
#include "GuardedBytes.h"
#include "RecordFixture.h"

#include <atltime.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The only byte of a one-letter name has weight 1, so its key is the character code itself: 97 for
// "a" and 98 for "b".
const std::string kA = I32('a'), kB = I32('b');

// The value is taken by copy because the record works through its address: `value` must live until
// Save has returned. The pointer's type alone selects the kind of property, so a test names a
// vector type and nothing else.
template <class T>
std::string SavedAs(T value) {
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    return Save(record, false);
}

// Reads `bytes` into a field that starts as `start`.
template <class T>
T ReadInto(const std::string& bytes, T start, int* status = nullptr) {
    // `start` gives the read something to replace, so old elements left behind or kept in front of
    // the new ones show in the result. The record works on `value` by address, so it is returned
    // only once the read has finished.
    T value = std::move(start);
    TestRecord record([&](SriBase& r) { r.AddProp("a", &value); });
    const int s = Read(record, false, bytes);
    // The status is handed back rather than checked, because some callers expect the read to fail.
    // A caller that passes no pointer judges by the value alone.
    if (status) *status = s;
    return value;
}

// The parameter type converts first: F(1) gives the four bytes of 1.0f and D(0) the eight bytes of
// 0.0, although the caller writes an int.
std::string F(float v) { return LE(v); }
std::string D(double v) { return LE(v); }

// The weighted-sum key of a name, summed here by hand: each byte times 2i + 1.
std::int32_t Key(const char* name) {
    // For "cmd" this gives 99 * 1 + 109 * 3 + 100 * 5 = 926. The cast makes bytes above 0x7F count
    // as negative whether or not plain char is signed. An empty name gives 0.
    std::int32_t sum = 0;
    for (int i = 0; name[i]; ++i) sum += (2 * i + 1) * static_cast<signed char>(name[i]);
    return sum;
}

// A nested record of (name, value) entries, written in ascending key order.
std::string Nested(std::vector<std::pair<const char*, std::string>> entries) {
    // The list is a copy, so it can be sorted in place and callers may give the fields in any
    // order: "cmd" (926) lands before "par1" (1316) whichever was written first.
    std::sort(entries.begin(), entries.end(), [](auto& x, auto& y) { return Key(x.first) < Key(y.first); });
    std::string s = "{";
    // A size above 1 means that an entry already follows the brace, so a comma goes between
    // entries but not before the first. No entries give "{}".
    for (const auto& [name, value] : entries) s += (s.size() > 1 ? "," : "") + I32(Key(name)) + value;
    return s + "}";
}

}  // namespace

// Comparing two vectors finds the element's operator through the namespace of the element type, so
// this one stands at global scope and the next two in Gdiplus. From inside the unnamed namespace
// above, the comparison in std would not find them.
static bool operator==(const tagPOINTF& x, const tagPOINTF& y) { return x.x == y.x && x.y == y.y; }

namespace Gdiplus {
static bool operator==(const Point& x, const Point& y) { return x.X == y.X && x.Y == y.Y; }
static bool operator==(const PointF& x, const PointF& y) { return x.X == y.X && x.Y == y.Y; }
}  // namespace Gdiplus

// Vector equality covers the number of points as well, so a line with a point too few or too many
// does not match.
static bool operator==(const tagPLTLINE& x, const tagPLTLINE& y) {
    return x.flag == y.flag && x.points == y.points;
}

// After the key, each expected value is a type code, an element count and the elements back to
// back, with no separators. Elements carry no code of their own, so the outer code alone tells
// types apart: ints (39) and longs (26) both have four-byte elements. An inner vector brings only
// its own count.
TEST(VectorBytes, EachFamily) {
    const GUID guid = {0x7B2C7D2C, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    // The first three GUID fields are stored low byte first and the last eight bytes keep their
    // order. 0x7B2C7D2C therefore starts the text with 2C 7D 2C 7B, the characters ",", "}", ","
    // and "{".
    const std::string guidBytes("\x2C\x7D\x2C\x7B\x06\x05\x08\x07\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10", 16);
    using VI = std::vector<int>;
    struct Case {
        const char* what;
        std::string saved;
        std::string expected;  // the value after the key
    };
    // Traced for "ints of ints": {{1, 2}, {}} is code 19, outer count 2, inner count 2, the values
    // 1 and 2, then inner count 0 for the empty row. Times store hour, minute and second and drop
    // the date. A wide string is a length in characters followed by two bytes for each, hence the
    // explicit size that keeps the zero byte of "a\0".
    const Case cases[] = {
        {"empty doubles", SavedAs(std::vector<double>{}), I32(27) + I32(0)},
        {"doubles", SavedAs(std::vector<double>{1.0, -2.0}), I32(27) + I32(2) + D(1.0) + D(-2.0)},
        {"longs", SavedAs(std::vector<long>{-1, 7}), I32(26) + I32(2) + I32(-1) + I32(7)},
        {"bytes", SavedAs(std::vector<unsigned char>{1, 0xFF}), I32(30) + I32(2) + "\x01\xFF"},
        {"points", SavedAs(std::vector<tagPOINTF>{{1, 2}}), I32(33) + I32(1) + F(1) + F(2)},
        {"wide strings", SavedAs(std::vector<std::wstring>{L"a", L""}),
         I32(35) + I32(2) + I32(1) + std::string("a\0", 2) + I32(0)},
        {"unsigned longs", SavedAs(std::vector<unsigned long>{0x80000000ul}),
         I32(37) + I32(1) + I32(INT32_MIN)},
        {"ints", SavedAs(std::vector<int>{5}), I32(39) + I32(1) + I32(5)},
        {"floats", SavedAs(std::vector<float>{0.5f}), I32(49) + I32(1) + F(0.5f)},
        {"GUIDs", SavedAs(std::vector<GUID>{guid}), I32(57) + I32(1) + guidBytes},
        {"times of day",
         SavedAs(std::vector<CTime>{CTime(2021, 3, 4, 13, 45, 30), CTime(2000, 1, 1, 0, 0, 0)}),
         I32(56) + I32(2) + I32(13) + I32(45) + I32(30) + I32(0) + I32(0) + I32(0)},
        {"lines", SavedAs(std::vector<tagPLTLINE>{{255, {{1, 2}}}, {}}),
         I32(58) + I32(2) + I32(255) + I32(1) + F(1) + F(2) + I32(0) + I32(0)},
        {"ints of ints", SavedAs(std::vector<VI>{{1, 2}, {}}),
         I32(19) + I32(2) + I32(2) + I32(1) + I32(2) + I32(0)},
        {"Points of Points", SavedAs(std::vector<std::vector<Gdiplus::Point>>{{Gdiplus::Point(3, -4)}}),
         I32(10) + I32(1) + I32(1) + I32(3) + I32(-4)},
        {"PointFs of PointFs",
         SavedAs(std::vector<std::vector<Gdiplus::PointF>>{{}, {Gdiplus::PointF(1, 2)}}),
         I32(11) + I32(2) + I32(0) + I32(1) + F(1) + F(2)},
        {"points of points", SavedAs(std::vector<std::vector<tagPOINTF>>{{{1, 2}, {3, 4}}}),
         I32(14) + I32(1) + I32(2) + F(1) + F(2) + F(3) + F(4)},
        {"doubles of doubles", SavedAs(std::vector<std::vector<double>>{{1.0}}),
         I32(17) + I32(1) + I32(1) + D(1.0)},
        {"floats of floats", SavedAs(std::vector<std::vector<float>>{{1.0f}}),
         I32(18) + I32(1) + I32(1) + F(1)},
        {"longs of longs", SavedAs(std::vector<std::vector<long>>{{-1}}),
         I32(20) + I32(1) + I32(1) + I32(-1)},
        {"bytes of bytes", SavedAs(std::vector<std::vector<unsigned char>>{{9}, {}}),
         I32(29) + I32(2) + I32(1) + "\x09" + I32(0)},
        {"unsigned longs of unsigned longs", SavedAs(std::vector<std::vector<unsigned long>>{{3ul}}),
         I32(38) + I32(1) + I32(1) + I32(3)},
        {"empty outer", SavedAs(std::vector<VI>{}), I32(19) + I32(0)},
    };
    // A failed EXPECT lets the loop go on, so one run reports every family that differs.
    for (const auto& c : cases) EXPECT_EQ("{" + kA + c.expected + "}", c.saved) << c.what;
}

// A vector of records stores each element as a whole nested record, in which every field has its
// key and, apart from dev4P, a type code of its own.
TEST(VectorBytes, RecordElements) {
    SHAPE_MODIFY change;
    change.cmd = 7;
    change.par2 = 1.5;
    change.refPoint = {1, 2};
    FONTSCHAR named;
    named.csName = L"A";
    named.strName = L"stale";  // replaced by the name when saved
    BEZIER_4POINTF segment;
    segment.dev4P[0] = {3, 4};
    segment.LineType = 2;
    // Fields that were never assigned are stored too, so default points and zeros have to appear
    // in the expected bytes.
    const std::string zeroPoint = I32(13) + F(0) + F(0);
    // Of the device points only the first x, 3, is stored; its y of 4 appears nowhere below. The
    // order of this list does not matter, since Nested sorts it by key.
    const std::string bezier = Nested({
        {"SmoothType", I32(0) + I32(0)},
        {"LineType", I32(0) + I32(2)},
        {"p1", zeroPoint},
        {"p2", zeroPoint},
        {"p3", zeroPoint},
        {"p4", zeroPoint},
        {"dev4P", F(3)},  // four raw bytes, no code
        {"ArcCenterPoint", zeroPoint},
        {"ArcEndPoint", zeroPoint},
        {"ArcStartPoint", zeroPoint},
    });
    const std::string modify = Nested({
        {"cmd", I32(0) + I32(7)},
        {"par1", I32(2) + D(0)},
        {"par2", I32(2) + D(1.5)},
        {"par3", I32(2) + D(0)},
        {"par4", I32(2) + D(0)},
        {"refPoint", I32(13) + F(1) + F(2)},
    });
    // The two elements follow each other without a comma: the closing brace of one is met directly
    // by the opening brace of the next.
    EXPECT_EQ("{" + kA + I32(22) + I32(2) + modify + modify + "}",
              SavedAs(std::vector<SHAPE_MODIFY>{change, change}));
    EXPECT_EQ("{" + kA + I32(23) + I32(1) + bezier + "}", SavedAs(std::vector<BEZIER_4POINTF>{segment}));
    // csName has no entry of its own. Its text goes out as strName: code 5, length 1 and the two
    // bytes of "A".
    EXPECT_EQ(
        "{" + kA + I32(25) + I32(1) + Nested({{"strName", I32(5) + I32(1) + std::string("A\0", 2)}}) + "}",
        SavedAs(std::vector<FONTSCHAR>{named}));
    EXPECT_EQ("{" + kA + I32(22) + I32(0) + "}", SavedAs(std::vector<SHAPE_MODIFY>{}));
}

// Reading replaces whatever the field held with exactly the stored elements.
TEST(VectorRead, ReplacesOldContents) {
    // Whole vectors are compared, so a wrong number of elements fails as surely as a wrong
    // element.
    auto roundTrip = [](auto stored, auto old) { EXPECT_EQ(stored, ReadInto(SavedAs(stored), old)); };
    const GUID g1 = {1, 2, 3, {4}}, g2 = {5, 6, 7, {8}}, g3 = {9, 9, 9, {9}};
    roundTrip(std::vector<double>{}, std::vector<double>{1, 2, 3});
    roundTrip(std::vector<double>{0.25, -1e300}, std::vector<double>{1});
    roundTrip(std::vector<GUID>{g1, g2}, std::vector<GUID>{g3, g3, g3});
    // L"{,}" is made of record markers. It comes back whole when its stored length, 3, decides
    // where it ends, and not a search for a marker.
    roundTrip(std::vector<std::wstring>{L"a", L"", L"{,}"}, std::vector<std::wstring>{L"old"});
    roundTrip(std::vector<long>{-5, 44}, std::vector<long>{1});
    roundTrip(std::vector<unsigned long>{0xFFFFFFFFul}, std::vector<unsigned long>{});
    roundTrip(std::vector<unsigned char>{'{', ',', '}'}, std::vector<unsigned char>{1, 2, 3, 4});
    roundTrip(std::vector<int>{1, 2, 3}, std::vector<int>{9});
    roundTrip(std::vector<float>{1.5f}, std::vector<float>{2, 2});
    roundTrip(std::vector<tagPOINTF>{{1, 2}, {3, 4}}, std::vector<tagPOINTF>{{5, 6}});
    roundTrip(std::vector<tagPLTLINE>{{255, {{1, 2}}}, {0, {}}, {7, {{3, 4}, {5, 6}}}},
              std::vector<tagPLTLINE>{{1, {{9, 9}}}});
    // Four old rows shrink to three, and the empty middle row must lose its old 7.
    roundTrip(std::vector<std::vector<int>>{{1, 2}, {}, {3}},
              std::vector<std::vector<int>>{{7}, {7}, {7}, {7}});
    roundTrip(std::vector<std::vector<tagPOINTF>>{{}, {{1, 2}}},
              std::vector<std::vector<tagPOINTF>>{{{0, 0}}});
    roundTrip(std::vector<std::vector<Gdiplus::Point>>{{Gdiplus::Point(1, -1)}},
              std::vector<std::vector<Gdiplus::Point>>{});
    roundTrip(std::vector<std::vector<Gdiplus::PointF>>{{Gdiplus::PointF(0.5f, 2)}, {}},
              std::vector<std::vector<Gdiplus::PointF>>{{}});
    roundTrip(std::vector<std::vector<double>>{{1, 2}}, std::vector<std::vector<double>>{{3}});
    roundTrip(std::vector<std::vector<float>>{{1}, {2, 3}}, std::vector<std::vector<float>>{});
    roundTrip(std::vector<std::vector<long>>{{-1}}, std::vector<std::vector<long>>{{}});
    roundTrip(std::vector<std::vector<unsigned char>>{{}, {}, {1}},
              std::vector<std::vector<unsigned char>>{{2}});
    roundTrip(std::vector<std::vector<unsigned long>>{{4, 5}}, std::vector<std::vector<unsigned long>>{{6}});
}

TEST(VectorRead, TimesOfDayReadBackAsToday) {
    const auto times = ReadInto(SavedAs(std::vector<CTime>{CTime(2021, 3, 4, 13, 45, 30)}),
                                std::vector<CTime>(3, CTime(2001, 1, 1, 0, 0, 0)));
    ASSERT_EQ(1u, times.size());
    EXPECT_EQ(13, times[0].GetHour());
    EXPECT_EQ(45, times[0].GetMinute());
    EXPECT_EQ(30, times[0].GetSecond());
    // Neither the saved date (2021) nor the old contents (2001) can satisfy this. The date is not
    // in the bytes, so it has to come from the clock at the time of reading.
    EXPECT_GT(times[0].GetYear(), 2022);
    // An impossible time fails the read and leaves the vector empty.
    int status = 0;
    // Hour 24 is one past the last valid hour, 23. Minute and second are valid, so the hour alone
    // causes the failure.
    const auto bad = ReadInto("{" + kA + I32(56) + I32(1) + I32(24) + I32(0) + I32(0) + "}",
                              std::vector<CTime>(1), &status);
    EXPECT_EQ(SRI_BAD_TIME, status);
    EXPECT_TRUE(bad.empty());
}

TEST(VectorRead, LineFlagIsTheLowByteOfTheStoredInt) {
    // 0x1FF is 256 + 255: the bit above the low byte is dropped and 255 is left. The zero after it
    // is the line's point count.
    const auto lines =
        ReadInto("{" + kA + I32(58) + I32(1) + I32(0x1FF) + I32(0) + "}", std::vector<tagPLTLINE>{});
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(255, lines[0].flag);
}

TEST(VectorRead, CountsOfZeroOrLessAreEmpty) {
    // Taken as unsigned, -1 would claim 4294967295 elements. A negative count means the same as 0
    // and is not an error.
    for (std::int32_t count : {0, -1, INT32_MIN}) {
        int status = -1;
        EXPECT_TRUE(ReadInto("{" + kA + I32(27) + I32(count) + "}", std::vector<double>{1}, &status).empty());
        EXPECT_EQ(SRI_OK, status);
        // The first of two rows has the count under test and the second holds the single value 5.
        // A count of zero or less must take no bytes after itself, or the second row would be read
        // from the wrong place.
        const auto vv = ReadInto("{" + kA + I32(19) + I32(2) + I32(count) + I32(1) + I32(5) + "}",
                                 std::vector<std::vector<int>>{}, &status);
        EXPECT_EQ((std::vector<std::vector<int>>{{}, {5}}), vv);
        EXPECT_EQ(SRI_OK, status);
    }
}

// One temporary element serves every stored record: a field that a stored element lacks
// keeps the value that the element before it gave.
TEST(RecordVectorRead, AMissingFieldKeepsThePreviousElementsValue) {
    // par1 is only in the first record and par2 in neither, which tells a value carried over from
    // a default.
    const std::string first = Nested({{"cmd", I32(0) + I32(1)}, {"par1", I32(2) + D(2.5)}});
    const std::string second = Nested({{"cmd", I32(0) + I32(2)}});
    const auto changes =
        ReadInto("{" + kA + I32(22) + I32(2) + first + second + "}", std::vector<SHAPE_MODIFY>(3));
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(1, changes[0].cmd);
    EXPECT_EQ(2, changes[1].cmd);
    EXPECT_EQ(2.5, changes[1].par1);
    EXPECT_EQ(0.0, changes[1].par2);  // the default, as no element set it
}

TEST(RecordVectorRead, NamedCharactersTakeTheirStoredName) {
    // Writes ASCII text as two-byte characters, low byte first. The stored length counts
    // characters, not bytes: "Bc" becomes four bytes, so its length is 4 / 2 = 2.
    auto name = [](const char* text) {
        std::string units;
        for (const char* c = text; *c; ++c) units += std::string{*c, '\0'};
        return Nested({{"strName", I32(5) + I32(static_cast<int>(units.size() / 2)) + units}});
    };
    // The third lacks its name: the name is reset from the empty working copy before reading.
    const auto chars = ReadInto("{" + kA + I32(25) + I32(3) + name("A") + name("Bc") + "{}" + "}",
                                std::vector<FONTSCHAR>(1));
    ASSERT_EQ(3u, chars.size());
    EXPECT_STREQ(L"A", chars[0].csName.GetString());
    EXPECT_STREQ(L"Bc", chars[1].csName.GetString());
    EXPECT_EQ(L"Bc", chars[1].strName);
    // "Bc" does not carry over into the nameless third element, unlike par1 in the test above.
    EXPECT_TRUE(chars[2].csName.IsEmpty());
    EXPECT_TRUE(chars[2].strName.empty());
}

TEST(RecordVectorRead, SegmentsKeepOnlyTheFirstFourBytesOfTheirDevicePoints) {
    BEZIER_4POINTF segment;
    // The points become (1, 5), (2, 6), (3, 7) and (4, 8). No coordinate is zero, so a zero found
    // after reading is one that was not stored.
    for (int i = 0; i < 4; ++i) segment.dev4P[i] = {1.0f + i, 5.0f + i};
    segment.p3 = {7, 8};
    segment.SmoothType = 3;
    const auto read = ReadInto(SavedAs(std::vector<BEZIER_4POINTF>{segment}), std::vector<BEZIER_4POINTF>{});
    ASSERT_EQ(1u, read.size());
    // The four stored bytes are exactly the x of the first point, so 1.0 survives, while its y and
    // the other three points have the zeros of a new segment.
    EXPECT_EQ(1.0f, read[0].dev4P[0].x);
    EXPECT_EQ(0.0f, read[0].dev4P[0].y);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE((read[0].dev4P[i] == tagPOINTF{0, 0})) << i;
    EXPECT_TRUE((read[0].p3 == tagPOINTF{7, 8}));
    EXPECT_EQ(3, read[0].SmoothType);
    // Copies carry all four device points.
    const BEZIER_4POINTF copy(segment);
    EXPECT_TRUE((copy.dev4P[3] == tagPOINTF{4, 8}));
}

// A failed element ends the vector as the failed read left it: what the count claims beyond it
// is not built, and the status ends the outer record.
TEST(RecordVectorRead, AFailedElementEndsTheVector) {
    int after = 0;
    std::vector<SHAPE_MODIFY> changes;
    TestRecord record([&](SriBase& r) {
        r.AddProp("a", &changes);
        r.AddProp("b", &after);
    });
    const std::string good = Nested({{"cmd", I32(0) + I32(5)}});
    // par1 is complete before the "X", which stands where a "," or "}" belongs, so the element
    // fails after its value has been taken.
    const std::string bad = "{" + I32(Key("par1")) + I32(2) + D(4.0) + "X";  // no separator
    int position = 0;
    // The two records after the bad one and the field "b" are well formed, so only the failure
    // keeps them from being read.
    const std::string bytes =
        "{" + kA + I32(22) + I32(4) + good + bad + good + good + "," + kB + I32(0) + I32(1) + "}";
    EXPECT_EQ(SRI_NO_SEPARATOR, Read(record, false, bytes, &position));
    // The failed element stays in the vector. Its cmd of 5 is carried over from the first element,
    // and its par1 of 4.0 was read before the failure.
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(5, changes[1].cmd);
    EXPECT_EQ(4.0, changes[1].par1);
    EXPECT_EQ(0, after);
    // 13 is the opening brace plus four bytes each for key, code and count. With 14 bytes in
    // `good` and 18 in `bad`, reading stops at 45, just after the "X".
    EXPECT_EQ(13 + static_cast<int>(good.size() + bad.size()), position);
}

// Only a host's own property can meet a status that is already set: it empties its vector and
// takes nothing.
TEST(VectorRead, ASetStatusEmptiesTheVectorAndReadsNothing) {
    std::vector<std::vector<tagPOINTF>> lines{{{1, 1}}};
    // A property is read here without a record around it, so the bytes start at the type code and
    // have neither brace nor key. They hold one empty row.
    const std::string bytes = I32(14) + I32(1) + I32(0);
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    file.m_nStatus = SRI_NO_BEGIN;
    SriVVtagPointF exported(&lines);
    SriBase& property = exported;
    property.Read(false, &file);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(0, file.m_nReadPos);
    file.m_nStatus = SRI_OK;
    // Clearing the status is the only change made to the file, and the same property now reads.
    // Two old rows give way to the one stored row, and the position of 12, three ints, confirms
    // that the refused read took none of them.
    lines = {{{2, 2}}, {}};
    property.Read(false, &file);
    EXPECT_EQ((std::vector<std::vector<tagPOINTF>>{{}}), lines);
    EXPECT_EQ(12, file.m_nReadPos);
}

namespace {

// Numbers whose bytes are all record markers: "," "}" "{" ",".
const std::uint32_t kMarkerBits = 0x2C7B7D2Cu;
// memcpy moves the bit pattern without converting the number. The pattern is an ordinary small
// value and not a NaN, so vectors that hold it compare equal to their copies.
float MarkerFloat() {
    float f;
    std::memcpy(&f, &kMarkerBits, 4);
    return f;
}
// Both halves hold the same pattern, so all eight bytes are markers whichever half is stored
// first.
double MarkerDouble() {
    const std::uint64_t bits = (std::uint64_t{kMarkerBits} << 32) | kMarkerBits;
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

// A field of every vector type, each holding marker bytes in its counts or its elements,
// between two ints.
struct EveryVector : SriBase {
    int first = 0, last = 0;
    // 44 is "," and 0x7D7B, stored low byte first, reads as "{}".
    std::vector<long> longs{44, 0x7D7B};
    std::vector<double> doubles{MarkerDouble()};
    // The parentheses matter: braces would make a vector of two bytes, 44 and '}', instead of 44
    // bytes, and the count would no longer be a marker.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(44, '}');  // a count of ","
    std::vector<tagPOINTF> points{{MarkerFloat(), 44.0f}};
    std::vector<std::wstring> texts{L"{,}", L"", L"}"};
    std::vector<unsigned long> ulongs{kMarkerBits};
    std::vector<int> ints{123, 125, 44};
    std::vector<float> floats{MarkerFloat()};
    std::vector<CTime> times{CTime(2020, 1, 2, 11, 44, 44)};  // ",", ","
    std::vector<GUID> ids{{kMarkerBits, 0x7B7D, 0x2C2C, {'{', '}', ',', ',', '{', '}', 0, 1}}};
    std::vector<tagPLTLINE> lines{{'}', {{MarkerFloat(), 1}}}, {',', {}}};
    std::vector<std::vector<Gdiplus::Point>> pointRows{{Gdiplus::Point(44, 125)}, {}};
    std::vector<std::vector<Gdiplus::PointF>> pointFRows{{Gdiplus::PointF(MarkerFloat(), 2)}};
    std::vector<std::vector<tagPOINTF>> tagPointRows{std::vector<tagPOINTF>(123), {}};  // "{" points
    std::vector<std::vector<double>> doubleRows{{MarkerDouble()}, {}};
    std::vector<std::vector<float>> floatRows{{MarkerFloat()}};
    // The first row has "," as its value, the second 125 zeros so that its count is "}".
    std::vector<std::vector<int>> intRows{{44}, std::vector<int>(125)};
    std::vector<std::vector<long>> longRows{{0x7B}};
    std::vector<std::vector<unsigned char>> byteRows{{'{', '{'}, {','}};
    std::vector<std::vector<unsigned long>> ulongRows{{kMarkerBits}};
    std::vector<SHAPE_MODIFY> changes = MakeChanges();
    std::vector<BEZIER_4POINTF> segments = MakeSegments();
    std::vector<FONTSCHAR> chars = MakeChars();

    static std::vector<SHAPE_MODIFY> MakeChanges() {
        std::vector<SHAPE_MODIFY> v(2);
        v[0].cmd = 44;
        v[1].par3 = MarkerDouble();
        return v;
    }
    static std::vector<BEZIER_4POINTF> MakeSegments() {
        std::vector<BEZIER_4POINTF> v(1);
        // The device point is stored as raw bytes without a code, so only a scan can pass
        // over it: it holds no marker byte.
        v[0].dev4P[0].x = 1.5f;
        v[0].LineType = '}';
        return v;
    }
    static std::vector<FONTSCHAR> MakeChars() {
        std::vector<FONTSCHAR> v(2);
        v[0].csName = L"},{";
        return v;
    }

    // The names given here decide the stored keys, and the partial readers in the tests below find
    // their fields by giving the same names. The flag is ignored, so both key modes register the
    // same set. A new member needs its line here, or it is neither saved nor read.
    void AddAllProp(bool) override {
        AddProp("first", &first);
        AddProp("longs", &longs);
        AddProp("doubles", &doubles);
        AddProp("bytes", &bytes);
        AddProp("points", &points);
        AddProp("texts", &texts);
        AddProp("ulongs", &ulongs);
        AddProp("ints", &ints);
        AddProp("floats", &floats);
        AddProp("ids", &ids);
        AddProp("times", &times);
        AddProp("lines", &lines);
        AddProp("pointRows", &pointRows);
        AddProp("pointFRows", &pointFRows);
        AddProp("tagPointRows", &tagPointRows);
        AddProp("doubleRows", &doubleRows);
        AddProp("floatRows", &floatRows);
        AddProp("intRows", &intRows);
        AddProp("longRows", &longRows);
        AddProp("byteRows", &byteRows);
        AddProp("ulongRows", &ulongRows);
        AddProp("changes", &changes);
        AddProp("segments", &segments);
        AddProp("chars", &chars);
        AddProp("last", &last);
    }
};

}  // namespace

// A reader that knows only some of the fields passes over the others by their counts, marker
// bytes and all, and reads the rest.
TEST(VectorSkip, UnknownFieldsOfEveryVectorTypeArePassedOver) {
    for (bool keyMode : {true, false}) {
        EveryVector all;
        all.first = 44;
        all.last = 0x7D;
        std::ostringstream out;
        SriFile saving(&out);
        all.Save(keyMode, &saving);
        const std::string bytes = out.str();

        int first = 0, last = 0;
        std::vector<std::wstring> texts;
        std::vector<std::vector<int>> intRows;
        TestRecord some([&](SriBase& r) {
            r.AddProp("first", &first);
            r.AddProp("texts", &texts);
            r.AddProp("intRows", &intRows);
            r.AddProp("last", &last);
        });
        int position = 0;
        EXPECT_EQ(SRI_OK, Read(some, keyMode, bytes, &position)) << keyMode;
        // The whole record must be consumed, not just as much as it takes to find the known
        // fields.
        EXPECT_EQ(static_cast<int>(bytes.size()), position);
        EXPECT_EQ(44, first);
        EXPECT_EQ(0x7D, last);
        EXPECT_EQ(all.texts, texts);
        EXPECT_EQ(all.intRows, intRows);

        // And every field reads back whole into a record that knows them all.
        EveryVector back;
        // A new EveryVector already equals `all` apart from the two ints, so clearing these two
        // makes sure that their contents come from the bytes. In the other vectors, elements
        // appended to the old ones would break the comparison.
        back.longs.clear();
        back.chars.clear();
        EXPECT_EQ(SRI_OK, Read(back, keyMode, bytes));
        EXPECT_EQ(all.longs, back.longs);
        EXPECT_EQ(all.bytes, back.bytes);
        EXPECT_EQ(all.lines, back.lines);
        EXPECT_EQ(all.pointRows, back.pointRows);
        EXPECT_EQ(all.byteRows, back.byteRows);
        ASSERT_EQ(2u, back.chars.size());
        EXPECT_STREQ(L"},{", back.chars[0].csName.GetString());
        // Saving again covers the fields not compared one by one. It holds for times and segments
        // too, since what their reading does not restore, the date and the other device
        // coordinates, is not stored either.
        EXPECT_EQ(bytes, Save(back, keyMode));
    }
}

// Each cut of a stored record, read from bytes that end where a no-access page begins, stops
// with a status and never reads past its end, both by the vector readers and by the skip.
TEST(DamagedVectors, EveryCutEndsWithAStatus) {
    EveryVector all;
    const std::string bytes = Save(all, true);
    GuardedBytes guard(bytes.size());
    // The loop stops short of the full size, because the whole record reads without an error.
    // Length 0 is included, where even the opening brace is missing.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string cut = bytes.substr(0, length);
        SriFile file(guard.Place(cut), static_cast<int>(length));
        // Each cut gets a new target, since a failed read leaves a partly replaced one behind.
        EveryVector full;
        full.Read(true, &file);
        ASSERT_NE(SRI_OK, file.m_nStatus) << length;
        ASSERT_TRUE(IsNamedStatus(file.m_nStatus)) << length;
        ASSERT_LE(file.m_nReadPos, static_cast<int>(length));

        // Status and position live in the SriFile, so the second reader needs a new one over the
        // same cut. It knows only `last` and therefore skips every other field it meets.
        SriFile again(guard.Place(cut), static_cast<int>(length));
        int last = 0;
        TestRecord some([&](SriBase& r) { r.AddProp("last", &last); });
        some.Read(true, &again);
        ASSERT_TRUE(IsNamedStatus(again.m_nStatus)) << length;
        ASSERT_LE(again.m_nReadPos, static_cast<int>(length));
    }
}

// Counts far beyond the data are refused before anything grows: the vector stays empty and
// the status says the data ended.
TEST(DamagedVectors, WildCountsAllocateNothing) {
    std::vector<double> doubles;
    std::vector<std::wstring> texts;
    std::vector<GUID> ids;
    std::vector<tagPLTLINE> lines;
    std::vector<std::vector<int>> intRows;
    std::vector<std::vector<tagPOINTF>> pointRows;
    std::vector<SHAPE_MODIFY> changes;
    std::vector<FONTSCHAR> chars;
    TestRecord record([&](SriBase& r) {
        r.AddProp("a", &doubles);
        r.AddProp("b", &texts);
        r.AddProp("c", &ids);
        r.AddProp("d", &lines);
        r.AddProp("e", &intRows);
        r.AddProp("f", &pointRows);
        r.AddProp("g", &changes);
        r.AddProp("h", &chars);
    });
    // There is no closing brace: the data ends with the value, so a reader that believed the count
    // would run straight to the end.
    auto entry = [](char name, const std::string& value) { return "{" + I32(name) + value; };
    // Several counts wrap when multiplied by the element size in 32 bits: 0x20000000 GUIDs of 16
    // bytes come to 2^33, which wraps to 0, and 0x10000000 doubles to 0x80000000, negative as an
    // int. A size check on such a product would let them through.
    const std::string wild[] = {
        entry('a', I32(27) + I32(INT32_MAX)),
        entry('a', I32(27) + I32(0x10000000) + D(1)),
        entry('b', I32(35) + I32(0x40000000) + I32(0)),
        entry('b', I32(35) + I32(1) + I32(0x7FFFFFF0)),  // a text's length
        entry('c', I32(57) + I32(0x20000000)),
        entry('d', I32(58) + I32(1) + I32(255) + I32(0x7FFFFFFF)),  // a line's point count
        entry('e', I32(19) + I32(0x3FFFFFFF)),
        entry('e', I32(19) + I32(1) + I32(0x3FFFFFFF) + I32(1)),  // an inner count
        entry('f', I32(14) + I32(2) + I32(0) + I32(0x1FFFFFFF)),
        entry('g', I32(22) + I32(0x7FFFFFFF) + "{}"),
        entry('h', I32(25) + I32(0x40000000) + "{}{}"),
        entry('z', I32(27) + I32(INT32_MAX)),  // unknown: passed over up to the data's end
        entry('z', I32(22) + I32(INT32_MAX) + "{}"),
    };
    // Each vector has exactly one element before each case, so the total starts at 8 and an
    // untouched vector still counts as 1.
    auto fill = [&] {
        doubles = {1}, texts = {L"x"}, ids.resize(1), lines.resize(1), intRows = {{1}}, pointRows = {{}};
        changes.resize(1), chars.resize(1);
    };
    auto elements = [&] {
        return doubles.size() + texts.size() + ids.size() + lines.size() + intRows.size() + pointRows.size() +
               changes.size() + chars.size();
    };
    // The longest entry is 21 bytes, so 64 holds each of them.
    GuardedBytes guard(64);
    for (const auto& bytes : wild) {
        fill();
        SriFile file(guard.Place(bytes), static_cast<int>(bytes.size()));
        record.Read(false, &file);
        EXPECT_EQ(SRI_PAST_END, file.m_nStatus) << bytes.size();
        EXPECT_LE(file.m_nReadPos, static_cast<int>(bytes.size()));
        // The vector under the wild count is emptied; the others are never reached.
        const bool known = bytes[1] != 'z';
        // Eight less the one emptied leaves 7. Valid data before the wild count does not survive
        // either: in the "f" case an empty row precedes the bad inner count, and the vector still
        // ends empty.
        EXPECT_EQ(known ? 7u : 8u, elements()) << bytes.size();
    }
}
