// What loading costs against the file's size, measured in a fresh process: a crafted file must be
// refused, or read, within a small multiple of its bytes, whatever sizes and rows it claims.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/xls/XlsWorkbook.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"
#include "xls/BiffBuilder.h"
#include "xls/PeakMemory.h"

using namespace biffbuild;

namespace {

constexpr double kBar = 64;  // peak bytes over file bytes
const CString kInput = L"memory_input.xls";
const CString kFigures = L"memory_figures.txt";

struct Figures {
    bool loaded = false;
    std::size_t sheets = 0;
    double peak = 0;
};

// Loads kInput in a process of its own and reads back what the child wrote.
Figures LoadInChild() {
    wchar_t self[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    DeleteFileW(SuiteFolder() + kFigures);
    // The time limit only guards against a hang; a refused file ends at once.
    EXPECT_EQ(0, RunChild(self, L"--gtest_also_run_disabled_tests --gtest_filter=XlsMemoryChild.*",
                          SuiteFolder().GetString(), 60000));
    Figures figures;
    std::ifstream in(CStringA(SuiteFolder() + kFigures).GetString());
    EXPECT_TRUE(in >> figures.loaded >> figures.sheets >> figures.peak) << "the child wrote no figures";
    return figures;
}

void PutAndPatch(std::string bytes, std::size_t at, std::uint32_t value) {
    bytes.replace(at, 4, U32(value));
    PutFile(kInput, bytes);
}

TEST(XlsMemoryChild, DISABLED_LoadInput) {
    XlsWorkbook book;
    bool loaded = false;
    const std::size_t peak = PeakGrowth([&] { loaded = book.Load(SuiteFolder() + kInput); });
    std::ofstream(CStringA(SuiteFolder() + kFigures).GetString())
        << loaded << ' ' << book.WorksheetCount() << ' ' << peak << '\n';
}

TEST(XlsContainer, HandLaidContainerLoads) {
    PutFile(kInput, CompoundBytes(Stream({{kWorksheet, Record(0x0203, Place(2, 1) + F64(2.5))}})));
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + kInput));
    EXPECT_EQ(2.5, book.Worksheet(0)->Cell(2, 1).GetDouble());
}

TEST(XlsMemory, DamagedContainersAreRefusedWithinTheBar) {
    // A good workbook in a 36 KB container, then one field of it changed.
    std::string stream = Stream({{kWorksheet, Record(0x0203, Place(0, 0) + F64(1))}});
    stream.resize(36 * 1024 - 1024, '\0');
    const std::string good = CompoundBytes(stream);
    ASSERT_FALSE(good.empty());
    const std::uint32_t streamSectors = static_cast<std::uint32_t>(stream.size() / 512);
    auto tableEntry = [](std::uint32_t sector) { return kSectorTable + 4 * sector; };
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    } cases[] = {
        {"8,388,609 sector-table sectors claimed", kSectorTableCount, 8388609},
        {"the stream's chain back to its first sector", tableEntry(kFirstStreamSector + 1),
         kFirstStreamSector},
        {"the stream's chain on from its last sector to its first",
         tableEntry(kFirstStreamSector + streamSectors - 1), kFirstStreamSector},
        {"the directory's chain back to itself", tableEntry(1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutAndPatch(good, c.at, c.value);
        const Figures figures = LoadInChild();
        EXPECT_FALSE(figures.loaded);
        std::printf("%s: peak %.0f bytes for %zu file bytes\n", c.what, figures.peak, good.size());
        EXPECT_LE(figures.peak / good.size(), kBar);
    }
}

TEST(XlsMemory, ManySheetsWithAFarRowStayWithinTheBar) {
    // One blank cell on the last row a sheet has, in each of 500 sheets.
    const std::vector<Sheet> sheets(500, Sheet{kWorksheet, Record(0x0201, Place(65535, 0))});
    ASSERT_TRUE(WriteCompound(SuiteFolder() + kInput, L"Workbook", Stream(sheets)));
    const double fileBytes = static_cast<double>(FileBytes(kInput)->size());
    const Figures figures = LoadInChild();
    EXPECT_TRUE(figures.loaded);
    EXPECT_EQ(500u, figures.sheets);
    std::printf("500 sheets: peak %.0f bytes for %.0f file bytes\n", figures.peak, fileBytes);
    EXPECT_LE(figures.peak / fileBytes, kBar);

    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + kInput));
    const XlsSheet& last = *book.Worksheet(499);
    EXPECT_EQ(65536u, last.RowCount());
    EXPECT_EQ(XlsCellType::Undefined, last.Cell(65535, 0).Type());
    EXPECT_EQ(XlsCellType::Undefined, last.Cell(70000, 0).Type());
}

}  // namespace
