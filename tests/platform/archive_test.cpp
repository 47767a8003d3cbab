/*
 * Pins down the byte format of CArchive by writing values to memory with Store, comparing them
 * with hand-written bytes and loading bytes back. Objects and classes share one numbering that
 * starts at 1 in the order they appear; 0 stands for null and the top bit of a tag marks a class.
 * NewClass and kSampleList build such streams, and LoadList turns a failed load into its cause.
 * CDot and CTag count themselves in g_liveObjects, so leak checks compare it with a count taken
 * beforehand rather than with zero.
 */
#include <afxcoll.h>
#include <gtest/gtest.h>

#include <string>

#include "ArchiveFixtures.h"

namespace {

// Reads the bytes as a list; returns the cause of the archive exception, or -1 for none.
// The list keeps what was read, for the caller to look at and free.
int LoadList(const Bytes& bytes, CObList& list) {
    Bytes copy = bytes;
    // CMemFile works directly on this buffer, so copy is declared first and outlives both the file
    // and the archive.
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    try {
        list.Serialize(ar);
    } catch (CArchiveException* e) {
        // The cause is read first because Delete frees the exception.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// A new class: its tag, schema, name length and name.
Bytes NewClass(WORD schema, const char* name) {
    // Tag 0xFFFF announces a new class; schema and name length follow as little-endian WORDs. The
    // length's high byte is fixed at 0, so names must stay below 256 characters. NewClass(2,
    // "CTag") gives FF FF 02 00 04 00 and then the four letters.
    Bytes b = {0xFF,
               0xFF,
               static_cast<BYTE>(schema),
               static_cast<BYTE>(schema >> 8),
               static_cast<BYTE>(strlen(name)),
               0};
    return Concat({b, Ascii(name)});
}

// A list of five: a dot, a tag, the same dot again, a second dot and null.
const Bytes kSampleList = Concat({
    {0x05, 0x00},  // count
    NewClass(1, "CDot"),
    {0x07, 0x00},  // class 1, object 2
    NewClass(2, "CTag"),
    {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0},  // class 3, object 4
    {0x02, 0x00},                              // object 2 again
    {0x01, 0x80, 0x09, 0x00},                  // class 1, object 5
    {0x00, 0x00},                              // null
});

}  // namespace

TEST(CArchive, ScalarsAreLittleEndianInTheirOwnWidths) {
    const Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE(0x81) << WORD(0x0302) << LONG(-2) << DWORD(0x07060504) << int(-3) << UINT(9) << short(-4)
           << true << false << 1.5f << -2.0 << LONGLONG(-5) << ULONGLONG(0x1122334455667788ull) << L'\x263A';
    });
    const Bytes expected = {0x81, 0x02, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x05,
                            0x06, 0x07, 0xFD, 0xFF, 0xFF, 0xFF, 0x09, 0x00, 0x00,
                            0x00, 0xFC, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xC0, 0x3F,  // 1.5f
                            0,    0,    0,    0,    0,    0,    0x00, 0xC0,        // -2.0
                            0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x88,
                            0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x3A, 0x26};
    EXPECT_EQ(expected, bytes);

    Bytes copy = bytes;
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    BYTE by;
    WORD w;
    LONG l;
    DWORD dw;
    int i;
    UINT u;
    short s;
    bool t, f;
    float fl;
    double d;
    LONGLONG ll;
    ULONGLONG ull;
    wchar_t ch;
    // The stream holds no type marks, so the reads must repeat the types and order of the writes
    // exactly.
    ar >> by >> w >> l >> dw >> i >> u >> s >> t >> f >> fl >> d >> ll >> ull >> ch;
    EXPECT_EQ(0x81, by);
    EXPECT_EQ(0x0302, w);
    EXPECT_EQ(-2, l);
    EXPECT_EQ(0x07060504u, dw);
    EXPECT_EQ(-3, i);
    EXPECT_EQ(9u, u);
    EXPECT_EQ(-4, s);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(1.5f, fl);
    EXPECT_EQ(-2.0, d);
    EXPECT_EQ(-5, ll);
    EXPECT_EQ(0x1122334455667788ull, ull);
    EXPECT_EQ(L'\x263A', ch);
    // The archive read ahead into its buffer; closing puts the file where reading got to.
    ar.Close();
    EXPECT_EQ(bytes.size(), file.GetPosition());
}

TEST(CArchive, ClosingALoadLeavesTheFileAfterWhatWasRead) {
    Bytes bytes = {1, 2, 3, 4, 5};
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    WORD w;
    ar >> w;
    ar.Close();
    EXPECT_EQ(nullptr, ar.GetFile());
    EXPECT_EQ(2u, file.GetPosition());
}

TEST(CArchive, StringsCarryTheirLengthPrefix) {
    // Lengths up to 254 take one byte, FF escapes to a WORD and FF FF FF to a DWORD. 0xFFFE
    // already needs the DWORD, since as a WORD it would read FF FE FF, the same bytes as the wide
    // marker. 70000 is 0x11170, hence 70 11 01 00.
    struct Case {
        int length;
        Bytes prefix;  // after the wide marker FF FE FF
    } const kCases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.length);
        CString text;
        for (int i = 0; i < c.length; ++i) text += static_cast<wchar_t>(L'a' + i % 26);
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        const Bytes head = Concat({{0xFF, 0xFE, 0xFF}, c.prefix});
        ASSERT_EQ(head.size() + 2 * c.length, bytes.size());
        EXPECT_EQ(head, Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(head.size())));
        // An empty string ends with its head, so there is no byte to index.
        if (c.length > 0) {
            EXPECT_EQ('a', bytes[head.size()]);
        }

        Bytes copy = bytes;
        CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_TRUE(back == text);
    }
}

TEST(CArchive, NarrowStringsAreReadThroughTheCodePage) {
    struct Case {
        Bytes bytes;
        const wchar_t* text;
    } const kCases[] = {
        {{0x03, 'a', 'b', 'c'}, L"abc"},
        {{0xFF, 0x02, 0x00, 'h', 0xE9}, L"h\u00E9"},  // a WORD length; code page 1252
        {{0x00}, L""},
    };
    for (const Case& c : kCases) {
        Bytes copy = c.bytes;
        CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
        CArchive ar(&file, CArchive::load);
        // Starting with old text shows that reading an empty string clears what was there.
        CString back(L"old");
        ar >> back;
        EXPECT_TRUE(back == c.text) << back.GetString();
    }
}

TEST(CArchive, CountsAreAWordOrAnEscapedDword) {
    // FFFF is the escape, so 0xFFFE is the largest count that fits in the WORD; 0xFFFF itself is
    // written as the escape and a DWORD.
    struct Case {
        DWORD_PTR count;
        Bytes bytes;
    } const kCases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        const Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(c.bytes, bytes);
        Bytes copy = bytes;
        CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(c.count, ar.ReadCount());
    }
}

TEST(CArchive, AListNamesEachClassOnceAndRefersBackToObjects) {
    CObList list;
    CDot dot(7), second(9);
    CTag tag(L"ab");
    list.AddTail(&dot);
    list.AddTail(&tag);
    list.AddTail(&dot);
    list.AddTail(&second);
    list.AddTail(static_cast<CObject*>(nullptr));
    // Numbers follow first appearance: class CDot is 1, dot 2, class CTag 3, tag 4 and second 5.
    // The third entry is therefore just 02 00, and second names its class as 0x8001.
    EXPECT_EQ(kSampleList, Store([&](CArchive& ar) { list.Serialize(ar); }));

    const int before = g_liveObjects;
    CObList back;
    ASSERT_EQ(-1, LoadList(kSampleList, back));
    ASSERT_EQ(5, back.GetCount());
    EXPECT_EQ(before + 3, g_liveObjects);
    POSITION p = back.GetHeadPosition();
    auto* dotBack = dynamic_cast<CDot*>(back.GetNext(p));
    auto* tagBack = dynamic_cast<CTag*>(back.GetNext(p));
    ASSERT_NE(nullptr, dotBack);
    ASSERT_NE(nullptr, tagBack);
    EXPECT_EQ(7, dotBack->m_x);
    EXPECT_TRUE(tagBack->m_text == L"ab");
    EXPECT_EQ(2u, tagBack->m_loadedSchema);
    EXPECT_EQ(dotBack, back.GetNext(p));
    auto* secondBack = dynamic_cast<CDot*>(back.GetNext(p));
    ASSERT_NE(nullptr, secondBack);
    EXPECT_EQ(9, secondBack->m_x);
    EXPECT_EQ(nullptr, back.GetNext(p));
    // Two entries point to the same dot, so deleting entry by entry would free it twice.
    DeleteDistinct(back);
    EXPECT_EQ(before, g_liveObjects);
}

// Indexes from 0x7FFF on no longer fit beside the class bit: they go as a big tag and a DWORD.
TEST(CArchive, LargeIndexesTakeTheBigObjectTag) {
    std::vector<CDot> dots(0x7FFF);  // class 1, objects 2 to 0x8000
    CTag first(L"x"), second(L"y");  // class 0x8001, objects 0x8002 and 0x8003
    const Bytes bytes = Store([&](CArchive& ar) {
        for (CDot& d : dots) ar << &d;
        // dots[i] has index i + 2, so dots[0x7FFC] is object 0x7FFE, the last that fits in a WORD
        // tag, and dots[0x7FFD] is 0x7FFF, which equals the big tag and moves to a DWORD.
        ar << &dots[0x7FFC] << &dots[0x7FFD] << &first << &second;
    });
    // In the DWORD form the class bit is bit 31: second's class 0x8001 becomes 0x80008001, stored
    // as 01 80 00 80 after FF 7F.
    const Bytes tail = Concat({
        {0xFE, 0x7F},                          // object 0x7FFE
        {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},  // object 0x7FFF
        NewClass(2, "CTag"),
        {0xFF, 0xFE, 0xFF, 0x01, 'x', 0},
        {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80},
        {0xFF, 0xFE, 0xFF, 0x01, 'y', 0},  // class 0x8001
    });
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(tail, Bytes(bytes.end() - static_cast<ptrdiff_t>(tail.size()), bytes.end()));

    Bytes copy = bytes;
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    std::vector<CObject*> read;
    // Null for the class accepts objects of both kinds. Positions 0 to 0x7FFE are the dots, 0x7FFF
    // and 0x8000 the two back references, 0x8001 and 0x8002 the tags.
    for (int i = 0; i < 0x7FFF + 4; ++i) read.push_back(ar.ReadObject(nullptr));
    EXPECT_EQ(read[0x7FFC], read[0x7FFF]);
    EXPECT_EQ(read[0x7FFD], read[0x8000]);
    ASSERT_TRUE(read[0x8002]->IsKindOf(RUNTIME_CLASS(CTag)));
    EXPECT_TRUE(static_cast<CTag*>(read[0x8002])->m_text == L"y");
    // The back references at 0x7FFF and 0x8000 repeat dots that this loop frees, so they are left
    // out.
    for (int i = 0; i < 0x7FFF; ++i) delete read[i];
    delete read[0x8001];
    delete read[0x8002];
}

TEST(CArchive, ObjectsOfClassesThatAreNotSerialAreRefused) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CObList plain;  // serial: fine
    ar << &plain;
    CPtrList notSerial;
    bool refused = false;
    try {
        ar << &notSerial;
    } catch (CNotSupportedException* e) {
        e->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
}

// Every damaged archive ends in the archive's exception, and nothing read before it leaks.
TEST(CArchive, DamagedListsThrowWithoutLeaking) {
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;
    };
    // With one CDot loaded, index 1 is the class and 2 the object, so a reference to object 0x63
    // or class 5 points nowhere, and 01 00 gives a class where an object is due. The wild count
    // and the wild length, both 0xFFFFFFF0, must end in running out of data.
    std::vector<Case> cases = {
        {"unknown class", Concat({{0x01, 0x00}, NewClass(1, "CDoX"), {0x07, 0x00}}),
         CArchiveException::badClass},
        {"class that is not serial", Concat({{0x01, 0x00}, NewClass(0, "CObject")}),
         CArchiveException::badClass},
        {"class name too long", Concat({{0x01, 0x00}, NewClass(1, std::string(64, 'C').c_str())}),
         CArchiveException::badClass},
        {"stored schema of a fixed class", Concat({{0x01, 0x00}, NewClass(3, "CDot"), {0x07, 0x00}}),
         CArchiveException::badSchema},
        {"wild back reference", Concat({{0x02, 0x00}, NewClass(1, "CDot"), {0x07, 0x00}, {0x63, 0x00}}),
         CArchiveException::badIndex},
        {"back reference to a class", Concat({{0x02, 0x00}, NewClass(1, "CDot"), {0x07, 0x00}, {0x01, 0x00}}),
         CArchiveException::badIndex},
        {"unknown class index", Concat({{0x02, 0x00}, NewClass(1, "CDot"), {0x07, 0x00}, {0x05, 0x80}}),
         CArchiveException::badIndex},
        {"wild big index", Concat({{0x01, 0x00}, {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x3F}}),
         CArchiveException::badIndex},
        {"wild count", Concat({{0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, NewClass(1, "CDot"), {0x07, 0x00}}),
         CArchiveException::endOfFile},
        {"wild string length",
         Concat({{0x01, 0x00},
                 NewClass(2, "CTag"),
                 {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a', 0}}),
         CArchiveException::endOfFile},
    };
    // kSampleList has 40 bytes, so this adds 40 cases, from an empty file to one that lacks only
    // the last byte of the null tag.
    for (size_t cut = 0; cut < kSampleList.size(); ++cut)
        cases.push_back({"cut short",
                         Bytes(kSampleList.begin(), kSampleList.begin() + static_cast<ptrdiff_t>(cut)),
                         CArchiveException::endOfFile});

    const int before = g_liveObjects;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", " << c.bytes.size() << " bytes");
        CObList list;
        EXPECT_EQ(c.cause, LoadList(c.bytes, list));
        // The list holds what was loaded before the damage. An object whose own content broke off
        // must have been freed or listed too, or the count stays above before.
        DeleteDistinct(list);
        EXPECT_EQ(before, g_liveObjects);
    }
}

TEST(CArchive, AnObjectOfTheWrongClassIsRefusedWhereOneKindIsExpected) {
    // The first stream fails at once, on the tag where a dot is asked for. The second delivers the
    // dot as object 2, then fails when 02 00 is read as a CTag.
    const Bytes tagThenDot = Concat({NewClass(2, "CTag"), {0x00}, NewClass(1, "CDot"), {0x07, 0x00}});
    const Bytes dotTwice = Concat({NewClass(1, "CDot"), {0x07, 0x00}, {0x02, 0x00}});
    const int before = g_liveObjects;
    for (const Bytes* bytes : {&tagThenDot, &dotTwice}) {
        Bytes copy = *bytes;
        CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
        CArchive ar(&file, CArchive::load);
        // It stays null when the first read throws, so the delete after the catch works for both
        // streams.
        CObject* first = nullptr;
        int cause = -1;
        try {
            first = ar.ReadObject(RUNTIME_CLASS(CDot));  // a tag here is refused before it is made
            CTag* tag;
            ar >> tag;  // the dot's back reference where a tag is wanted
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(CArchiveException::badClass, cause);
        delete first;
        EXPECT_EQ(before, g_liveObjects);
    }
}
