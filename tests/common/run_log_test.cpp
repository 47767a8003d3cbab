// The run log through the library's exported CRunLog, with the suite's own Log and config
// folders; the line form and the retention choice also on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "common/LogFormat.h"
#include "common/LogRetention.h"
#include "common/RunLog.h"
#include "support/TestFiles.h"

namespace {

// These tests write through the one process-wide CRunLog and read back the run.log in today's
// folder. Since the tests share that file, each one that checks lines takes LogSize first, writes,
// and looks only at what LinesAfter finds beyond that size. The retention tests instead clear the
// Log folder, write a config file, call Init so that it takes effect, and then log a line to set
// off the removal of old day folders. Stamp formatting and the choice of folders are also tested
// as plain functions.
CRunLog& Log() { return *CRunLog::GetInstance(); }

// Local days relative to today, as the day folders name them.
std::wstring DayName(int daysFromToday) {
    // Local time goes through the FILETIME conversions as if it were UTC. Neither direction shifts
    // the zone, so the result is still a local date, and month ends and leap years come out right:
    // -1 on 20240301 gives 20240229.
    SYSTEMTIME now;
    GetLocalTime(&now);
    FILETIME ft;
    SystemTimeToFileTime(&now, &ft);
    ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
    // FILETIME counts units of 100 ns, 10,000,000 to the second. A negative day count works too,
    // because the unsigned sum wraps to the right value.
    t.QuadPart += static_cast<LONGLONG>(daysFromToday) * 86400LL * 10000000LL;
    ft = {t.LowPart, t.HighPart};
    SYSTEMTIME day;
    FileTimeToSystemTime(&ft, &day);
    wchar_t name[16];
    swprintf(name, 16, L"%04d%02d%02d", day.wYear, day.wMonth, day.wDay);
    return name;
}

CString TodaysLog() { return CString((L"Log\\" + DayName(0) + L"\\run.log").c_str()); }

// The file's lines after the first `skip` bytes, split at CR LF.
std::vector<std::string> LinesAfter(size_t skip) {
    // A missing file reads as empty and gives no lines.
    const std::string bytes = FileBytes(TodaysLog()).value_or("");
    std::vector<std::string> lines;
    for (size_t from = std::min(skip, bytes.size()); from < bytes.size();) {
        size_t end = bytes.find("\r\n", from);
        // A last line without CR LF is still returned. "ab\r\ncd" gives "ab" and then "cd"; from
        // then lies past the end and the loop stops. A closing CR LF adds no empty line.
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

size_t LogSize() { return FileBytes(TodaysLog()).value_or("").size(); }

// Groups 1 to 3 are the date. The milliseconds may be 0 or 1 to 999 without leading zeros, so "7"
// matches and "007" does not. The two blanks belong to the stamp, so the match's suffix is the
// bare message.
const std::regex kStamp(R"(^\[(\d{4})-(\d\d)-(\d\d) \d\d:\d\d:\d\d:(0|[1-9]\d{0,2})\]  )");

TEST(LogStamp, DateTimeAndMillisecondsWithoutLeadingZeros) {
    // SYSTEMTIME lists the day of the week before the day: {2024, 1, 3, 31, ...} is Wednesday, 31
    // January.
    struct Case {
        SYSTEMTIME time;
        const wchar_t* stamp;
        const wchar_t* day;
    } cases[] = {
        {{2024, 1, 3, 31, 9, 5, 7, 42}, L"[2024-01-31 09:05:07:42]  ", L"20240131"},
        {{2024, 1, 3, 31, 9, 5, 7, 7}, L"[2024-01-31 09:05:07:7]  ", L"20240131"},
        {{2024, 1, 3, 31, 23, 59, 59, 999}, L"[2024-01-31 23:59:59:999]  ", L"20240131"},
        {{2024, 2, 4, 1, 0, 0, 0, 0}, L"[2024-02-01 00:00:00:0]  ", L"20240201"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLogStamp(c.time), c.stamp);
        EXPECT_EQ(DayFolderName(c.time), c.day);
    }
}

TEST(LogRetentionChoice, KeepCountsAndOrderByName) {
    // Settings 2 and 3 both keep 30 folders, and anything outside 0 to 4 keeps all of them.
    const std::pair<int, int> keeps[] = {{0, 1},     {1, 7},       {2, 30},      {3, 30},
                                         {4, 99999}, {5, INT_MAX}, {-1, INT_MAX}};
    for (auto [setting, keep] : keeps) EXPECT_EQ(KeepDaysFor(setting), keep) << setting;

    using Names = std::vector<std::wstring>;
    // Listed in any order; removed by name, whatever the name is.
    EXPECT_EQ(FoldersToRemove({L"20240103", L"20240101", L"0aaa", L"20240104", L"20240102"}, 2, L"20240104"),
              (Names{L"0aaa", L"20240101", L"20240102"}));
    // Today's folder is never removed, even where a later name pushes it into the oldest ones.
    EXPECT_EQ(FoldersToRemove({L"zzz", L"20240104", L"20240101"}, 1, L"20240104"), (Names{L"20240101"}));
    // Order ignores case: a, B, C, so keeping one leaves C. By character code "a" would come last
    // and be kept instead.
    EXPECT_EQ(FoldersToRemove({L"B", L"a", L"C"}, 1, L"x"), (Names{L"a", L"B"}));
    // Having exactly as many folders as are kept removes none, and INT_MAX must not upset the
    // subtraction.
    EXPECT_EQ(FoldersToRemove({L"20240101", L"20240102"}, 2, L"20240102"), Names{});
    EXPECT_EQ(FoldersToRemove({L"20240101", L"20240102"}, INT_MAX, L"20240102"), Names{});
}

TEST(RunLog, AppendsOneStampedLinePerMessage) {
    const size_t before = LogSize();
    Log().WriteLog(L"value %d of %s", 42, L"wide text");
    Log().WriteLog(L"first\nsecond");
    Log().WriteLog(L"%s", std::wstring(3000, L'x').c_str());

    std::vector<std::string> lines = LinesAfter(before);
    // Three calls make four lines, because the line feed inside the second message splits it.
    ASSERT_EQ(lines.size(), 4u);
    std::smatch stamp;
    ASSERT_TRUE(std::regex_search(lines[0], stamp, kStamp)) << lines[0];
    EXPECT_EQ(stamp.suffix().str(), "value 42 of wide text");
    const std::wstring today = DayName(0);
    EXPECT_EQ(stamp[1].str() + stamp[2].str() + stamp[3].str(), std::string(today.begin(), today.end()));
    // A line break inside a message starts a line without a stamp.
    ASSERT_TRUE(std::regex_search(lines[1], stamp, kStamp));
    EXPECT_EQ(stamp.suffix().str(), "first");
    EXPECT_EQ(lines[2], "second");
    ASSERT_TRUE(std::regex_search(lines[3], stamp, kStamp));
    // The message part is cut at 2046 characters; the stamp is not counted in that.
    EXPECT_EQ(stamp.suffix().str(), std::string(2046, 'x'));
}

TEST(RunLog, WritesTheSystemCodePage) {
    // The expected bytes hold only for code page 1252, where the euro sign is 0x80 and the Chinese
    // character has no code and becomes "?".
    ASSERT_EQ(GetACP(), 1252u);
    const size_t before = LogSize();
    Log().WriteLog(L"caf\u00E9 \u20AC \u4E2D");
    std::vector<std::string> lines = LinesAfter(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::regex_replace(lines[0], kStamp, ""), "caf\xE9 \x80 ?");
}

// Runs in the suite's second start, run_log_test_cp936, with the Chinese system code page.
TEST(CodePageChinese, RunLogWritesChinese) {
    // With no buffer the call returns the size needed, which is 0 only when the variable is not
    // set.
    if (!GetEnvironmentVariableW(L"DAX_EXPECT_CP936", nullptr, 0)) GTEST_SKIP() << "needs the Chinese locale";
    ASSERT_EQ(GetACP(), 936u);
    const size_t before = LogSize();
    Log().WriteLog(L"\u4E2D\u6587 %d", 936);
    std::vector<std::string> lines = LinesAfter(before);
    ASSERT_EQ(lines.size(), 1u);
    // These are the two characters in code page 936, two bytes each.
    EXPECT_EQ(std::regex_replace(lines[0], kStamp, ""), "\xD6\xD0\xCE\xC4 936");
}

TEST(RunLog, LinesFromSeveralThreadsArriveWhole) {
    const size_t before = LogSize();
    constexpr int kThreads = 8, kLines = 100;
    const std::string padding(200, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &padding] {
            // In a wide format string, %S takes a narrow string. The lambda holds padding by
            // reference, which is sound because the threads are joined before padding goes away.
            for (int i = 0; i < kLines; ++i) Log().WriteLog(L"thread %d line %d %S", t, i, padding.c_str());
        });
    for (auto& thread : threads) thread.join();

    std::set<std::string> seen;
    for (const std::string& line : LinesAfter(before)) {
        std::smatch stamp;
        ASSERT_TRUE(std::regex_search(line, stamp, kStamp)) << line;
        std::string message = stamp.suffix().str();
        // The stamp at the front and the full padding at the end show that no other thread's text
        // cut into the line.
        ASSERT_TRUE(message.size() > padding.size() && message.ends_with(" " + padding)) << line;
        seen.insert(message);
    }
    // Thread and line number make each message unique, so a lost line would leave fewer than 800
    // in the set.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
}

TEST(RunLog, AWriterThatWaitsTenSecondsDropsItsLineAndFreesTheLock) {
    Log().WriteLog(L"make sure the log exists");
    const size_t before = LogSize();
    // The test takes the log's own lock and does not release it. WriteLog has to wait even though
    // it runs on the same thread, so the lock must not be one that its owner can take again.
    ASSERT_EQ(WaitForSingleObject(Log().m_hLock, 0), WAIT_OBJECT_0);  // a holder that never lets go
    auto start = std::chrono::steady_clock::now();
    Log().WriteLog(L"dropped");
    // The limit sits 100 ms under ten seconds to allow for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9900));
    EXPECT_TRUE(LinesAfter(before).empty());

    start = std::chrono::steady_clock::now();
    // The test still has not released the lock, so a quick write here proves that the timed-out
    // writer did.
    Log().WriteLog(L"after");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(LinesAfter(before).size(), 1u);
}

// Retention: the suite's Log folder holds day folders of past days (each with a file), and
// the first line after Init runs a pass.
class RunLogRetention : public testing::Test {
protected:
    void SetUp() override { RemoveTree(L"Log"); }
    // The config is rewritten without the setting before Init reads it, so later tests run with a
    // log that keeps every folder.
    void TearDown() override {
        RemoveTree(L"Log");
        RemoveTree(L"linked");
        WriteConfig(std::nullopt);
        Log().Init();
    }

    // Without a value the ILOGLEAVEDAY line is left out altogether, which is the missing-setting
    // case.
    static void WriteConfig(std::optional<std::string> leaveDay) {
        std::string text = "[FileBegin]\r\n[SYSPAR]\r\n";
        if (leaveDay) text += "ILOGLEAVEDAY=" + *leaveDay + "\r\n";
        PutFile(L"config\\ZovAZA.cfg", text + "[FileEnd]\r\n");
    }
    // Day 0 is left out; today's folder comes from the log itself.
    static void MakeDayFolders(int pastDays) {
        for (int d = 1; d <= pastDays; ++d)
            PutFile((L"Log\\" + DayName(-d) + L"\\run.log").c_str(), "old\r\n");
    }
    static std::set<std::wstring> Remaining() {
        std::set<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW(SuiteFolder() + L"Log\\*", &found);
        // No Log folder gives an empty set, not a failure.
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.insert(name);
        } while (FindNextFileW(find, &found));
        FindClose(find);
        return names;
    }
    static std::set<std::wstring> TodayAndPast(int from, int to) {
        std::set<std::wstring> names = {DayName(0)};
        // TodayAndPast(1, 0) skips this loop and gives today alone.
        for (int d = from; d <= to; ++d) names.insert(DayName(-d));
        return names;
    }
};

TEST_F(RunLogRetention, KeepsTheNewestFoldersByTheSetting) {
    // The 40 past folders and today's make 41, so keeping 30 leaves today and 29 past days. With
    // "0aaa" there are 42, and keeping 7 removes 35, that name among them. With "zzz" and a keep
    // of 1, the 41 oldest include today's folder, which is spared, so two remain.
    struct Case {
        std::optional<std::string> setting;
        std::set<std::wstring> extra;
        std::set<std::wstring> remaining;
    } cases[] = {
        {"2", {}, TodayAndPast(1, 29)},  // 41 counted, 11 removed
        {"3", {}, TodayAndPast(1, 29)},
        {"1", {L"0aaa"}, TodayAndPast(1, 6)},  // a name that is no date goes by its name, first here
        {"0", {}, TodayAndPast(1, 0)},
        {"0",
         {L"zzz"},
         [] {
             auto s = TodayAndPast(1, 0);
             s.insert(L"zzz");
             return s;
         }()},
        {"4", {}, TodayAndPast(1, 40)},
        {std::nullopt, {}, TodayAndPast(1, 40)},
        {"5", {}, TodayAndPast(1, 40)},  // settings outside 0 to 4 keep everything
        {"-1", {}, TodayAndPast(1, 40)},
    };
    for (const auto& c : cases) {
        const std::string label = c.setting.value_or("(missing)");
        RemoveTree(L"Log");
        MakeDayFolders(40);
        for (const auto& name : c.extra) PutFile((L"Log\\" + name + L"\\note.txt").c_str(), "x");
        std::set<std::wstring> expected = c.remaining;
        WriteConfig(c.setting);
        // Init must follow the new config and come before the line, since the first line after
        // Init runs the pass.
        Log().Init();
        Log().WriteLog(L"first line of the run");
        EXPECT_EQ(Remaining(), expected) << "ILOGLEAVEDAY " << label;
    }
}

TEST_F(RunLogRetention, OnePassPerDayOfRunTime) {
    WriteConfig("0");
    Log().Init();
    Log().WriteLog(L"runs the pass");
    // These folders appear after the pass has run, so they stay until the next one.
    MakeDayFolders(3);
    Log().WriteLog(L"within the day: no pass");
    EXPECT_EQ(Remaining(), TodayAndPast(1, 3));

    Log().m_tLastCleanup -= 86401;  // as if the last pass were a day and a second ago
    // The line that finds the pass out of date removes nothing itself; the removal comes with the
    // line after it.
    Log().WriteLog(L"finds the pass a day old");
    EXPECT_EQ(Remaining(), TodayAndPast(1, 3));
    Log().WriteLog(L"runs the next pass");
    EXPECT_EQ(Remaining(), TodayAndPast(1, 0));
}

TEST_F(RunLogRetention, NeverFollowsALinkedFolder) {
    PutFile(L"linked\\keep.txt", "precious");
    ASSERT_TRUE(CreateDirectoryW(SuiteFolder() + L"Log", nullptr)) << GetLastError();
    ASSERT_NE(GetFileAttributesW(SuiteFolder() + L"Log"), INVALID_FILE_ATTRIBUTES);
    // With a keep of 1 the link is among the three oldest of four names, so the pass does pick it
    // for removal. The link must stay, its target's file must survive, and the two real day
    // folders must still go.
    ASSERT_TRUE(MakeUnixSymlink(L"linked", L"Log\\00000000"));  // sorts before every day
    MakeDayFolders(2);
    WriteConfig("0");
    Log().Init();
    Log().WriteLog(L"first line of the run");
    EXPECT_EQ(FileBytes(L"linked\\keep.txt").value_or("<missing>"), "precious");
    std::set<std::wstring> expected = TodayAndPast(1, 0);
    expected.insert(L"00000000");
    EXPECT_EQ(Remaining(), expected);
}

}  // namespace
