// The PostgreSQL server that the test scripts start on loopback, described as "DaxPostgres", with
// logins whose names and passwords hold what a connect text must carry unchanged. The server
// checks every password. Where the scripts start none (the emulated 32-bit machine), the suites
// that use it skip; where they promise one (DAX_PG_REQUIRED), its absence is a failure.
#pragma once

#include <gtest/gtest.h>

#include "OdbcFiller.h"

#include <string>

struct Login {
    const wchar_t* user;
    const wchar_t* password;
};
inline constexpr Login kLogins[] = {
    {L"a=b", L"s;e{c}r=t"},    // braces, "=" and ";" inside a quoted value
    {L"dax_brace", L"{p}=w"},  // a value that starts with a brace
    {L"dax_plain", L"p=w}"},   // one that needs no quotes
};

inline std::wstring Environment(const wchar_t* name) {
    wchar_t value[256] = L"";
    return GetEnvironmentVariableW(name, value, 256) ? value : L"";
}

class Postgres : public testing::Test {
protected:
    void SetUp() override {
        if (!Filler::DataSourceExists(L"DaxPostgres")) {
            if (!Environment(L"DAX_PG_REQUIRED").empty())
                FAIL() << "no data source DaxPostgres, though the test script started its server";
            GTEST_SKIP() << "no data source DaxPostgres: no PostgreSQL server here";
        }
        static const bool made = MakeLogins();
        ASSERT_TRUE(made);
    }

    // The logins, and a table that they may read, made by the administrator of the new cluster.
    static bool MakeLogins() {
        Filler admin(L"DSN=DaxPostgres;UID=" + Environment(L"DAX_PG_ADMIN") + L";PWD=" +
                     Environment(L"DAX_PG_ADMIN_PASSWORD"));
        EXPECT_TRUE(admin.Connected()) << "the administrator cannot log in";
        bool made = admin.Connected() && admin.Run(L"DROP TABLE IF EXISTS parts") &&
                    admin.Run(L"CREATE TABLE parts (id INTEGER, v TEXT)") &&
                    admin.Run(L"INSERT INTO parts VALUES (1, 'P-1'), (2, 'P-2')");
        for (const Login& login : kLogins) {
            const std::wstring role = L"\"" + std::wstring(login.user) + L"\"";
            made = made && admin.Run(L"DROP ROLE IF EXISTS " + role) &&
                   admin.Run(L"CREATE ROLE " + role + L" LOGIN PASSWORD '" + login.password + L"'") &&
                   admin.Run(L"GRANT SELECT ON parts TO " + role);
        }
        return made;
    }
};
