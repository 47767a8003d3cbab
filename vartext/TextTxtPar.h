// TEXTTXT_PAR (kinds 9 and 10): text from a text or spreadsheet file, in one of four modes.
//
//   TXT        one line after the other of m_csText (lines ending with "\n")
//   EXCEL      one cell after the other of m_csText (cells ending with "$")
//   TXTREAL    the whole content of the file m_csFileName, read again at every GetText
//   EXCELREAL  the last filled cell of column m_iListNum + 1 of the first sheet of
//              m_csFileName, found at every GetText by automating "Excel.Application"
//
// The host fills m_csText for TXT and EXCEL; the element never reads a file in those modes.
// GotoNext always returns 1 and the element keeps no history. The TXT and EXCEL walks end with
// " " and "  " in place of the last piece when auto reset is off (see CellWalk.h).
//
// Texts are held twice: the m_cs working copies are what the operations use; AddAllProp fills
// the stored m_ws copies from them, and after reading the owner copies them back.
// Failure: TXTREAL logs why a file could not be read and leaves the text empty. EXCELREAL
// shows a message box for a missing file and leaves the text " " without the spreadsheet
// application; an error that the automation server reports reaches the caller as a
// COleException or COleDispatchException (the catcher deletes it), after the workbook has been
// closed and the application quit.
// Threads: the host's marking thread. EXCELREAL makes COM calls on it, initialising COM for
// it the first time they fail for want of it.
#pragma once

#include "vartext/SheetDispatch.h"
#include "vartext/TextElement.h"

#include <string>

class AFX_EXT_CLASS TEXTTXT_PAR : public TEXT_ELEMENT {
public:
    enum TxtType { kTxt = 0, kExcel = 1, kTxtReal = 2, kExcelReal = 3 };

    TEXTTXT_PAR() = default;
    TEXTTXT_PAR(const TEXTTXT_PAR& other) = default;  // every field but the history
    // The typed Copy, then every field and every stored string.
    TEXTTXT_PAR& operator=(const TEXTTXT_PAR& other);
    ~TEXTTXT_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;
    CString GetDescription() override;  // the mode's name, " " for an unknown mode
    int GotoNext() override;            // TXT and EXCEL move on; always 1
    using TEXT_ELEMENT::Copy;
    // Every field; of the stored strings only the file name's.
    virtual void Copy(const TEXTTXT_PAR& other);

    // The line at m_iTextLine without its line end; with advance 1 the walk moves on.
    CString GetTxtLine(int advance);
    // The cell at m_iTextLine without "$"; with advance 1 the walk moves on.
    CString GetEXCELLine(int advance);
    // out = the decoded content of m_csFileName; false (out empty) when it cannot be read.
    bool GetTxtAll(CString& out);
    // out = the text of the last filled cell of the column (1-based sheet and column), " "
    // when there is none; false when the file is missing or the application cannot be had.
    static bool GetExcelLastLine(CString& out, CString fileName, int sheet, int column);
    // The text of one cell (1-based row and column); empty for an empty cell.
    static CString GetRangeStr(CWorksheet& sheet, int row, int column);

    int m_nTxtType = kTxt;
    CString m_csText;
    CString m_csFileName;
    unsigned int m_iTextLine = 0;
    unsigned int m_iTextadd = 0;
    CString m_csLimitMarkCount;  // the host's; not used here
    unsigned int m_iListNum = 0;
    int m_bAutoReset = 0;
    int m_bReadAll = 0;
    int m_bFileEnd = 0;
    CString m_csCurrentRec;
    int m_nLineNoBack = 0;  // the host's; not used here
    int m_ReadReal = 0;     // the host's; not used here

    std::wstring m_wsText;            // "TEXTTXT_PAR_m_wsText"
    std::wstring m_wsFileName;        // "TEXTTXT_PAR_m_wsFileName"
    std::wstring m_wsLimitMarkCount;  // "TEXTTXT_PAR_m_nLimitMarkCount"
    std::wstring m_wsCurrentRec;      // "TEXTTXT_PAR_m_nTextWidth"
};
