// Tests of behaviour under the Chinese system code page 936.
//
// Wine takes a process's code page from the Unix locale that it was started with, and a child
// started from inside Wine keeps its parent's, so these tests run in a second CTest run of
// their suite with LC_ALL=zh_CN.UTF-8 and DAX_CP936_RUN=1 (dax_add_cp936_run). In the normal
// run they skip.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#define DAX_REQUIRE_CP936()                                                             \
    do {                                                                                \
        if (GetEnvironmentVariableW(L"DAX_CP936_RUN", nullptr, 0) == 0)                 \
            GTEST_SKIP() << "runs in the suite's code page 936 run";                    \
        ASSERT_EQ(GetACP(), 936u) << "the code page 936 run did not get code page 936"; \
    } while (0)
