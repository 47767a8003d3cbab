// What reading a damaged stored list costs in memory. A count that claims many elements, with the
// bytes for them present but the first one broken, must build nothing past the failure: each
// read runs in a fresh process, whose peak working set is compared with the bytes it was given.
#include "drawing/RecordCases.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"

#include <DaxBase.h>

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdio>
#include <vector>

namespace {

// The input itself is held while it is read, so a read that builds nothing comes close to 1.
constexpr double kBar = 4.0;

PROCESS_MEMORY_COUNTERS Counters() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Builds the input and reads it into `record`, then checks the process's peak growth against the
// input's size and prints both.
void ExpectPeakBounded(const char* what, SriBase& record, std::string (*input)()) {
    const SIZE_T start = Counters().WorkingSetSize;
    const std::string bytes = input();
    const int status = Read(record, true, bytes);
    EXPECT_NE(SRI_OK, status);
    const SIZE_T peak = Counters().PeakWorkingSetSize;
    const double ratio = static_cast<double>(peak - start) / static_cast<double>(bytes.size());
    std::printf("%s: %zu input bytes, peak grew by %zu bytes, %.2f times the input\n", what, bytes.size(),
                static_cast<size_t>(peak - start), ratio);
    EXPECT_LE(ratio, kBar) << what;
}

// A broken element (no opening brace) followed by as many bytes as the count's elements need.
std::string BrokenFirst(std::size_t bytesPerElement, std::int32_t count) {
    return "x" + std::string(bytesPerElement * static_cast<std::size_t>(count), ' ');
}

std::string ElementList() {
    constexpr std::int32_t kCount = 100000;
    // Each element takes at least its kind and an empty record.
    return "{" + I32(KeyOf("vecTextElement", true)) + I32(32) + I32(kCount) +
           I32(static_cast<int>(TextElementKind::SerialNumber)) + BrokenFirst(6, kCount) + "}";
}

std::string FillRecords() {
    constexpr std::int32_t kCount = 1000000;
    return "{" + I32(KeyOf("fills", true)) + I32(24) + I32(kCount) + BrokenFirst(2, kCount) + "}";
}

TEST(ReadMemoryChild, DISABLED_ElementListWithABrokenFirstElement) {
    std::vector<TEXT_ELEMENT*> elements;
    TestRecord record([&](SriBase& r) { r.AddProp("vecTextElement", &elements); });
    ExpectPeakBounded("element list", record, ElementList);
    EXPECT_LE(elements.size(), 1u);
    for (TEXT_ELEMENT* e : elements) delete e;
}

TEST(ReadMemoryChild, DISABLED_FillRecordsWithABrokenFirstElement) {
    std::vector<SHAPE_FILLER_PARAM> fills;
    TestRecord record([&](SriBase& r) { r.AddProp("fills", &fills); });
    ExpectPeakBounded("fill records", record, FillRecords);
    EXPECT_LE(fills.size(), 1u);
}

TEST(ReadMemory, ABrokenElementBuildsNothingThatItsCountClaims) {
    RemoveTree(L"fresh");
    const std::wstring folder = (SuiteFolder() + L"fresh\\").GetString();
    const std::wstring exe = CopyExecutableTo(folder);
    ASSERT_FALSE(exe.empty());
    for (const wchar_t* child : {L"ReadMemoryChild.DISABLED_ElementListWithABrokenFirstElement",
                                 L"ReadMemoryChild.DISABLED_FillRecordsWithABrokenFirstElement"})
        EXPECT_EQ(0, RunChildTest(exe, child, folder)) << CStringA(child).GetString();
}

}  // namespace
