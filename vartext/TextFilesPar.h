// TEXT_FILES_PAR: the file-line element (kind 7), one line of a text file or one cell of a
// spreadsheet column per mark. The editor loads the lines once with GetTXTStr or GetEXCELStr;
// they are stored with the element, so a stored drawing marks the same lines without the file.
// GotoNext moves on by m_iTextadd before it takes a line; at the end the element either starts
// again at line 1 (m_bAutoReset) or yields " " once, sets m_bLastLine, and then returns 0.
//
// Ownership: the element owns its fields and its history (TEXT_ELEMENT); the editor sets the
// public fields directly. AddAllProp writes the stored copies (m_wFileName, m_wsListName,
// m_wstrCurrentRec) from the working CStrings; after a Read the owner copies them back.
//
// Failure: nothing is shown. A missing text file, an unreadable workbook or a sheet out of
// range give an empty text and no lines (GetEXCELStr also empties m_csFileName). A text file
// that exists but cannot be opened, or is larger than 256 MB, throws a CFileException*.
// Threads: the host's marking thread only; nothing is locked.
#pragma once

#include "vartext/TextElement.h"

#include <string>
#include <vector>

class AFX_EXT_CLASS TEXT_FILES_PAR : public TEXT_ELEMENT {
public:
    enum TextType { kTextFile = 0, kSpreadsheet = 1 };

    TEXT_FILES_PAR() = default;
    TEXT_FILES_PAR(const TEXT_FILES_PAR& other) = default;   // every field but the history
    TEXT_FILES_PAR& operator=(const TEXT_FILES_PAR& other);  // calls the typed Copy
    ~TEXT_FILES_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    // The current line (no advance) into m_csCurrentRec; empty for an unknown type.
    CString GetText() override;
    CString GetDescription() override;  // the language text of "IDC_RD_FILE", ":" and the file
    // 0 when the lines have run out (the text repeats " " without auto reset), otherwise 1;
    // a result of 1 adds the text to the history.
    int GotoNext() override;
    // The text becomes history entry n; the line, the first one equal to it (if any).
    void SyncAfterMark(int n) override;
    using TEXT_ELEMENT::Copy;
    virtual void Copy(const TEXT_FILES_PAR& other);  // every field but m_bLastLine

    // sheet and column count from 1; the int between them is not used. The first row of the
    // sheet is a header and skipped. Returns the cells, each followed by "E$X", and makes them
    // the lines.
    virtual CString GetEXCELStr(CString fileName, int sheet, int, int column);
    // Appends the cells of the column to out; false when the workbook cannot be read or has no
    // such worksheet.
    virtual bool GetEXCELStrByLib(CString& out, CString fileName, int sheet, int, int column);
    // Returns the decoded text of the file (see vartext/TextFileDecoder.h) and makes its
    // trimmed lines the lines.
    virtual CString GetTXTStr(CString fileName);

    // The line to show, after moving on by m_iTextadd when advance is 1. " " when there is none.
    CString GetTxtLine(int advance);  // m_bReadAll: the whole text, without moving
    CString GetEXCELLine(int advance);

    int m_nTextType = 0;
    CString m_csAllText;  // the text of the last load; not stored
    std::wstring m_wstrAllText;
    std::vector<std::wstring> m_vwTextLines;
    CString m_csFileName;
    std::wstring m_wFileName;
    unsigned int m_iTextLine = 0;  // 1-based
    int m_iTextadd = 0;
    CString m_csListName;  // kept for the editor
    std::wstring m_wsListName;
    unsigned int m_iListNum = 0;  // zero-based column of the last spreadsheet load
    int m_bAutoReset = 0;
    int m_bReadAll = 0;
    int m_bFileEnd = 0;  // kept for the host
    CString m_csCurrentRec;
    std::wstring m_wstrCurrentRec;
    int m_nLineNoBack = 0;  // m_iTextLine as VARTEXT_PAR::SaveCurVar left it
    int m_bReadReal = 0;    // kept for the host

private:
    CString LineAt(int advance);
    void SetAllText(const CString& text);
};
