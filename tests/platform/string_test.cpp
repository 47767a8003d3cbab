#include <afx.h>
#include <gtest/gtest.h>

#include <vector>

TEST(CStringFormat, FollowsTheMicrosoftRunTime) {
    CString s;
    s.Format(L"%s|%S|%e|%d", L"wide", "narrow", 1.5, -7);
    EXPECT_STREQ(L"wide|narrow|1.500000e+000|-7", s.GetString());
    s.Format(L"%05.1f|%x|%ls|%c|%%", 3.14159, 255, L"ls", L'z');
    EXPECT_STREQ(L"003.1|ff|ls|z|%", s.GetString());
    s.AppendFormat(L"+%d", 1);
    EXPECT_STREQ(L"003.1|ff|ls|z|%+1", s.GetString());
    // Longer than any fixed buffer would be.
    s.Format(L"%s", CString(L'a', 5000).GetString());
    EXPECT_EQ(5000, s.GetLength());
    CStringA a;
    a.Format("%s=%d|%e", "k", 44, 2.0);
    EXPECT_STREQ("k=44|2.000000e+000", a.GetString());
}

TEST(CString, PiecesClampToTheText) {
    const CString s(L"abcdef");
    struct Case {
        CString got;
        const wchar_t* want;
    } const kCases[] = {
        {s.Mid(2), L"cdef"},     {s.Mid(2, 2), L"cd"}, {s.Mid(-3, 2), L"ab"},    {s.Mid(4, 10), L"ef"},
        {s.Mid(9), L""},         {s.Mid(1, -1), L""},  {s.Left(3), L"abc"},      {s.Left(-1), L""},
        {s.Left(99), L"abcdef"}, {s.Right(2), L"ef"},  {s.Right(99), L"abcdef"}, {s.Right(-2), L""},
    };
    for (const Case& c : kCases) EXPECT_STREQ(c.want, c.got.GetString());
}

TEST(CString, FindsAndReplaces) {
    const CString s(L"a=b=c");
    EXPECT_EQ(1, s.Find(L'='));
    EXPECT_EQ(3, s.Find(L'=', 2));
    EXPECT_EQ(-1, s.Find(L'=', 4));
    EXPECT_EQ(-1, s.Find(L'=', 40));
    EXPECT_EQ(2, s.Find(L"b=c"));
    EXPECT_EQ(-1, s.Find(L"b=c", 3));
    EXPECT_EQ(-1, s.Find(L"x", -1));
    EXPECT_EQ(3, s.ReverseFind(L'='));
    EXPECT_EQ(1, s.FindOneOf(L"=c"));

    struct Case {
        const wchar_t *text, *from, *to, *want;
        int count;
    } const kCases[] = {
        {L"a.b.c", L".", L"::", L"a::b::c", 2},
        {L"aaa", L"a", L"aa", L"aaaaaa", 3},  // the replacement is not searched again
        {L"abab", L"ab", L"", L"", 2},
        {L"abc", L"", L"x", L"abc", 0},
        {L"abc", L"x", L"y", L"abc", 0},
    };
    for (const Case& c : kCases) {
        CString t(c.text);
        EXPECT_EQ(c.count, t.Replace(c.from, c.to));
        EXPECT_STREQ(c.want, t.GetString());
    }
    CString chars(L"a-b-c");
    EXPECT_EQ(2, chars.Replace(L'-', L'+'));
    EXPECT_STREQ(L"a+b+c", chars.GetString());
}

TEST(CString, TrimsWhiteSpaceAndChosenCharacters) {
    EXPECT_STREQ(L"a b", CString(L" \t\r\na b \r\n").Trim().GetString());
    EXPECT_STREQ(L"a b \n", CString(L"\t a b \n").TrimLeft().GetString());
    EXPECT_STREQ(L"\t a b", CString(L"\t a b \n").TrimRight().GetString());
    EXPECT_STREQ(L"", CString(L"   ").Trim().GetString());
    EXPECT_STREQ(L"b", CString(L"xxbxx").Trim(L'x').GetString());
    EXPECT_STREQ(L"b;", CString(L";,b;").TrimLeft(L";,").GetString());
    EXPECT_STREQ(L"", CString(L";;").TrimRight(L";").GetString());
}

TEST(CString, TokenizeSkipsEmptyFieldsAndEndsAtMinusOne) {
    const CString s(L";a;;bc;");
    std::vector<CString> tokens;
    int pos = 0;
    for (CString t = s.Tokenize(L";", pos); pos != -1; t = s.Tokenize(L";", pos)) tokens.push_back(t);
    ASSERT_EQ(2u, tokens.size());
    EXPECT_STREQ(L"a", tokens[0].GetString());
    EXPECT_STREQ(L"bc", tokens[1].GetString());
    pos = 0;
    EXPECT_STREQ(L"", CString(L";;").Tokenize(L";", pos).GetString());
    EXPECT_EQ(-1, pos);
}

TEST(CString, ChangesCaseAndEdits) {
    EXPECT_STREQ(L"abc-12", CString(L"AbC-12").MakeLower().GetString());
    EXPECT_STREQ(L"ABC-12", CString(L"aBc-12").MakeUpper().GetString());
    EXPECT_EQ(0, CString(L"Key").CompareNoCase(L"kEY"));
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
    CString s(L"abc");
    s.Insert(1, L"XY");
    EXPECT_STREQ(L"aXYbc", s.GetString());
    s.Delete(1, 99);
    EXPECT_STREQ(L"a", s.GetString());
    wchar_t* buffer = s.GetBuffer(10);
    wcscpy(buffer, L"filled");
    s.ReleaseBuffer();
    EXPECT_STREQ(L"filled", s.GetString());
}

TEST(CString, ConvertsThroughTheSystemCodePage) {
    ASSERT_EQ(1252u, GetACP());
    // In code page 1252, 0xE4 is a-umlaut and 0x80 the euro sign.
    const CString wide("\xE4\x80x");
    EXPECT_STREQ(L"\u00E4\u20ACx", wide.GetString());
    const CStringA narrow(L"\u00E4\u20ACx");
    EXPECT_STREQ("\xE4\x80x", narrow.GetString());
    // A character that the code page cannot hold becomes its default character.
    EXPECT_STREQ("?", CStringA(L"\u4E2D").GetString());
    EXPECT_STREQ(L"", CString(static_cast<const char*>(nullptr)).GetString());
}
