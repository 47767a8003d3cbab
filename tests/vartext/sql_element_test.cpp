// The database element against the SQLite data source "DaxTest": the row walk of a marking run,
// the text without stepping, column formats and NULLs, failures with their boxes, and the
// password, which no stored byte holds in the clear and which a PostgreSQL server that checks it
// still accepts after storing.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include "OdbcFiller.h"
#include "PostgresServer.h"
#include "support/CStringPrint.h"
#include "support/MessageBoxHook.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SqlElement : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Filler db;
        ASSERT_TRUE(db.Connected()) << "no data source DaxTest: is ODBCINI set?";
        const wchar_t* statements[] = {
            L"DROP TABLE IF EXISTS walk",
            L"CREATE TABLE walk (id INTEGER, v TEXT)",
            L"INSERT INTO walk VALUES (1, 'a'), (2, 'b'), (3, 'c')",
            L"DROP TABLE IF EXISTS parts",
            L"CREATE TABLE parts (id INTEGER, n INTEGER, t TEXT, d DATE, ts TIMESTAMP)",
            L"INSERT INTO parts VALUES (1, 7, '\u6FC0\u5149 %s%n', '2024-03-05', '2025-01-02 03:04:05')",
            L"INSERT INTO parts VALUES (2, NULL, NULL, NULL, NULL)",
        };
        for (const wchar_t* s : statements) ASSERT_TRUE(db.Run(s)) << CStringA(s).GetString();
    }

    static std::unique_ptr<TEXT_SQL_PAR> Element(const wchar_t* query, int line = 1, int increment = 1) {
        auto e = std::make_unique<TEXT_SQL_PAR>();
        e->m_nElementType = 6;
        e->m_csDataSource = L"DaxTest";
        e->m_csSqlCmd = query;
        e->m_nLineNo = line;
        e->m_nIncrement = increment;
        return e;
    }
};

TEST_F(SqlElement, WalksTheRowsMarkByMark) {
    struct Step {
        const wchar_t* text;
        int lineAfter;
    };
    struct Case {
        const char* what;
        int line, increment, autoReset, readAll;
        const wchar_t* query;
        std::vector<Step> steps;
    } cases[] = {
        {"auto reset starts again at row 1, without stepping past it",
         3,
         1,
         1,
         0,
         L"SELECT v FROM walk ORDER BY id",
         {{L"c", 4}, {L"a", 1}, {L"a", 2}}},
        {"past the end without auto reset",
         3,
         1,
         0,
         0,
         L"SELECT v FROM walk ORDER BY id",
         {{L"c", 4}, {L"NULL", 4}, {L"NULL", 4}}},
        {"an increment of 2", 1, 2, 0, 0, L"SELECT v FROM walk ORDER BY id", {{L"a", 3}, {L"c", 5}}},
        {"a row number below 1", 0, 1, 1, 0, L"SELECT v FROM walk", {{L"NULL", 0}}},
        {"all rows, with no line feed after the last",
         2,
         1,
         0,
         1,
         L"SELECT v FROM walk ORDER BY id",
         {{L"a\nb\nc", 2}}},
        {"no rows", 1, 1, 1, 1, L"SELECT v FROM walk WHERE id > 9", {{L"NULL", 1}}},
        {"a row of NULLs", 1, 1, 0, 0, L"SELECT n, t FROM parts WHERE id = 2", {{L"NULL", 2}}},
    };
    for (const Case& c : cases) {
        auto e = Element(c.query, c.line, c.increment);
        e->m_bAutoReset = c.autoReset;
        e->m_bReadAll = c.readAll;
        std::vector<std::wstring> history;
        for (const Step& step : c.steps) {
            EXPECT_EQ(1, e->GotoNext()) << c.what;
            EXPECT_EQ(CString(step.text), e->m_csCurrentRec) << c.what;
            EXPECT_EQ(step.lineAfter, e->m_nLineNo) << c.what;
            history.push_back(step.text);
        }
        EXPECT_EQ(history, std::vector<std::wstring>(e->m_vSentString.begin(), e->m_vSentString.end()))
            << c.what;
    }
}

TEST_F(SqlElement, ColumnsAreJoinedInTheirFormatsAndTextIsNoFormatString) {
    auto e = Element(L"SELECT n, t, d, ts FROM parts WHERE id = 1");
    ASSERT_EQ(1, e->GotoNext());
    EXPECT_EQ(CString(L"7\u6FC0\u5149 %s%n2024-03-05 2025-01-02  3:04:05"), e->m_csCurrentRec);
}

TEST_F(SqlElement, TheTextQueriesAgainWithoutStepping) {
    auto e = Element(L"SELECT v FROM walk ORDER BY id", 2);
    EXPECT_EQ(L"b", e->GetText());
    EXPECT_EQ(L"b", e->GetText());
    EXPECT_EQ(2, e->m_nLineNo);
    EXPECT_TRUE(e->m_vSentString.empty());
    // Past the end, auto reset sets the row back to 1 here too.
    e->m_nLineNo = 4;
    e->m_bAutoReset = 1;
    EXPECT_EQ(L"a", e->GetText());
    EXPECT_EQ(1, e->m_nLineNo);
    // A row without text shows the query instead.
    auto empty = Element(L"SELECT t FROM parts WHERE id = 2");
    EXPECT_EQ(L"SELECT t FROM parts WHERE id = 2", empty->GetText());
    EXPECT_EQ(L"", empty->m_csCurrentRec);
}

TEST_F(SqlElement, FailuresChangeNothingAndShowTheDatabasesText) {
    MessageBoxHook boxes;
    auto e = Element(L"SELECT v FROM nowhere", 2);
    e->m_csCurrentRec = L"before";
    e->m_vRows = {L"kept"};
    EXPECT_EQ(0, e->GotoNext());
    EXPECT_EQ(L"NULL", e->GetText());
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"nowhere"));
    EXPECT_EQ(L"before", e->m_csCurrentRec);
    EXPECT_EQ(2, e->m_nLineNo);
    EXPECT_EQ(std::vector<CString>{L"kept"}, e->m_vRows);
    EXPECT_TRUE(e->m_vSentString.empty());
    // The connection that the failed query left open is gone with its call.
    EXPECT_EQ(nullptr, AfxGetHENV());

    // An unreachable source is tried m_nSelectCount times, and only the last try is shown.
    auto unreachable = Element(L"SELECT 1");
    unreachable->m_csDataSource = L"DaxUnreachable";
    unreachable->m_nSelectCount = 4;
    unreachable->m_nSelectInterval = 150;
    const DWORD start = GetTickCount();
    EXPECT_EQ(0, unreachable->GotoNext());
    EXPECT_GE(GetTickCount() - start + 20, 300u);  // two pauses: none before the last try
    EXPECT_EQ(3u, boxes.Shown().size());
    EXPECT_EQ(nullptr, AfxGetHENV());
}

TEST_F(SqlElement, FollowsTheMarkNumberAndCopiesWithoutRows) {
    auto e = Element(L"SELECT v FROM walk ORDER BY id");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(1, e->GotoNext());
    e->SyncAfterMark(1);
    EXPECT_EQ(L"b", e->m_csCurrentRec);

    TEXT_SQL_PAR copy;
    copy = *e;
    EXPECT_TRUE(copy.m_vRows.empty());
    EXPECT_EQ(4, copy.m_nLineNo);
    EXPECT_EQ(L"b", copy.m_csCurrentRec);
    std::unique_ptr<TEXT_ELEMENT> clone(e->Clone());
    EXPECT_EQ(L"SELECT v FROM walk ORDER BY id", dynamic_cast<TEXT_SQL_PAR&>(*clone).m_csSqlCmd);

    VARTEXT_PAR text;
    text.vecTextElement = {e.get()};
    text.SaveCurVar();
    EXPECT_EQ(4, e->m_nLineNoBack);

    const CString label = CLang::Instance()->GetString(L"IDC_RD_SQL") + L":";
    EXPECT_EQ(label + L"b", e->GetDescription());
    e->m_csDatabase = L"lots";
    EXPECT_EQ(label + L"lots", e->GetDescription());
}

std::string SavedBytes(SriBase& record) {
    std::ostringstream out;
    SriFile file(&out);
    record.Save(true, &file);
    return out.str();
}

// Reads a stored element as its owner does, setting the working copies from the stored texts.
// Gives the file's status.
int ReadBack(const std::string& stored, TEXT_SQL_PAR& back) {
    SriFile in(stored.data(), static_cast<int>(stored.size()));
    back.Read(true, &in);
    back.m_csDataSource = back.m_wstrDateSoure.c_str();
    back.m_csUserID = back.m_wstrUserID.c_str();
    back.m_csUserPwd = back.m_wstrUserPwd.c_str();
    back.m_csSqlCmd = back.m_wstrSqlCmd.c_str();
    return in.m_nStatus;
}

bool Holds(const std::string& bytes, const wchar_t* text) {
    const std::string wide(reinterpret_cast<const char*>(text), 2 * wcslen(text));
    return bytes.find(wide) != std::string::npos;
}

TEST_F(SqlElement, ThePasswordIsStoredProtectedAndOnlyOnce) {
    auto e = Element(L"SELECT v FROM walk ORDER BY id");
    e->m_csUserPwd = L"S3cret;pw";
    const std::string first = SavedBytes(*e);
    EXPECT_FALSE(Holds(first, L"S3cret"));
    EXPECT_TRUE(IsProtectedText(e->m_wstrUserPwd.c_str()));
    EXPECT_EQ(L"S3cret;pw", ReadProtectedText(e->m_wstrUserPwd.c_str()));

    // The owner copies the stored form into the working copy after reading: it still connects,
    // and it is stored as it stands, not protected a second time.
    TEXT_SQL_PAR back;
    ASSERT_EQ(SRI_OK, ReadBack(first, back));
    EXPECT_EQ(e->m_wstrUserPwd, back.m_wstrUserPwd);
    back.m_nLineNo = 1;
    EXPECT_EQ(1, back.GotoNext());
    EXPECT_EQ(L"a", back.m_csCurrentRec);
    SavedBytes(back);
    EXPECT_EQ(e->m_wstrUserPwd, back.m_wstrUserPwd);

    // An empty one stays empty.
    back.m_csUserPwd.Empty();
    SavedBytes(back);
    EXPECT_TRUE(back.m_wstrUserPwd.empty());
}

// Only a text that this user really opens counts as protected. Any other, however much it looks
// like one, is a password as typed: never stored in the clear, and read back whole.
TEST_F(SqlElement, APasswordThatOnlyLooksProtectedIsProtectedToo) {
    CString damaged = ProtectText(L"pw");
    const int last = damaged.GetLength() - 1;
    damaged.SetAt(last, damaged[last] == L'0' ? L'1' : L'0');
    ASSERT_EQ(damaged, ReadProtectedText(damaged));
    for (const CString& typed :
         {CString(L"DPAPI:00"), CString(L"DPAPI:00FF10"), CString(L"DPAPI:0a0b"), damaged}) {
        SCOPED_TRACE(CStringA(typed).GetString());
        auto e = Element(L"SELECT v FROM walk ORDER BY id");
        e->m_csUserPwd = typed;
        const std::string stored = SavedBytes(*e);
        EXPECT_FALSE(Holds(stored, typed.GetString()));
        TEXT_SQL_PAR back;
        ASSERT_EQ(SRI_OK, ReadBack(stored, back));
        EXPECT_EQ(typed, ReadProtectedText(back.m_csUserPwd));
    }
}

TEST_F(Postgres, AStoredElementLogsInWithItsUserAndPassword) {
    MessageBoxHook boxes;
    TEXT_SQL_PAR e;
    e.m_nElementType = 6;
    e.m_csDataSource = L"DaxPostgres";
    e.m_csUserID = kLogins[0].user;
    e.m_csUserPwd = kLogins[0].password;
    e.m_csSqlCmd = L"SELECT current_user || v FROM parts ORDER BY id";
    e.m_nLineNo = 2;
    e.m_nIncrement = 1;
    const std::string stored = SavedBytes(e);

    TEXT_SQL_PAR back;
    ASSERT_EQ(SRI_OK, ReadBack(stored, back));
    ASSERT_EQ(1, back.GotoNext());
    EXPECT_EQ(CString(kLogins[0].user) + L"P-2", back.m_csCurrentRec);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
