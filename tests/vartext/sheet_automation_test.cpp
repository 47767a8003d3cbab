// The spreadsheet mode of the text-file element against a stand-in application registered under
// "Excel.Application" in the test run's own Wine prefix: the calls it receives, their order and
// arguments, and that every reference is released, also when the server reports an error.
#include "sheet_server/SheetServer.h"
#include "support/CStringPrint.h"
#include "support/MessageBoxHook.h"
#include "support/TestFiles.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Wine looks classes up only among the machine's, so the stand-in is registered there: the
// prefix is the test run's own, and the keys go again when the suite ends.
const wchar_t kClassKey[] = L"Software\\Classes\\CLSID\\{6F1E3D2A-9B47-4C51-8E0A-5D2C7B19A4F3}";
const wchar_t kProgIdKey[] = L"Software\\Classes\\Excel.Application";

void SetDefault(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE,
                                             nullptr, &handle, nullptr));
    RegSetValueExW(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>((value.size() + 1) * 2));
    RegCloseKey(handle);
}

class SheetAutomation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::wstring server = std::wstring(SuiteFolder().GetString()) + L"sheet_server.dll";
        SetDefault(kProgIdKey + std::wstring(L"\\CLSID"), L"", L"{6F1E3D2A-9B47-4C51-8E0A-5D2C7B19A4F3}");
        SetDefault(kClassKey + std::wstring(L"\\InprocServer32"), L"", server);
        SetDefault(kClassKey + std::wstring(L"\\InprocServer32"), L"ThreadingModel", L"Apartment");
        s_module = LoadLibraryW(server.c_str());
    }
    static void TearDownTestSuite() {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProgIdKey);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClassKey);
    }

    void SetUp() override {
        ASSERT_NE(nullptr, s_module);
        setup = Export<SheetSetupFn>("SheetSetup");
        fail = Export<SheetFailFn>("SheetFail");
        calls = Export<SheetCallsFn>("SheetCalls");
        live = Export<SheetLiveFn>("SheetLive");
        ASSERT_TRUE(setup && fail && calls && live);
        PutFile(L"book.xls", "stands for a workbook; only the application opens it");
        book = SuiteFolder() + L"book.xls";
    }

    template <class Fn>
    static Fn Export(const char* name) {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(s_module, name)));
    }

    void Column(int column, std::vector<const wchar_t*> cells, bool fillAll = false) {
        setup(column, cells.data(), static_cast<int>(cells.size()), fillAll);
    }

    TEXTTXT_PAR Element(unsigned zeroBasedColumn) {
        TEXTTXT_PAR e;
        e.m_nTxtType = TEXTTXT_PAR::kExcelReal;
        e.m_csFileName = book;
        e.m_iListNum = zeroBasedColumn;
        return e;
    }

    // The calls that open the workbook and reach the first sheet.
    std::wstring Opening() const {
        return L"Application.22E put BOOL:0\n"
               L"Application.23C get\n"
               L"Workbooks.B5 method BSTR:" +
               std::wstring(book.GetString()) +
               L"\n"
               L"Workbook.1EE get\n"
               L"Worksheets.AA get I2:1\n"
               L"Worksheet.EE get\n";
    }
    // The calls that read one cell of the column.
    static std::wstring Cell(int row, int column, bool hasValue) {
        std::wstring text = L"Worksheet.EE get\nRange.AA get I2:" + std::to_wstring(row) + L" I2:" +
                            std::to_wstring(column) + L"\n";
        return hasValue ? text + L"Cell.0 get\n" : text;
    }
    std::wstring Closing() const {
        return L"Workbook.12A put BOOL:1\n"
               L"Workbook.115 method ERROR:80020004 BSTR:" +
               std::wstring(book.GetString()) +
               L" ERROR:80020004\n"
               L"Application.12E method\n";
    }

    static inline HMODULE s_module = nullptr;
    SheetSetupFn setup = nullptr;
    SheetFailFn fail = nullptr;
    SheetCallsFn calls = nullptr;
    SheetLiveFn live = nullptr;
    CString book;
};

TEST_F(SheetAutomation, GivesTheLastFilledCellOfTheColumnAndReleasesEverything) {
    Column(2, {L"head", L"=1", L"=2.5", L"x \u00e9", L"last", L"", L"after the gap"});
    TEXTTXT_PAR e = Element(1);
    EXPECT_EQ(CString(L"last"), e.GetText());
    EXPECT_EQ(CString(L"last"), e.m_csCurrentRec);

    // Every cell is read as the application reports it, numbers as the numbers they are.
    std::wstring expected = Opening();
    for (int row = 1; row <= 6; ++row) expected += Cell(row, 2, true);
    expected += Closing();
    EXPECT_EQ(expected, calls());
    EXPECT_EQ(0, live());
}

TEST_F(SheetAutomation, NumbersConvertAsTheyStand) {
    Column(1, {L"=2.5"});
    CString out;
    ASSERT_TRUE(TEXTTXT_PAR::GetExcelLastLine(out, book, 1, 1));
    EXPECT_EQ(CString(L"2.5"), out);
    calls();
    EXPECT_EQ(0, live());
}

TEST_F(SheetAutomation, AnEmptyFirstRowGivesASpace) {
    Column(1, {L"", L"not reached"});
    TEXTTXT_PAR e = Element(0);
    EXPECT_EQ(CString(L" "), e.GetText());
    EXPECT_EQ(Opening() + Cell(1, 1, true) + Closing(), calls());
    EXPECT_EQ(0, live());
}

// Rows are 16-bit numbers: a column without an empty cell ends at the last of them.
TEST_F(SheetAutomation, AFullColumnEndsAtTheLastSixteenBitRow) {
    Column(3, {}, true);
    CString out;
    ASSERT_TRUE(TEXTTXT_PAR::GetExcelLastLine(out, book, 1, 3));
    EXPECT_EQ(CString(L"32767"), out);
    const std::wstring log = calls();
    EXPECT_NE(std::wstring::npos, log.find(Cell(32767, 3, true) + Closing())) << log.substr(log.size() - 300);
    EXPECT_EQ(std::wstring::npos, log.find(L"I2:-32768"));
    EXPECT_EQ(0, live());
}

// An error of the server's own reaches the caller, but only once the workbook is closed and the
// application has quit: no hidden application stays behind.
TEST_F(SheetAutomation, AServerErrorClosesAndQuitsBeforeItReachesTheCaller) {
    Column(1, {L"a", L"b", L"c"});
    fail(L"Range", 0xAA);
    TEXTTXT_PAR e = Element(0);
    bool thrown = false;
    try {
        e.GetText();
    } catch (COleDispatchException* ex) {
        thrown = true;
        EXPECT_EQ(CString(L"The cell cannot be read."), ex->m_strDescription);
        EXPECT_EQ(CString(L"SheetServer"), ex->m_strSource);
        EXPECT_EQ(1004, ex->m_wCode);
        ex->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(Opening() + Cell(1, 1, false) + Closing(), calls());
    EXPECT_EQ(0, live());
}

TEST_F(SheetAutomation, AnErrorOpeningTheWorkbookStillQuitsTheApplication) {
    Column(1, {L"a"});
    fail(L"Workbooks", 0xB5);
    CString out;
    EXPECT_THROW(
        {
            try {
                TEXTTXT_PAR::GetExcelLastLine(out, book, 1, 1);
            } catch (CException* ex) {
                ex->Delete();
                throw 1;
            }
        },
        int);
    EXPECT_EQ(L"Application.22E put BOOL:0\nApplication.23C get\nWorkbooks.B5 method BSTR:" +
                  std::wstring(book.GetString()) + L"\nApplication.12E method\n",
              calls());
    EXPECT_EQ(0, live());
}

TEST_F(SheetAutomation, AMissingFileShowsItsBoxAndStartsNothing) {
    Column(1, {L"a"});
    MessageBoxHook boxes(IDOK);
    TEXTTXT_PAR e = Element(0);
    e.m_csFileName = SuiteFolder() + L"missing.xls";
    EXPECT_EQ(CString(L" "), e.GetText());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"\u672A\u627E\u5230Excel\u6587\u4EF6\uFF01", boxes.Shown()[0].text);
    EXPECT_EQ(L"", std::wstring(calls()));
}

// Without the application registered the text stays a space, and no box is shown.
TEST(SheetAutomationMissing, WithoutTheApplicationTheTextStaysASpace) {
    PutFile(L"book.xls", "x");
    MessageBoxHook boxes(IDOK);
    CString out = L"old";
    EXPECT_FALSE(TEXTTXT_PAR::GetExcelLastLine(out, SuiteFolder() + L"book.xls", 1, 1));
    EXPECT_EQ(CString(L" "), out);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
