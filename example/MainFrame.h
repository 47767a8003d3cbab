// The example's main window: the library's frame with the example's mark manager, the pen
// table of the active drawing beside the drawings, the Mark commands, the autosave timer and a
// picture of itself for the demo.
//
// Ownership: the frame owns its mark manager from construction (CBaseFrame deletes it with
// the parameter manager). Threads: the user-interface thread.
#pragma once

#include <DaxBase.h>

#include <string>
#include <vector>

class CDrawingDoc;

class CMainFrame : public CBaseFrame {
public:
    CMainFrame();

    CDrawingDoc* ActiveDrawing();
    // Shows the first pens of the drawing's table (the machine's pens without a drawing).
    void ShowPens(CDrawingDoc* doc);
    // Marks up to `count` pieces of the active drawing; the texts marked, in order.
    std::vector<CString> MarkPieces(int count);
    // The frame as it is on the screen, written as a 24-bit .bmp file; false on failure.
    bool SaveScreenshot(const std::wstring& path);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    // The drawings take the client area but for the pen table's strip on the right.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    afx_msg void OnPenTableDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnMarkPiece() { MarkPieces(1); }
    afx_msg void OnMarkFive() { MarkPieces(5); }
    afx_msg void OnQuit() { SendMessage(WM_CLOSE); }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<tagPenPar>* PensOf(CDrawingDoc* doc);

    CReportCtrl m_penTable;
};
