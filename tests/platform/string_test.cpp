#include <afx.h>
#include <gtest/gtest.h>

TEST(CStringFormat, FollowsTheMicrosoftRunTime) {
    CString s;
    s.Format(L"%s|%S|%e|%d", L"wide", "narrow", 1.5, -7);
    EXPECT_STREQ(L"wide|narrow|1.500000e+000|-7", s.GetString());
}
