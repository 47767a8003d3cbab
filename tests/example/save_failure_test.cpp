// A save that fails tells the user which drawing it could not save, whichever step failed:
// writing the new bytes (a full disk) or putting them in the drawing's place (a file that
// another program holds open). The drawing on disk stays as it was, and nothing is left beside
// it.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "ExampleEditor.h"
#include "Shapes.h"
#include "platform/win/UniqueHandle.h"
#include "support/CStringPrint.h"
#include "support/MessageBoxHook.h"
#include "support/MouseInput.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"

namespace {

constexpr wchar_t kFolder[] = L"save_failure\\";
constexpr wchar_t kDrawing[] = L"save_failure\\plate.qorx";

ULONGLONG StoredSize(CDrawingDoc& drawing) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    drawing.Serialize(ar);
    ar.Close();
    return memory.GetLength();
}

// What the box said of a save that Ctrl+S asks for.
std::vector<std::wstring> SaveByKeys() {
    MessageBoxHook boxes(IDOK);
    input::Key(VK_CONTROL, false);
    KeyPress('S');
    input::Key(VK_CONTROL, true);
    control_input::PumpUntil([&] { return !boxes.Shown().empty(); });
    std::vector<std::wstring> told;
    for (const MessageBoxHook::Box& box : boxes.Shown()) told.push_back(box.text);
    return told;
}

std::vector<std::wstring> TempFilesBeside() {
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(SuiteFolder() + kFolder + L"*.tmp", &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do found.push_back(entry.cFileName);
    while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

// The editor's drawing, saved once as plate.qorx in a folder of its own.
class ExampleSaveFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(editor.IsOpen());
        RemoveTree(L"save_failure");
        ASSERT_TRUE(CreateDirectoryW(SuiteFolder() + kFolder, nullptr));
        ASSERT_TRUE(editor.Drawing().DoSave(path));
        earlier = FileBytes(kDrawing).value_or("");
        ASSERT_FALSE(earlier.empty());
        editor.Drawing().Add(new CRectShape(10, 10, 5, 5));
        editor.Drawing().Changed();
    }

    // The box names the drawing on both of its lines, and never the temporary file.
    void ExpectToldAboutTheDrawing(const std::vector<std::wstring>& told) {
        ASSERT_EQ(1u, told.size());
        const std::wstring& text = told[0];
        const std::size_t lineEnd = text.find(L'\n');
        ASSERT_NE(std::wstring::npos, lineEnd) << text;
        EXPECT_EQ(std::wstring(path) + L" could not be saved.", text.substr(0, lineEnd));
        EXPECT_NE(std::wstring::npos, text.find(path, lineEnd)) << text;
        EXPECT_EQ(std::wstring::npos, text.find(L".tmp")) << text;
        EXPECT_EQ(std::vector<std::wstring>{}, TempFilesBeside());
        EXPECT_EQ(earlier, FileBytes(kDrawing).value_or(""));
        EXPECT_TRUE(editor.Drawing().IsModified());
    }

    ExampleEditor editor;
    const CString path = SuiteFolder() + kDrawing;
    std::string earlier;
};

// Run by file_size_limit.sh, which holds every file that the suite writes below a size, as a
// full disk would: the drawing grows past it, and its new bytes no longer fit.
TEST_F(ExampleSaveFailure, AFullDiskNamesTheDrawing) {
    wchar_t limitText[32] = {};
    if (!GetEnvironmentVariableW(L"DAX_FILE_SIZE_LIMIT", limitText, 32))
        GTEST_SKIP() << "needs the file size limit of file_size_limit.sh";
    const ULONGLONG limit = wcstoull(limitText, nullptr, 10);
    ASSERT_LT(StoredSize(editor.Drawing()), limit) << "a limit that the drawing passes before it grows";
    for (int batch = 64; StoredSize(editor.Drawing()) <= limit; batch *= 2)
        for (int i = 0; i < batch; ++i) editor.Drawing().Add(new CRectShape(-40 + i % 80, 20, 1, 1));

    ExpectToldAboutTheDrawing(SaveByKeys());
}

TEST_F(ExampleSaveFailure, ADrawingHeldOpenNamesTheDrawing) {
    std::vector<std::wstring> told;
    {
        // Another program reads the drawing and lets nobody else at it.
        UniqueFile held(CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        told = SaveByKeys();
    }
    ExpectToldAboutTheDrawing(told);
}

}  // namespace
