// What a new record holds, and that copies share nothing.
#include <gmock/gmock.h>

#include "device/QrxPar.h"

namespace {

using testing::Each;
using testing::IsEmpty;

TEST(DeviceRecords, ANewLensPart) {
    // A const object with no initialiser compiles only if its type initialises itself, by a
    // constructor or by member initialisers.
    const tagLensPar lens;
    // One table of doubles lets members of different types share a single check. Braces reject a
    // narrowing conversion from an integer variable to double, hence the explicit casts on some
    // rows.
    const double expected[][2] = {
        {double(lens.caltype), 2},
        {lens.LEN_WORKSIZE, 100},
        {lens.ValSize, 80},
        {lens.TagSize, 4},
        {double(lens.order), 3},
        {double(lens.nStack), 0},
        {lens.LEN_BUCKETX, 1},
        {lens.LEN_BUCKETY, 1},
        {lens.LEN_PRRLX, 1},
        {lens.LEN_PRRLY, 1},
        {lens.LEN_TRAPEX, 1},
        {lens.LEN_TRAPEY, 1},
        {lens.LEN_SCALEX, 100},
        {lens.LEN_SCALEY, 100},
        {lens.LEN_BUCKETX_FROMFILE, 1},
        {lens.LEN_BUCKETY_FROMFILE, 1},
        {lens.LEN_PRRLX_FROMFILE, 1},
        {lens.LEN_PRRLY_FROMFILE, 1},
        {lens.LEN_TRAPEX_FROMFILE, 1},
        {lens.LEN_TRAPEY_FROMFILE, 1},
        {lens.LEN_SCALEX_FROMFILE, 100},
        {lens.LEN_SCALEY_FROMFILE, 100},
        {double(lens.LEN_LINECOUNT), 21},
        {lens.LEN_ROTATEANGLE, 0},
    };
    // The row in a failure message counts from 0 in table order, so row 12 is LEN_SCALEX.
    // Inserting a row shifts the numbers after it.
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(expected[i][0], expected[i][1]) << "row " << i;
    EXPECT_FALSE(lens.LEN_USE_STANDALONG_FILE);
    EXPECT_THAT(lens.LEN_XT, IsEmpty());
    EXPECT_THAT(lens.LEN_YR, IsEmpty());
    for (const tagCalGrid& grid : lens.CalGrid) {
        EXPECT_EQ(grid.GridSize, 3);
        EXPECT_EQ(grid.AxisXL + grid.AxisXR + grid.AxisYT + grid.AxisYB, 200);
        EXPECT_EQ(grid.SXL + grid.SXR + grid.SYT + grid.SYB, 4);
        EXPECT_THAT(grid.k, Each(0.0));
        // This is pi/2 as a double, compared exactly, so a default computed with less precision
        // fails.
        EXPECT_EQ(grid.Y2XAngle, 1.5707963267948966);
        EXPECT_EQ(grid.LineCount, 21);
        EXPECT_THAT(grid.Points, IsEmpty());
    }
}

TEST(DeviceRecords, ANewSetAndItsAlarms) {
    const tagQrxPar par;
    EXPECT_EQ(par.PARNAME, L"");
    EXPECT_EQ(par.COR_FILENAME, L"");
    EXPECT_EQ(par.LEN_LINELEN, 2);
    EXPECT_EQ(par.CtrlPar.IoPar.SigWidth, 1);
    EXPECT_EQ(par.CtrlPar.WorkName, L"");
    // Every alarm slot must start with the same defaults, whatever its index.
    for (const tagLaserAlarm& alarm : par.CtrlPar.IoPar.LaserAlarm) {
        EXPECT_FALSE(alarm.LaserAlarmStateUsed);
        EXPECT_EQ(alarm.LaserAlarmName, L"报警");
        EXPECT_EQ(alarm.Laser11PortState, 1);
        EXPECT_EQ(alarm.Laser12PortState, 1);
        EXPECT_EQ(alarm.Laser16PortState, 1);
        EXPECT_EQ(alarm.Laser21PortState, 1);
        EXPECT_EQ(alarm.LaserOutPort, -1);
        EXPECT_EQ(alarm.LaserOutPortState, 1);
        EXPECT_EQ(alarm.LaserAlarmPlan, 0);
    }
}

// The source is filled first, then copied, and only the copy is changed. Three kinds of storage
// are covered: a vector, a vector inside an array element, and a character array.
TEST(DeviceRecords, ACopySharesNothing) {
    tagQrxPar source;
    source.LensPar.LEN_XT = {1, 2};
    source.LensPar.CalGrid[4].Points.resize(3);
    wcscpy(source.CtrlPar.IoPar.STOPIOMSG[2], L"Door");
    tagQrxPar copy = source;
    copy.LensPar.LEN_XT.clear();
    copy.LensPar.CalGrid[4].Points.clear();
    // Overwriting one character is enough: a shared buffer would make the source read "Xoor"
    // instead of "Door".
    copy.CtrlPar.IoPar.STOPIOMSG[2][0] = L'X';
    EXPECT_EQ(source.LensPar.LEN_XT.size(), 2u);
    EXPECT_EQ(source.LensPar.CalGrid[4].Points.size(), 3u);
    EXPECT_STREQ(source.CtrlPar.IoPar.STOPIOMSG[2], L"Door");
}

}  // namespace
