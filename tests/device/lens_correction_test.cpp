// The lens correction file that a set names: its global values, seven grids, a grid that breaks
// off, the per-line tables of the first grid, and where the file is looked for.
#include <gmock/gmock.h>

#include "SetFixture.h"

namespace {

using testing::Each;
using testing::IsEmpty;

constexpr wchar_t kCorFile[] = L"config\\lens.cor";
constexpr int kSizes[] = {3, 5, 9, 17, 33, 65, 25};

// A set that reads config\lens.cor, with these further lines.
tagQrxPar ReadWithCorrection(const std::string& correction, const std::string& setLines = "") {
    PutFile(kCorFile, correction);
    tagQrxPar par =
        ReadSet(SetFileText("LEN_ENABLECORFILE=1\r\nCOR_FILENAME=config\\lens.cor\r\n" + setLines));
    EXPECT_EQ(FileBytes(kCorFile).value_or("<gone>"), correction) << "the correction file was changed";
    return par;
}

// "PNT0" to "PNTn", each point (i, -i, i/2, 7).
std::string Points(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "PNT" + std::to_string(i) + "=" + std::to_string(i) + " -" + std::to_string(i) + " " +
                 std::to_string(i / 2) + ".5 7\r\n";
    }
    return lines;
}

std::string Grid(int size, const std::string& more = "") {
    return "[Cal" + std::to_string(size) + "]\r\n" + Points(size * size) + more;
}

TEST(LensCorrection, ASevenGridFileFillsEveryGrid) {
    std::string file = "[CalCoefs]\r\nValSize=90.5\r\nTagSize=3\r\ncaltype=4\r\norder=5\r\nnStack=2\r\n";
    for (int size : kSizes) {
        const std::string n = std::to_string(size);
        std::string keys =
            "grid=" + n + "\r\nAxisXL=" + n + ".5\r\nSYB=0.25\r\nY2XAngle=1.5\r\nk19=" + n + "\r\n";
        if (size == 3) keys += "LineCount=3\r\nXT0=-7\r\nYA2=8.5\r\n";
        file += Grid(size, keys);
    }
    const tagLensPar lens = ReadWithCorrection(file, "LEN_WORKSIZE=200\r\n").LensPar;

    EXPECT_EQ(lens.ValSize, 90.5);
    EXPECT_EQ(lens.TagSize, 3);
    EXPECT_EQ(lens.caltype, 4);
    EXPECT_EQ(lens.order, 5);
    EXPECT_EQ(lens.nStack, 2);
    for (int g = 0; g < 7; ++g) {
        const tagCalGrid& grid = lens.CalGrid[g];
        const int n = kSizes[g];
        SCOPED_TRACE(n);
        EXPECT_EQ(grid.GridSize, n);
        ASSERT_EQ(grid.Points.size(), static_cast<size_t>(n * n));
        const tagCalPoint& last = grid.Points.back();
        const int i = n * n - 1;
        EXPECT_THAT(last.V, testing::ElementsAre(i, -i, i / 2 + 0.5, 7));
        EXPECT_EQ(grid.grid, n);
        EXPECT_EQ(grid.AxisXL, n + 0.5);
        EXPECT_EQ(grid.AxisXR, static_cast<float>(90.5 / 2));
        EXPECT_EQ(grid.SYB, 0.25);
        EXPECT_EQ(grid.SXL, 1);
        EXPECT_EQ(grid.TYB, 0);
        EXPECT_EQ(grid.Y2XAngle, 1.5);
        EXPECT_EQ(grid.k[0], 1);
        EXPECT_EQ(grid.k[19], n);
        if (g > 0) {
            EXPECT_THAT(grid.XT, IsEmpty());
        }
    }
    // The first grid's tables, as stored: no division, step W / (LineCount - 1) = 100.
    const tagCalGrid& first = lens.CalGrid[0];
    EXPECT_EQ(first.LineCount, 3);
    EXPECT_THAT(first.XT, testing::ElementsAre(-7, 0, 100));
    EXPECT_THAT(first.YT, testing::ElementsAre(-100, 0, 100));
    EXPECT_THAT(first.YA, testing::ElementsAre(-100000, -100000, 8.5));
    EXPECT_THAT(first.XR, testing::ElementsAre(1, 1, 1));
}

TEST(LensCorrection, AGridThatBreaksOffKeepsTheRestOfItsFields) {
    const std::string five = "[Cal5]\r\n" + Points(24) + "grid=9\r\nAxisXL=1\r\nk0=3\r\n";
    const tagLensPar lens = ReadWithCorrection(Grid(3) + five + Grid(9, "grid=4\r\n")).LensPar;
    const tagCalGrid& broken = lens.CalGrid[1];
    EXPECT_EQ(broken.GridSize, 5);
    EXPECT_EQ(broken.Points.size(), 24u);
    EXPECT_EQ(broken.grid, 0);
    EXPECT_EQ(broken.AxisXL, 50);
    EXPECT_EQ(broken.k[0], 0);
    EXPECT_EQ(lens.CalGrid[2].grid, 4);  // later grids are read normally
    EXPECT_EQ(lens.CalGrid[2].Points.size(), 81u);
    EXPECT_EQ(lens.CalGrid[3].GridSize, 17);
    EXPECT_THAT(lens.CalGrid[3].Points, IsEmpty());
}

struct PointCase {
    const char* name;
    const char* pnt7;
    size_t points;  // of the first grid
};

const PointCase kPointCases[] = {
    {"ThreeNumbers", "1 2 3", 7},        {"Tabs", "1\t2\t3\t4", 7},
    {"FiveNumbers", "1 2 3 4 5", 7},     {"Empty", "", 7},
    {"RunsOfBlanks", "1   2 3    4", 9},
};

TEST(LensCorrection, AMalformedPointEndsTheGrid) {
    for (const PointCase& c : kPointCases) {
        std::string cal3 = Points(9);
        const std::string seventh = "PNT7=7 -7 3.5 7";
        cal3.replace(cal3.find(seventh), seventh.size(), std::string("PNT7=") + c.pnt7);
        const tagCalGrid grid =
            ReadWithCorrection("[Cal3]\r\n" + cal3 + "grid=2\r\nLineCount=5\r\n").LensPar.CalGrid[0];
        EXPECT_EQ(grid.Points.size(), c.points) << c.name;
        EXPECT_EQ(grid.grid, c.points == 9 ? 2 : 0) << c.name;
        EXPECT_EQ(grid.XT.size(), c.points == 9 ? 5u : 0u) << c.name;
    }
    const tagCalGrid blanks =
        ReadWithCorrection("[Cal3]\r\n" + Points(7) + "PNT7=1   2 3    4\r\nPNT8=0 0 0 0\r\n")
            .LensPar.CalGrid[0];
    EXPECT_THAT(blanks.Points[7].V, testing::ElementsAre(1, 2, 3, 4));
}

TEST(LensCorrection, ACompleteFirstGridWithoutOtherKeys) {
    const tagLensPar lens = ReadWithCorrection(Grid(3)).LensPar;  // LEN_WORKSIZE 120
    const tagCalGrid& grid = lens.CalGrid[0];
    EXPECT_EQ(lens.ValSize, 100);
    EXPECT_EQ(grid.AxisXL, 50);
    EXPECT_EQ(grid.AxisYB, 50);
    EXPECT_THAT(grid.k, Each(1.0));
    EXPECT_EQ(grid.Y2XAngle, 1.5707963705062866);
    EXPECT_EQ(grid.LineCount, 21);
    ASSERT_EQ(grid.XT.size(), 21u);
    for (int j = 0; j < 21; ++j) EXPECT_EQ(grid.XT[j], -60 + 6 * j);
    EXPECT_EQ(grid.YT, grid.XT);
    EXPECT_THAT(grid.XA, Each(-100000.0));
    EXPECT_THAT(grid.YR, Each(1.0));
    ASSERT_EQ(grid.YR.size(), 21u);
}

TEST(LensCorrection, LineCountsOfOneAndTooMany) {
    const tagCalGrid one = ReadWithCorrection(Grid(3, "LineCount=1\r\n")).LensPar.CalGrid[0];
    EXPECT_EQ(one.LineCount, 1);
    EXPECT_THAT(one.XT, IsEmpty());
    const tagCalGrid many = ReadWithCorrection(Grid(3, "LineCount=99999999\r\n")).LensPar.CalGrid[0];
    EXPECT_EQ(many.LineCount, 10000);
    EXPECT_EQ(many.YR.size(), 10000u);
}

struct SizeCase {
    const char* setLines;
    const char* coefs;
    double valSize;
};

const SizeCase kSizeCases[] = {
    {"LEN_WORKSIZE=120\r\n", "", 100}, {"LEN_WORKSIZE=110\r\n", "", 90}, {"LEN_WORKSIZE=300\r\n", "", 250},
    {"LEN_WORKSIZE=205\r\n", "", 165}, {"", "ValSize=0\r\n", 0},         {"", "ValSize=-5\r\n", 100},
};

TEST(LensCorrection, AFieldSizeBelowZeroDerivesFromTheWorkSize) {
    for (const SizeCase& c : kSizeCases) {
        const tagLensPar lens =
            ReadWithCorrection(std::string("[CalCoefs]\r\n") + c.coefs, c.setLines).LensPar;
        EXPECT_EQ(lens.ValSize, c.valSize) << c.setLines << c.coefs;
    }
}

TEST(LensCorrection, AMissingFileGivesDefaultsAndEmptyGrids) {
    RemovePath(kCorFile);
    const tagLensPar lens =
        ReadSet(SetFileText("LEN_ENABLECORFILE=1\r\nCOR_FILENAME=config\\lens.cor\r\nLEN_WORKSIZE=110\r\n"))
            .LensPar;
    EXPECT_FALSE(FileBytes(kCorFile).has_value()) << "nothing creates the file";
    EXPECT_EQ(lens.ValSize, 90);
    EXPECT_EQ(lens.TagSize, 4);
    EXPECT_EQ(lens.caltype, 1);
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(lens.CalGrid[g].GridSize, kSizes[g]);
        EXPECT_THAT(lens.CalGrid[g].Points, IsEmpty());
        EXPECT_EQ(lens.CalGrid[g].AxisXL, 50);
    }
}

TEST(LensCorrection, WhereTheFileIsLookedFor) {
    const std::string file = "[CalCoefs]\r\ncaltype=7\r\n";  // no [FileEnd]: read all the same
    PutFile(L"cor\\lens.cor", file);
    EXPECT_EQ(ReadSet(SetFileText("LEN_ENABLECORFILE=1\r\nCOR_FILENAME=cor\\lens.cor\r\n")).LensPar.caltype,
              7);
    const std::string full = std::string(CStringA(SuiteFolder())) + "cor\\lens.cor";
    EXPECT_EQ(ReadSet(SetFileText("LEN_ENABLECORFILE=-1\r\nCOR_FILENAME=" + full + "\r\n")).LensPar.caltype,
              7);
    EXPECT_EQ(ReadSet(SetFileText("LEN_ENABLECORFILE=0\r\nCOR_FILENAME=cor\\lens.cor\r\n")).LensPar.caltype,
              1);
    EXPECT_EQ(FileBytes(L"cor\\lens.cor").value_or(""), file);

    PutFile(L"dax.cor", file);  // the default name, in the executable's folder
    EXPECT_EQ(ReadSet(SetFileText("LEN_ENABLECORFILE=1\r\n")).LensPar.caltype, 7);
    RemovePath(L"dax.cor");
}

}  // namespace
