// A text shape's stored element list: each element's kind ahead of its record, and reading as
// the factory that makes the class of each kind. Bytes are written out by hand; damaged lists
// end with a named status or a normal read, never past their data.
#include "drawing/RecordCases.h"
#include "serialization/GuardedBytes.h"
#include "support/MutateText.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <typeinfo>
#include <vector>

namespace {

// What a host's text shape does: it stores its variable text's elements under a key of its own.
class TextShape : public SriBase {
public:
    ~TextShape() override { DeleteAll(); }
    void AddAllProp(bool) override { AddProp("vecTextElement", &elements); }
    void DeleteAll() {
        for (TEXT_ELEMENT* e : elements) delete e;
        elements.clear();
    }
    std::vector<TEXT_ELEMENT*> elements;
};

std::string ListRecord(bool mode, std::int32_t count, const std::string& entries) {
    return "{" + I32(KeyOf("vecTextElement", mode)) + I32(32) + I32(count) + entries + "}";
}

std::string OnlyKey(bool mode, const char* key, std::int32_t value) {
    return "{" + I32(KeyOf(key, mode)) + Stored(value) + "}";
}

struct Kind {
    int code;
    const std::type_info& type;
    std::function<TEXT_ELEMENT*()> make;  // with a field of its own class changed
};

template <class E, class Change>
std::function<TEXT_ELEMENT*()> Changed(Change change) {
    return [change] {
        auto* e = new E;
        change(*e);
        return static_cast<TEXT_ELEMENT*>(e);
    };
}

std::vector<Kind> EveryKind() {
    return {
        {0, typeid(TEXT_FIXED_PAR), Changed<TEXT_FIXED_PAR>([](auto& e) { e.m_nTextType = 1; })},
        {1, typeid(TEXT_SN_PAR), Changed<TEXT_SN_PAR>([](auto& e) { e.m_nIncrement = 3; })},
        {2, typeid(TEXT_DATE_PAR), Changed<TEXT_DATE_PAR>([](auto& e) { e.m_nOffset = -3; })},
        {3, typeid(TEXT_TIME_PAR), Changed<TEXT_TIME_PAR>([](auto& e) { e.m_nTimeType = 4; })},
        {4, typeid(TEXT_TCPIP_PAR), Changed<TEXT_TCPIP_PAR>([](auto& e) { e.m_nPort = 50123; })},
        {5, typeid(TEXT_COM_PAR), Changed<TEXT_COM_PAR>([](auto& e) { e.m_nBaudRate = 115200; })},
        {6, typeid(TEXT_SQL_PAR), Changed<TEXT_SQL_PAR>([](auto& e) { e.m_nLineNo = 5; })},
        {7, typeid(TEXT_FILES_PAR), Changed<TEXT_FILES_PAR>([](auto& e) { e.m_iTextLine = 8; })},
        {8, typeid(TEXT_KEYBOARD_PAR), Changed<TEXT_KEYBOARD_PAR>([](auto& e) { e.m_iTxtNum = 4; })},
        {9, typeid(TEXTTXT_PAR), Changed<TEXTTXT_PAR>([](auto& e) { e.m_nTxtType = 2; })},
        {10, typeid(TEXTTXT_PAR), Changed<TEXTTXT_PAR>([](auto& e) { e.m_iListNum = 2; })},
        {11, typeid(TEXT_CARVIN_PAR), Changed<TEXT_CARVIN_PAR>([](auto& e) { e.m_nCarSnIncrement = 2; })},
    };
}

std::string EveryKindSaved(bool mode) {
    TextShape shape;
    for (const Kind& k : EveryKind()) {
        TEXT_ELEMENT* e = k.make();
        e->m_nElementType = k.code;
        e->m_bLeadZero = 0;
        shape.elements.push_back(e);
    }
    return Save(shape, mode);
}

TEST(ElementList, EveryKindComesBackAsItsClassInBothKeyModes) {
    for (bool mode : {true, false}) {
        const std::string stored = EveryKindSaved(mode);
        TextShape back;
        ASSERT_EQ(SRI_OK, Read(back, mode, stored)) << "key mode " << mode;
        const std::vector<Kind> kinds = EveryKind();
        ASSERT_EQ(kinds.size(), back.elements.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(kinds[i].type, typeid(*back.elements[i])) << kinds[i].code;
            EXPECT_EQ(kinds[i].code, back.elements[i]->m_nElementType);
        }
        // Every field went to the element it belongs to.
        EXPECT_EQ(stored, Save(back, mode)) << "key mode " << mode;
    }
}

TEST(ElementList, TheKindPicksTheClassAndTheRecordItsKindField) {
    const bool mode = true;
    TEXT_FIXED_PAR held;
    TextShape shape;
    shape.elements = {&held};
    // The list that a read replaces is let go, not deleted: its owner still has it.
    EXPECT_EQ(SRI_OK, Read(shape, mode, ListRecord(mode, 0, "")));
    EXPECT_TRUE(shape.elements.empty());
    EXPECT_EQ(ListRecord(mode, 0, ""), Save(shape, mode));

    const std::string entries = I32(10) + OnlyKey(mode, "m_nElementType", 10) +  //
                                I32(0) + OnlyKey(mode, "m_nTextType", 1);
    ASSERT_EQ(SRI_OK, Read(shape, mode, ListRecord(mode, 2, entries)));
    ASSERT_EQ(2u, shape.elements.size());
    EXPECT_EQ(typeid(TEXTTXT_PAR), typeid(*shape.elements[0]));
    EXPECT_EQ(10, shape.elements[0]->m_nElementType);
    ASSERT_EQ(typeid(TEXT_FIXED_PAR), typeid(*shape.elements[1]));
    EXPECT_EQ(0, shape.elements[1]->m_nElementType);
    EXPECT_EQ(1, static_cast<TEXT_FIXED_PAR*>(shape.elements[1])->m_nTextType);
}

TEST(ElementList, ASerialNumberSetsItsResetMomentsAfterReading) {
    const CTime now = CTime::GetCurrentTime();
    TextShape shape;
    auto* sn = new TEXT_SN_PAR;
    sn->m_nElementType = 1;
    sn->m_nLastMarkSecs = static_cast<int>(now.GetTime());
    sn->m_tmReset = CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    shape.elements = {sn};
    const std::string stored = Save(shape, true);
    TextShape back;
    ASSERT_EQ(SRI_OK, Read(back, true, stored));
    auto* read = dynamic_cast<TEXT_SN_PAR*>(back.elements.at(0));
    ASSERT_NE(nullptr, read);
    // Midnight today has passed since the last mark: the next reset is tomorrow's.
    EXPECT_GT(read->m_tmReset.GetTime(), now.GetTime());
    EXPECT_EQ(0, read->m_tmReset.GetHour());
}

TEST(ElementList, AFailedRecordOrAnUnknownKindEndsTheList) {
    const bool mode = true;
    struct Case {
        const char* what;
        std::int32_t count;
        std::string entries;
        int status;
        std::vector<const std::type_info*> made;
    } cases[] = {
        {"a record without its brace: the failed date ends the list, nothing more is read",
         3,
         I32(9) + OnlyKey(mode, "m_nElementType", 9) + I32(2) + "x" + I32(7) + "{}",
         SRI_NO_BEGIN,
         {&typeid(TEXTTXT_PAR), &typeid(TEXT_DATE_PAR)}},
        {"a broken serial number, with bytes enough for the count after it",
         4,
         I32(1) + "x" + std::string(4 * 6, ' '),
         SRI_NO_BEGIN,
         {&typeid(TEXT_SN_PAR)}},
        {"kind 12",
         2,
         I32(0) + OnlyKey(mode, "m_nTextType", 1) + I32(12) + "{}",
         SRI_BAD_KIND,
         {&typeid(TEXT_FIXED_PAR)}},
        {"a negative kind", 1, I32(-1) + "{}", SRI_BAD_KIND, {}},
        {"a count beyond the data", 1000, I32(0) + "{}", SRI_PAST_END, {}},
    };
    for (const Case& c : cases) {
        TextShape shape;
        EXPECT_EQ(c.status, Read(shape, mode, ListRecord(mode, c.count, c.entries))) << c.what;
        ASSERT_EQ(c.made.size(), shape.elements.size()) << c.what;
        for (std::size_t i = 0; i < c.made.size(); ++i)
            EXPECT_EQ(*c.made[i], typeid(*shape.elements[i])) << c.what << " " << i;
    }
}

// Reads bytes that end where a no-access page begins; a read past them faults.
int ReadAgainstGuard(GuardedBytes& guard, const std::string& bytes, bool mode) {
    SriFile file(guard.Place(bytes), static_cast<int>(bytes.size()));
    TextShape shape;
    shape.Read(mode, &file);
    return file.m_nStatus;
}

TEST(ElementList, CutOrDamagedListsEndInANamedStatus) {
    for (bool mode : {true, false}) {
        const std::string stored = EveryKindSaved(mode);
        GuardedBytes guard(stored.size() + 64);
        for (std::size_t length = 0; length < stored.size(); ++length) {
            const int status = ReadAgainstGuard(guard, stored.substr(0, length), mode);
            ASSERT_NE(SRI_OK, status) << "cut at " << length;
            ASSERT_TRUE(IsNamedStatus(status)) << "cut at " << length << ": " << status;
        }
        std::mt19937 random(mode ? 7 : 11);
        for (int i = 0; i < 400; ++i) {
            const int status = ReadAgainstGuard(guard, MutateText(stored, random), mode);
            ASSERT_TRUE(IsNamedStatus(status)) << "mutation " << i << ": " << status;
        }
    }
}

}  // namespace
