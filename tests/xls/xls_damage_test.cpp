// Files that must fail to load, cleanly: every one leaves an empty workbook and the file as it was.
// Then seeded mutations of every fixture, which must load or fail, never crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "platform/xls/XlsWorkbook.h"
#include "support/TestFiles.h"
#include "xls/BiffBuilder.h"

using namespace biffbuild;

namespace {

// One number cell in row 0, column 0. The record is 18 bytes long, which the cuts below build on.
const std::string kCell = Record(0x0203, Place(0, 0) + F64(1));

// A stream to be rejected, what is wrong with it for the failure message, and the name it is
// stored under. The default name is the one the reader looks for, so a case that sets another
// tests the lookup.
struct StreamCase {
    const char* what;
    std::string stream;
    const wchar_t* streamName = L"Workbook";
};

std::vector<StreamCase> StreamCases() {
    // 79 bytes: 37 of globals, then a 20-byte BOF, the 18-byte cell and a 4-byte EOF. Cutting at
    // 30 therefore ends inside the BOUNDSHEET, taking 4 bytes off the end removes exactly the
    // sheet's EOF, and taking 6 also clips the cell's number.
    const std::string good = Stream({{kWorksheet, kCell}});
    std::vector<StreamCase> cases = {
        {"encrypted", Stream({{kWorksheet, kCell}}, Record(0x002F, U16(1) + std::string(52, '\x11')))},
        {"older record format", Stream({{kWorksheet, kCell}}, {}, 0x0500)},
        {"older format's stream", good, L"Book"},
        {"no BOF", good.substr(20)},
        {"cut in the globals", good.substr(0, 30)},
        {"cut in a sheet", good.substr(0, good.size() - 6)},
        {"sheet without EOF", good.substr(0, good.size() - 4)},
        {"shared string beyond the table", Stream({{kWorksheet, Record(0x00FD, Place(0, 0) + U32(0))}})},
        {"string longer than its record",
         Stream({{kWorksheet, Record(0x0204, Place(0, 0) + U16(200) + U8(0) + "short")}})},
        {"MULRK whose last column disagrees",
         Stream({{kWorksheet, Record(0x00BD, U16(0) + U16(0) + U16(15) + U32(2) + U16(7))}})},
        {"cell record too short", Stream({{kWorksheet, Record(0x0203, Place(0, 0))}})},
        {"shared strings claiming more than there is",
         Stream({{kWorksheet, kCell}}, Record(0x00FC, U32(1) + U32(1) + U16(0xFFFF) + U8(1) + "ab"))},
    };
    // A sheet whose offset points past the stream, or back into the globals.
    std::string beyond = good, back = good;
    // The offset is the first field after the record's 4-byte header. This holds because the good
    // stream has no extra records between BOF and BOUNDSHEET.
    const std::size_t offsetAt = 20 + 4;  // the BOUNDSHEET after the 20-byte BOF
    beyond.replace(offsetAt, 4, U32(0x7FFFFFF0));
    // Offset 0 does lead to a BOF, but to that of the globals, so finding a BOF there is not
    // enough to accept the sheet.
    back.replace(offsetAt, 4, U32(0));
    cases.push_back({"sheet beyond the stream", beyond});
    cases.push_back({"sheet inside the globals", back});
    return cases;
}

TEST(XlsDamage, BadStreamsFailToLoad) {
    const CString path = SuiteFolder() + L"bad.xls";
    for (const StreamCase& c : StreamCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteCompound(path, c.streamName, c.stream));
        // Read after the file is written and before it is loaded, so a difference can come from
        // Load alone.
        const auto before = FileBytes(L"bad.xls");
        XlsWorkbook book;
        EXPECT_FALSE(book.Load(path));
        EXPECT_EQ(book.WorksheetCount(), 0u);
        EXPECT_EQ(FileBytes(L"bad.xls"), before);
    }
}

TEST(XlsDamage, FilesThatAreNoWorkbookFailToLoad) {
    // Taken from a workbook that loads, so the two cut versions fail because of the cut.
    const std::string fixture = *FileBytes(L"xls\\calc_book.xls");
    const std::pair<const char*, std::string> files[] = {
        {"HTML named .xls", "<html><body><table><tr><td>1</td></tr></table></body></html>"},
        {"empty", ""},
        {"the header alone", fixture.substr(0, 512)},
        {"cut in half", fixture.substr(0, fixture.size() / 2)},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        PutFile(L"bad.xls", bytes);
        XlsWorkbook book;
        EXPECT_FALSE(book.Load(SuiteFolder() + L"bad.xls"));
        EXPECT_EQ(book.WorksheetCount(), 0u);
    }
    XlsWorkbook book;
    EXPECT_FALSE(book.Load(SuiteFolder() + L"missing.xls"));
    // A null path is an ordinary failure as well, not a crash.
    EXPECT_FALSE(book.Load(nullptr));
}

// A workbook object can be used for several files. A failed load must not leave the sheets of the
// previous one, or a caller would go on with old data.
TEST(XlsDamage, FailedLoadEmptiesAWorkbookThatHeldSheets) {
    XlsWorkbook book;
    ASSERT_TRUE(book.Load(SuiteFolder() + L"xls\\calc_book.xls"));
    PutFile(L"bad.xls", "<html></html>");
    EXPECT_FALSE(book.Load(SuiteFolder() + L"bad.xls"));
    EXPECT_EQ(book.WorksheetCount(), 0u);
    EXPECT_EQ(book.Worksheet(0), nullptr);
}

// Reads every cell that a loaded workbook says it has, so that a bad index would show.
std::size_t Walk(const XlsWorkbook& book) {
    std::size_t seen = 0;
    for (std::size_t s = 0; s < book.WorksheetCount(); ++s) {
        const XlsSheet& sheet = *book.Worksheet(s);
        // Goes one row past the last on purpose: a cell outside the sheet must read as undefined,
        // not reach beyond the stored rows.
        for (std::size_t row = 0; row <= sheet.RowCount(); ++row)
            for (std::size_t column = 0; column < 16; ++column)
                seen += sheet.Cell(row, column).GetWString().size() +
                        (sheet.Cell(row, column).Type() != XlsCellType::Undefined);
    }
    return seen;
}

TEST(XlsDamage, MutatedFixturesLoadOrFail) {
    for (const wchar_t* name : {L"xls\\xlwt_book.xls", L"xls\\calc_book.xls"}) {
        const std::string original = *FileBytes(name);
        // The fixed seed makes the same mutations on every run, and each fixture starts the
        // sequence anew. Adding or removing a draw inside the loop changes all the rounds after
        // it.
        std::mt19937 random(20240601);
        int loaded = 0;
        for (int round = 0; round < 150; ++round) {
            std::string bytes = original;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < changes; ++i) {
                // Past the compound file's header, where the streams' sectors lie.
                const std::size_t at = 512 + random() % (bytes.size() - 512);
                // About a third of the changes write 0xFF, which turns lengths, counts and indexes
                // into very large values; the others write a random byte.
                bytes[at] = static_cast<char>(random() % 3 == 0 ? 0xFF : random());
            }
            // Every tenth round also shortens the file, to a length from 512 bytes up to one less
            // than the original.
            if (round % 10 == 9) bytes.resize(512 + random() % (bytes.size() - 512));
            PutFile(L"mutated.xls", bytes);
            XlsWorkbook book;
            if (book.Load(SuiteFolder() + L"mutated.xls")) {
                ++loaded;
                // The walk's total is not used: the reads themselves are the test, since a wrong
                // index kept by a load that succeeded shows up here.
                Walk(book);
            }
        }
        // Most changes fall into cell data or text and leave a readable workbook.
        EXPECT_GT(loaded, 0) << CStringA(name).GetString();
    }
}

}  // namespace
