// Saving a new drawing: File, Save As, Ctrl+S and Yes to saving at the exit reach the drawing
// and ask for a name (a save without a path), which the system's Save As dialog then asks for
// with the drawing template's filter and extension.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "ExampleEditor.h"
#include "MainFrame.h"
#include "Resource.h"
#include "support/MessageBoxHook.h"
#include "support/MouseInput.h"
#include "support/UserInput.h"

// A drawing that notes each save it is asked for, instead of saving.
class CSaveProbe : public CDrawingDoc {
    DECLARE_DYNCREATE(CSaveProbe)
public:
    BOOL DoSave(LPCTSTR lpszPathName, BOOL) override {
        asked.push_back(lpszPathName ? lpszPathName : L"(no name)");
        return FALSE;
    }
    std::vector<std::wstring> asked;

protected:
    CSaveProbe() = default;
};

IMPLEMENT_DYNCREATE(CSaveProbe, CDrawingDoc)

namespace {

CString DocString(CDocument& doc, CDocTemplate::DocStringIndex index) {
    CString text;
    doc.GetDocTemplate()->GetDocString(text, index);
    return text;
}

TEST(ExampleSaveAs, ANewDrawingAsksForANameWithTheDrawingFilter) {
    ExampleEditor editor(RUNTIME_CLASS(CSaveProbe));
    ASSERT_TRUE(editor.IsOpen());
    auto& drawing = static_cast<CSaveProbe&>(editor.Drawing());
    EXPECT_EQ(CString(L"Drawings (*.qorx)"), DocString(drawing, CDocTemplate::filterName));
    EXPECT_EQ(CString(L".qorx"), DocString(drawing, CDocTemplate::filterExt));
    EXPECT_EQ(0, drawing.GetTitle().Find(L"Drawing")) << drawing.GetTitle().GetString();

    // The menu's own item, as choosing it sends it.
    HMENU menu = ::GetMenu(editor.Frame().m_hWnd);
    ASSERT_NE(static_cast<UINT>(-1), GetMenuState(menu, ID_FILE_SAVE_AS, MF_BYCOMMAND));
    editor.Frame().SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    EXPECT_EQ(std::vector<std::wstring>{L"(no name)"}, drawing.asked);

    // Ctrl+S through the frame's accelerators: a drawing without a file has no name either.
    input::Key(VK_CONTROL, false);
    KeyPress('S');
    input::Key(VK_CONTROL, true);
    control_input::PumpUntil([&] { return drawing.asked.size() == 2; });
    EXPECT_EQ((std::vector<std::wstring>{L"(no name)", L"(no name)"}), drawing.asked);
}

TEST(ExampleSaveAs, YesAtTheExitAsksForANameAndStaysWithoutOne) {
    ExampleEditor editor(RUNTIME_CLASS(CSaveProbe));
    ASSERT_TRUE(editor.IsOpen());
    auto& drawing = static_cast<CSaveProbe&>(editor.Drawing());
    drawing.Changed();
    MessageBoxHook boxes(IDYES);
    editor.Frame().SendMessage(WM_CLOSE);
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(std::vector<std::wstring>{L"(no name)"}, drawing.asked);
    // Nothing was saved: the editor and its drawing are still there.
    EXPECT_TRUE(::IsWindow(editor.Frame().m_hWnd));
    EXPECT_TRUE(drawing.IsModified());
}

}  // namespace
