// The ratio text of a barcode, with the barcode library beside ours and without it. The library
// is a stand-in built with the tests, kept in a folder of its own until a test puts it in place.
#include <DaxBase.h>

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace {

class BarcodeRatio : public testing::Test {
protected:
    static CString Placed() { return SuiteFolder() + L"radazariru.dll"; }
    static void Place() {
        ASSERT_TRUE(CopyFileW(SuiteFolder() + L"standin\\radazariru.dll", Placed(), FALSE));
    }
    void TearDown() override { DeleteFileW(Placed()); }

    static CString Ratio(int codeType) {
        CODEBAR_PAR code;
        code.nCodeType = codeType;
        return code.GetRatio();
    }
};

TEST_F(BarcodeRatio, WithoutTheLibraryTheTextIsEmpty) {
    DeleteFileW(Placed());
    EXPECT_EQ(CString(), Ratio(1));
    CODEBAR_PAR code;
    code.nCodeType = 1;
    code.LoadDefaultBS();  // asks, finds nothing, changes nothing
    EXPECT_EQ(2.0f, code.fB2);
}

TEST_F(BarcodeRatio, TheHintPicksTheWidthsThatFollow) {
    Place();
    struct Case {
        int codeType;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {1, L"1:2.00:3.00:4.00:1.00:2.00:3.00:4.00"},
        {2, L"1"},
        {3, L""},
        {4, L":3.00:1.00:4.00"},
        {16, L"1:2.00"},
        {122, L"1:2.00"},  // 121 to 123 take the ratios of 16
        {121, L"1:2.00"},
        {124, L""},  // no text at all
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.expected), Ratio(c.codeType)) << c.codeType;

    CODEBAR_PAR changed;
    changed.nCodeType = 1;
    changed.fB3 = 2.5f;
    changed.fS4 = 0.125f;
    EXPECT_EQ(CString(L"1:2.00:2.50:4.00:1.00:2.00:3.00:0.13"), changed.GetRatio());
}

TEST_F(BarcodeRatio, ALibraryPutInPlaceLaterIsFound) {
    DeleteFileW(Placed());
    EXPECT_EQ(CString(), Ratio(2));
    Place();
    EXPECT_EQ(CString(L"1"), Ratio(2));
}

}  // namespace
