// The element base, the variable-text record and the fixed, date and time elements as a host
// drives them: advance, take the text, resynchronise; copies, clones and who deletes.
#include "drawing/RecordCases.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An element that counts its advances and answers a chosen result, as device kinds do.
struct Probe : TEXT_ELEMENT {
    explicit Probe(int kind, int result = 1, CString text = L"") : m_result(result), m_text(text) {
        m_nElementType = kind;
    }
    ~Probe() override { ++*m_deleted; }
    int GotoNext() override {
        ++m_advances;
        return m_result;
    }
    CString GetText() override { return m_text; }
    int m_result;
    CString m_text;
    int m_advances = 0;
    std::shared_ptr<int> m_deleted = std::make_shared<int>(0);
};

TEXT_FIXED_PAR* Fixed(const wchar_t* text) {
    auto* e = new TEXT_FIXED_PAR;
    e->m_csText = text;
    return e;
}

TEST(History, DropsTheOldestHalfWhenFull) {
    TEXT_ELEMENT e;
    EXPECT_EQ(L"", e.GetSentString(0));
    for (int i = 0; i < 1999; ++i) e.AddSentStringToVec(CString(std::to_wstring(i).c_str()));
    e.AddSentStringToVec(L"1999");
    EXPECT_EQ(2000u, e.m_vSentString.size());
    EXPECT_EQ(0, e.m_nSentBase);
    e.AddSentStringToVec(L"2000");
    EXPECT_EQ(1001u, e.m_vSentString.size());
    EXPECT_EQ(1000, e.m_nSentBase);
    EXPECT_EQ(L"1000", e.GetSentString(1000));  // entry numbers survive the drop
    EXPECT_EQ(L"2000", e.GetSentString(2000));
    for (int unknown : {999, 0, -5, 2001, 1 << 30}) EXPECT_EQ(L"2000", e.GetSentString(unknown)) << unknown;
    e.ClearVector();
    EXPECT_TRUE(e.m_vSentString.empty());
    EXPECT_EQ(0, e.m_nSentBase);
}

TEST(ElementCopies, TakeTheFieldsButNeverTheHistory) {
    TEXT_FIXED_PAR e;
    e.m_nElementType = 0;
    e.m_bLeadZero = 0;
    e.m_nSentBase = 3000;
    e.m_bLastLine = true;
    e.m_varAdvPara.wstrSeparator = L"|";
    e.m_nTextType = 2;
    e.m_csText = L"work";
    e.m_wstrTEXTTEXTPARText = L"stored";
    e.AddSentStringToVec(L"x");

    std::unique_ptr<TEXT_ELEMENT> clone(e.Clone());
    auto* fixed = dynamic_cast<TEXT_FIXED_PAR*>(clone.get());
    ASSERT_NE(nullptr, fixed);
    const TEXT_FIXED_PAR copied(e);
    TEXT_FIXED_PAR assigned;
    assigned.AddSentStringToVec(L"kept");
    assigned = e;
    for (const TEXT_FIXED_PAR* c : {static_cast<const TEXT_FIXED_PAR*>(fixed), &copied,
                                    static_cast<const TEXT_FIXED_PAR*>(&assigned)}) {
        EXPECT_EQ(0, c->m_bLeadZero);
        EXPECT_EQ(3000, c->m_nSentBase);
        EXPECT_EQ(L"|", c->m_varAdvPara.wstrSeparator);
        EXPECT_EQ(2, c->m_nTextType);
        EXPECT_EQ(L"work", c->m_csText);
        EXPECT_EQ(L"stored", c->m_wstrTEXTTEXTPARText);
    }
    EXPECT_TRUE(fixed->m_vSentString.empty());
    EXPECT_TRUE(copied.m_vSentString.empty());
    ASSERT_EQ(1u, assigned.m_vSentString.size());  // Copy leaves the target's history alone
    EXPECT_EQ(L"kept", assigned.m_vSentString[0]);
    EXPECT_FALSE(fixed->m_bLastLine);  // a clone is filled by Copy
}

TEST(VarText, AdvancesEveryElementAndAndsTheResults) {
    VARTEXT_PAR v;
    EXPECT_EQ(1, v.GotoNext());
    auto *a = new Probe(1), *b = new Probe(6, 0), *c = new Probe(7);
    v.vecTextElement = {a, b, c};
    EXPECT_EQ(0, v.GotoNext());
    EXPECT_EQ(1, a->m_advances);
    EXPECT_EQ(1, c->m_advances);  // after the element that had no value
    b->m_result = 1;
    EXPECT_EQ(1, v.GotoNext());
    v.DeleteAllItems();
}

TEST(VarText, PreviewShowsTextForDeviceAndOperatorInput) {
    VARTEXT_PAR v;
    v.vecTextElement = {Fixed(L"A"), new Probe(4, 1, L"tcp"), new Probe(8, 1, L"key"),
                        new Probe(5, 1, L"com"), new Probe(6, 1, L"sql")};
    EXPECT_EQ(L"ATEXTTEXTTEXTsql", v.GetText(true));
    EXPECT_EQ(L"Atcpkeycomsql", v.GetText(false));
    v.DeleteAllItems();
}

TEST(VarText, MarkingCycleOverFixedDateAndTime) {
    VARTEXT_PAR v;
    auto* year = new TEXT_DATE_PAR;
    year->m_nElementType = 2;
    auto* lineBreak = new TEXT_FIXED_PAR;
    lineBreak->m_nTextType = 1;
    auto* minute = new TEXT_TIME_PAR;
    minute->m_nElementType = 3;
    minute->m_nTimeType = 4;  // no sections: "DEFAULT"
    v.vecTextElement = {Fixed(L"LOT-"), year, lineBreak, minute};

    SYSTEMTIME now;
    GetLocalTime(&now);
    ASSERT_EQ(1, v.GotoNext());
    const CString expected = L"LOT-" + CString(std::to_wstring(now.wYear).c_str()) + L"\r\nDEFAULT";
    EXPECT_EQ(expected, v.GetText(false));
    // None of these kinds keeps a history or moves on resynchronising.
    for (TEXT_ELEMENT* e : v.vecTextElement) {
        e->SyncAfterMark(0);
        EXPECT_TRUE(e->m_vSentString.empty());
    }
    EXPECT_EQ(expected, v.GetText(false));
    v.DeleteAllItems();
    EXPECT_TRUE(v.vecTextElement.empty());
}

TEST(VarText, CopySharesTheElementsAndCloneMakesNewOnes) {
    VARTEXT_PAR v;
    v.bEnabled = 1;
    v.fTextDistance = 2.5f;
    auto* probe = new Probe(0, 1, L"p");
    v.vecTextElement = {probe, Fixed(L"f")};

    VARTEXT_PAR copy(v);
    EXPECT_EQ(v.vecTextElement, copy.vecTextElement);
    EXPECT_EQ(1, copy.Equal(&v));

    VARTEXT_PAR clone;
    clone.Clone(v);
    ASSERT_EQ(2u, clone.vecTextElement.size());
    EXPECT_NE(v.vecTextElement[1], clone.vecTextElement[1]);
    EXPECT_EQ(L"f", clone.vecTextElement[1]->GetText());
    EXPECT_EQ(1, clone.Equal(&v));

    // Equal compares the settings and the count, not the elements.
    VARTEXT_PAR other;
    other.bEnabled = 1;
    other.fTextDistance = 2.5f;
    other.vecTextElement = {Fixed(L"x"), Fixed(L"y")};
    EXPECT_EQ(1, other.Equal(&v));
    other.fTextDistance = 2.5000002f;
    EXPECT_EQ(0, other.Equal(&v));
    other.DeleteAllItems();
    EXPECT_EQ(0, other.Equal(&v));

    const std::shared_ptr<int> deleted = probe->m_deleted;
    copy.DeleteAllItems();  // the one owner of v's elements
    EXPECT_EQ(1, *deleted);
    EXPECT_EQ(2u, v.vecTextElement.size());  // v still refers to them; it must not delete
    v.vecTextElement.clear();
    clone.DeleteAllItems();
}

TEST(VarText, StoresItsSettingsButNotItsElements) {
    VARTEXT_PAR empty, holding;
    holding.vecTextElement = {Fixed(L"x")};
    for (bool mode : {true, false}) EXPECT_EQ(Save(empty, mode), Save(holding, mode));
    holding.DeleteAllItems();
}

TEST(FixedText, TextsByType) {
    // Without a main frame there is no login name.
    struct Row {
        int type;
        const wchar_t *text, *desc, *description;
    } rows[] = {
        {0, L"Lot 42", L"Lot 42", L"idc_rd_fixtxt:Lot 42"},
        {1, L"\r\n", L"idc_radio_texttype2", L"idc_rd_fixtxt:idc_radio_texttype2"},
        {2, L"ADMIN", L"idc_current_user_name", L"idc_rd_fixtxt:ADMIN"},
        {3, L"", L"", L"idc_rd_fixtxt:ERROR!"},
        {-1, L"", L"", L"idc_rd_fixtxt:ERROR!"},
    };
    for (const Row& r : rows) {
        TEXT_FIXED_PAR e;
        e.m_csText = L"Lot 42";
        e.m_nTextType = r.type;
        EXPECT_EQ(r.text, e.GetText()) << r.type;
        EXPECT_EQ(r.desc, e.GetTextDesc()) << r.type;
        EXPECT_EQ(r.description, e.GetDescription()) << r.type;
    }
}

// Translations are values: a "%" in them must not be taken as a format.
TEST(Descriptions, ShowPercentSignsOfTranslationsAsTheyStand) {
    CLang& lang = *CLang::Instance();
    const struct {
        const wchar_t* key;
        const wchar_t* text;
    } texts[] = {{L"IDC_RD_FIXTXT", L"Fixed %s%d%%"},
                 {L"IDC_RD_DATE", L"Date %s"},
                 {L"IDC_VARIABLE_TEXT_YEAR", L"Year %d:"},
                 {L"IDC_RD_TIME", L"Time %n"}};
    for (const auto& t : texts) {
        CString key = t.key, text = t.text;
        lang.SetString(key, text);
    }
    TEXT_FIXED_PAR fixed;
    fixed.m_csText = L"50% off";
    EXPECT_EQ(L"Fixed %s%d%%:50% off", fixed.GetDescription());

    SYSTEMTIME now;
    GetLocalTime(&now);
    TEXT_DATE_PAR date;
    EXPECT_EQ(L"Date %s:Year %d:" + CString(std::to_wstring(now.wYear).c_str()), date.GetDescription());
    date.m_nDateType = 12;
    EXPECT_EQ(L"Date %s:", date.GetDescription());

    TEXT_TIME_PAR time;
    time.m_nTimeType = 7;
    EXPECT_EQ(L"Time %n:unknown time format", time.GetDescription());
    time.m_nTimeType = 4;
    EXPECT_EQ(L"Time %n:", time.GetDescription());
}

TEST(UserDates, FirstKeyContainingTheValueGivesItsText) {
    TEXT_DATE_PAR e;
    const std::vector<std::wstring> months = {L"3=MAR", L"12=DEC"};
    const struct {
        const std::vector<std::wstring>* entries;
        const wchar_t *value, *result;
    } rows[] = {
        {&months, L"3", L"MAR"},
        {&months, L"12", L"DEC"},
        {&months, L"10", L"10"},
        {&months, L"1", L"DEC"},  // the first key that contains 1
    };
    const std::vector<std::wstring> spaced = {L" 3=third", L"13=x", L"a=b=c", L"plain"};
    EXPECT_EQ(L"third", e.TranslateUserDate(spaced, L"03"));   // a space reads as '0'
    EXPECT_EQ(L"plain", e.TranslateUserDate(spaced, L"lai"));  // no '=': its own key and text
    EXPECT_EQ(L"b=c", e.TranslateUserDate(spaced, L"a"));      // split at the first '='
    for (const auto& r : rows) EXPECT_EQ(r.result, e.TranslateUserDate(*r.entries, r.value)) << r.value;
}

TEST(DateElement, PrintsTodayThroughTheUserTable) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    TEXT_DATE_PAR e;
    e.m_nDateType = 4;  // day of the month
    e.m_bLeadZero = 0;
    e.m_nLastDay = 0;
    wchar_t padded[8];
    swprintf(padded, 8, L"%02d", now.wDay);
    EXPECT_EQ(padded, e.GetText());
    EXPECT_EQ(now.wDay, e.m_nLastDay);
    e.m_vUserDay = {std::wstring(padded) + L"=TODAY"};
    e.m_bUserDate = 2;  // only exactly 1 translates
    EXPECT_EQ(padded, e.GetText());
    e.m_bUserDate = 1;
    EXPECT_EQ(L"TODAY", e.GetText());
    e.m_nDateType = 9;
    EXPECT_EQ(L"Error Date Format", e.GetText());

    // A year back lands at midnight of the same day a year earlier (or 1 March).
    e.m_nDateOffsetType = 0;
    e.m_nOffset = -1;
    const CTime back = e.GetCurDay();
    EXPECT_EQ(now.wYear - 1, back.GetYear());
    EXPECT_EQ(0, back.GetHour() + back.GetMinute() + back.GetSecond());
}

}  // namespace
