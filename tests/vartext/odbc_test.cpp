// The database transport against a real SQLite data source through the system's ODBC: rows of
// every column type, failed connects and queries with their boxes, copies, and the quoting of
// connect values, which a PostgreSQL server that checks every password takes as they were meant.
// The data sources "DaxTest" and "DaxPostgres" come from the odbc.ini that the test scripts
// write; the tables and logins are made here through plain ODBC calls, not through the code
// under test.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include "OdbcFiller.h"
#include "PostgresServer.h"
#include "support/MessageBoxHook.h"
#include "vartext/transports/OdbcConnectText.h"

#include <string>
#include <vector>

namespace {

class Odbc : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Filler db;
        ASSERT_TRUE(db.Connected()) << "no data source DaxTest: is ODBCINI set?";
        const wchar_t* statements[] = {
            L"DROP TABLE IF EXISTS kinds",
            L"CREATE TABLE kinds (id INTEGER, n INTEGER, t TEXT, d DATE, tm TIME, ts TIMESTAMP)",
            L"INSERT INTO kinds VALUES (1, 42, 'A' || char(10) || 'B', '2024-03-05', NULL, NULL)",
            L"INSERT INTO kinds VALUES (2, -7, 'x' || char(13) || char(10) || 'y', NULL, NULL, "
            L"'2024-12-31 07:08:09')",
            L"INSERT INTO kinds VALUES (3, NULL, NULL, NULL, NULL, NULL)",
            L"INSERT INTO kinds VALUES (4, 2147483647, '\u6FC0\u5149\u6253\u6807', '1999-01-02', NULL, "
            L"'2000-02-29 23:59:58')",
            L"INSERT INTO kinds VALUES (5, 0, '', '2024-13-01', '07:08:09', '0000-01-01 00:00:00')",
            L"DROP TABLE IF EXISTS log",
            L"CREATE TABLE log (v INTEGER)",
        };
        for (const wchar_t* s : statements) ASSERT_TRUE(db.Run(s)) << CStringA(s).GetString();
    }

    static std::vector<CString> Rows(const wchar_t* query, int expectedResult = 1) {
        CDBAbstract db(L"DaxTest", L"kinds", L"", L"");
        EXPECT_EQ(1, db.Open(true, 1, 0));
        EXPECT_EQ(expectedResult, db.ExportSQLData(query));
        std::vector<CString> rows;
        db.GetRecContext(rows);
        EXPECT_EQ(1, db.Close());
        return rows;
    }
};

std::vector<std::wstring> Texts(const std::vector<CString>& rows) { return {rows.begin(), rows.end()}; }

TEST_F(Odbc, EachColumnTypeHasItsText) {
    MessageBoxHook boxes;
    struct Case {
        const wchar_t* query;
        const wchar_t* row;
    } cases[] = {
        // Integer, text without its line feed, a date with its closing space, nothing between.
        {L"SELECT n, t, d FROM kinds WHERE id = 1", L"42AB2024-03-05 "},
        // Carriage returns stay; the hour of a timestamp is padded with a space.
        {L"SELECT n, t, ts FROM kinds WHERE id = 2", L"-7x\ry2024-12-31  7:08:09"},
        {L"SELECT ts FROM kinds WHERE id = 4", L"2000-02-29 23:59:58"},
        // Every NULL is an empty text, so the row is empty but present.
        {L"SELECT n, t, d, tm, ts FROM kinds WHERE id = 3", L""},
        {L"SELECT n, t, d FROM kinds WHERE id = 4", L"2147483647\u6FC0\u5149\u6253\u68071999-01-02 "},
        // A month above 12 or a year below 1 is no date.
        {L"SELECT n, d, ts FROM kinds WHERE id = 5", L"0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::vector<std::wstring>{c.row}, Texts(Rows(c.query))) << CStringA(c.query).GetString();
    // A time is fetched as a timestamp, which the driver dates today.
    SYSTEMTIME today;
    GetLocalTime(&today);
    wchar_t expected[32];
    _snwprintf(expected, 32, L"%04u-%02u-%02u  7:08:09", today.wYear, today.wMonth, today.wDay);
    EXPECT_EQ(std::vector<std::wstring>{expected}, Texts(Rows(L"SELECT tm FROM kinds WHERE id = 5")));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Odbc, AllRowsInOrderAndNoRows) {
    EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3", L"4"}),
              Texts(Rows(L"SELECT id FROM kinds WHERE id < 5 ORDER BY id")));
    EXPECT_EQ((std::vector<std::wstring>{L"4", L"3", L"2", L"1"}),
              Texts(Rows(L"SELECT id FROM kinds WHERE id < 5 ORDER BY id DESC")));
    EXPECT_TRUE(Rows(L"SELECT id FROM kinds WHERE id > 99").empty());
}

TEST_F(Odbc, TextLongerThanOneFetchComesWhole) {
    std::wstring expected(3000, L'\u6587');
    expected.replace(1000, 1, L"z");
    Filler fill;
    ASSERT_TRUE(fill.Run(L"DROP TABLE IF EXISTS long_text"));
    ASSERT_TRUE(fill.Run(L"CREATE TABLE long_text (t TEXT)"));
    ASSERT_TRUE(fill.Run(L"INSERT INTO long_text VALUES ('" + expected + L"')"));
    EXPECT_EQ(std::vector<std::wstring>{expected}, Texts(Rows(L"SELECT t FROM long_text")));
}

TEST_F(Odbc, ShortOrMissingQueriesAndNoConnectionGiveZeroWithoutABox) {
    MessageBoxHook boxes;
    CDBAbstract db(L"DaxTest", L"", L"", L"");
    EXPECT_EQ(0, db.ExportSQLData(L"SELECT 1"));  // not connected
    ASSERT_EQ(1, db.Open(true, 1, 0));
    EXPECT_EQ(0, db.ExportSQLData(nullptr));
    EXPECT_EQ(0, db.ExportSQLData(L""));
    EXPECT_EQ(0, db.ExportSQLData(L"S"));
    EXPECT_EQ(1, db.ExportSQLData(L"SELECT 5"));
    std::vector<CString> rows{L"stale"};
    db.GetRecContext(rows);
    EXPECT_EQ(std::vector<std::wstring>{L"5"}, Texts(rows));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Odbc, ABadQueryShowsTheDriversTextAndLeavesNoConnectionBehind) {
    {
        MessageBoxHook boxes;
        CDBAbstract db(L"DaxTest", L"", L"", L"");
        ASSERT_EQ(1, db.Open(true, 1, 0));
        EXPECT_EQ(0, db.ExportSQLData(L"SELECT n FROM nowhere"));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"nowhere"))
            << CStringA(boxes.Shown()[0].text.c_str());
        // A later query on the same connection works.
        EXPECT_EQ(1, db.ExportSQLData(L"SELECT 7"));
        EXPECT_EQ(0, db.ExportSQLData(L"SELECT % FROM"));
        EXPECT_EQ(2u, boxes.Shown().size());
        // Not closed: the object frees the connection itself.
    }
    EXPECT_EQ(nullptr, AfxGetHENV());
}

TEST_F(Odbc, FailedConnectsShowOnlyTheLastAttempt) {
    struct Case {
        const wchar_t* source;
        int tries;
        int pause;
        DWORD minimumMs;  // the pauses alone: tries - 2 of them
    } cases[] = {
        {L"NoSuchSource", 1, 1000, 0},
        {L"NoSuchSource", 3, 300, 300},
        {L"DaxUnreachable", 2, 1000, 0},
        {L"DaxUnreachable", 4, 150, 300},
    };
    for (const Case& c : cases) {
        MessageBoxHook boxes;
        CDBAbstract db(c.source, L"", L"user", L"secret;pw");
        DWORD start = GetTickCount();
        EXPECT_EQ(0, db.Open(true, c.tries, c.pause));
        DWORD elapsed = GetTickCount() - start;
        EXPECT_GE(elapsed + 20, c.minimumMs) << CStringA(c.source).GetString() << " " << c.tries;
        ASSERT_EQ(1u, boxes.Shown().size()) << CStringA(c.source).GetString();
        EXPECT_FALSE(boxes.Shown()[0].text.empty());
        EXPECT_EQ(std::wstring::npos, boxes.Shown()[0].text.find(L"secret"));
        EXPECT_EQ(nullptr, db.m_pDatabase);
        EXPECT_EQ(0, db.m_bOpened);
        EXPECT_EQ(0, db.ExportSQLData(L"SELECT 1"));
    }
    EXPECT_EQ(nullptr, AfxGetHENV());
}

TEST_F(Odbc, TheConnectTextQuotesItsValuesAndIsNeverShown) {
    MessageBoxHook boxes;
    CDBAbstract db(L"No;Such", L"", L"u", L"p}w;DSN=DaxTest");
    EXPECT_EQ(0, db.Open(true, 1, 0));
    EXPECT_EQ(L"DSN={No;Such};UID=u;PWD={p}}w;DSN=DaxTest}", db.m_strConnect);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(std::wstring::npos, boxes.Shown()[0].text.find(L"p}w"));
}

TEST(OdbcConnectValue, QuotesOnlyWhatMustBe) {
    struct Case {
        const wchar_t* value;
        const wchar_t* quoted;
    } cases[] = {
        {L"", L""},
        {L"DaxTest", L"DaxTest"},
        {L"with space ", L"with space "},
        {L"\u6570\u636E", L"\u6570\u636E"},
        // A value runs to the next ";", so "=" and a brace that does not open it are plain.
        {L"p=q", L"p=q"},
        {L"x}", L"x}"},
        {L"x{y}", L"x{y}"},
        {L"a;b", L"{a;b}"},
        {L"{x", L"{{x}"},
        {L" x", L"{ x}"},
        {L"pw;DSN=Other", L"{pw;DSN=Other}"},
        {L"{}}", L"{{}}}}}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.quoted), OdbcConnectValue(c.value)) << CStringA(c.value).GetString();
    EXPECT_EQ(L"DSN=src;UID=u=1;PWD={a}}b;c}", OdbcConnectText(L"src", L"u=1", L"a}b;c"));
}

TEST_F(Postgres, EachLoginConnectsAsItsOwnUser) {
    MessageBoxHook boxes;
    for (const Login& login : kLogins) {
        CDBAbstract db(L"DaxPostgres", L"", login.user, login.password);
        ASSERT_EQ(1, db.Open(true, 1, 0)) << CStringA(login.user).GetString();
        ASSERT_EQ(1, db.ExportSQLData(L"SELECT current_user, v FROM parts ORDER BY id"));
        const std::wstring user = login.user;
        EXPECT_EQ((std::vector<std::wstring>{user + L"P-1", user + L"P-2"}), Texts(db.m_vRecords));
        EXPECT_EQ(1, db.Close());
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Postgres, AWrongPasswordIsRefusedAndNeverShown) {
    for (const Login& login : kLogins) {
        MessageBoxHook boxes;
        const std::wstring wrong = login.password + std::wstring(L"x");
        CDBAbstract db(L"DaxPostgres", L"", login.user, wrong.c_str());
        EXPECT_EQ(0, db.Open(true, 1, 0)) << CStringA(login.user).GetString();
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::wstring::npos, boxes.Shown()[0].text.find(L"password"))
            << CStringA(boxes.Shown()[0].text.c_str());
        EXPECT_EQ(std::wstring::npos, boxes.Shown()[0].text.find(login.password));
    }
}

TEST_F(Odbc, StatementsAndAFailedOneThatClosesTheConnection) {
    MessageBoxHook boxes;
    CDBAbstract db(L"DaxTest", L"", L"", L"");
    EXPECT_EQ(-1, db.ExecuteSQL(L"INSERT INTO log VALUES (1)"));  // not connected
    ASSERT_EQ(1, db.Open(false, 1, 0));
    EXPECT_EQ(0, db.ExecuteSQL(L"DELETE FROM log"));
    EXPECT_EQ(0, db.ExecuteSQL(L"INSERT INTO log VALUES (1)"));
    EXPECT_EQ(0, db.ExecuteSQL(L"INSERT INTO log VALUES (2)"));
    EXPECT_EQ(2, Filler().Count(L"SELECT COUNT(*) FROM log"));
    EXPECT_TRUE(boxes.Shown().empty());

    EXPECT_EQ(-1, db.ExecuteSQL(L"INSERT INTO nowhere VALUES (1)"));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(nullptr, db.m_pDatabase);
    EXPECT_EQ(-1, db.ExecuteSQL(L"INSERT INTO log VALUES (3)"));
    EXPECT_EQ(2, Filler().Count(L"SELECT COUNT(*) FROM log"));
}

TEST_F(Odbc, CopiesShareOneConnectionAndReleaseItOnce) {
    MessageBoxHook boxes;
    {
        CDBAbstract first(L"DaxTest", L"", L"", L"");
        ASSERT_EQ(1, first.Open(true, 1, 0));
        CDBAbstract second(first);
        CDBAbstract third;
        third = first;
        EXPECT_EQ(1, second.ExportSQLData(L"SELECT 1"));
        EXPECT_EQ(1, third.ExportSQLData(L"SELECT 2"));
        EXPECT_EQ(1, first.ExportSQLData(L"SELECT 3"));
        EXPECT_EQ(L"3", first.m_vRecords.at(0));
        // One copy closes the connection for all; the others' closes are harmless.
        EXPECT_EQ(1, second.Close());
        EXPECT_EQ(1, first.Close());
        EXPECT_EQ(0, first.ExportSQLData(L"SELECT 4"));
        EXPECT_EQ(0, third.ExportSQLData(L"SELECT 5"));  // the shared result set has no connection
        EXPECT_EQ(1, third.Close());
    }
    EXPECT_EQ(nullptr, AfxGetHENV());
    // Many objects left open, and copied, release everything when they go.
    for (int i = 0; i < 50; ++i) {
        CDBAbstract db(L"DaxTest", L"", L"", L"");
        ASSERT_EQ(1, db.Open(true, 1, 0));
        CDBAbstract copy = db;
        EXPECT_EQ(1, copy.ExportSQLData(L"SELECT id FROM kinds"));
    }
    EXPECT_EQ(nullptr, AfxGetHENV());
}

}  // namespace
