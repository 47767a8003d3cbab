// The editor's Mark command on a drawing whose vehicle number is held at its end: the piece that
// gives the end value is marked, the next ones are not, and the operator is told why in a real
// message box, once for each time the command stops.
#include <DaxBase.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingDoc.h"
#include "ExampleEditor.h"
#include "HeldVehicleNumber.h"
#include "MainFrame.h"
#include "TextShape.h"
#include "support/MessageBoxHook.h"

namespace {

TEST(ExampleMarkCommand, SaysWhyAVehicleNumberAtItsEndIsNotMarkedAgain) {
    ExampleEditor editor;
    ASSERT_TRUE(editor.IsOpen());
    auto* plate = new CTextShape(0, 10, 5);
    plate->m_VarText.DeleteAllItems();
    plate->m_VarText.vecTextElement = {HeldVehicleNumber()};
    editor.Drawing().Add(plate);

    MessageBoxHook boxes(IDOK);
    const std::vector<CString> marked = editor.Frame().MarkPieces(5);
    ASSERT_EQ(2u, marked.size());  // the new drawing's serial plate, then this one
    EXPECT_EQ(CString(L"ABC123452DE000002"), marked[1]);
    ASSERT_EQ(1u, boxes.Shown().size());
    const std::wstring text = boxes.Shown()[0].text;
    EXPECT_NE(std::wstring::npos, text.find(L"vehicle number")) << text;
    EXPECT_NE(std::wstring::npos, text.find(L"end value")) << text;

    // Asked again, it marks nothing and says so again.
    EXPECT_TRUE(editor.Frame().MarkPieces(1).empty());
    EXPECT_EQ(2u, boxes.Shown().size());

    // Started again from its start value, it marks, and nothing needs saying.
    plate->m_VarText.VarChangeSn(2);
    EXPECT_EQ(2u, editor.Frame().MarkPieces(1).size());
    EXPECT_EQ(2u, boxes.Shown().size());
}

}  // namespace
