// TEXT_SQL_PAR (kind 6): the text is a row, or all rows, of a query on an ODBC data source.
//
// Every GotoNext and every GetText connects (m_nSelectCount attempts, m_nSelectInterval ms
// apart; one attempt below 2), runs m_csSqlCmd, keeps its rows in m_vRows and disconnects.
// GotoNext takes row m_nLineNo (1-based) and steps it by m_nIncrement; past the last row it
// starts again at row 1 with m_bAutoReset, else the text is "NULL", as it is for a query
// without rows or a row number below 1. With m_bReadAll the text is every row, joined by "\n".
// GetText chooses the same way without stepping.
//
// The password is the user's: it is never logged or shown. m_csUserPwd may hold it in the
// clear or in the protected form of common/ProtectedText.h (what a stored record holds); it
// is opened only to connect. AddAllProp stores the protected form: a protected text that this
// user opens is stored as it stands, and any other is protected, so that the stored record
// never holds it in the clear and opens back to it. A text protected by another Windows user is
// protected once more: it opens back to that user's protected text, which cannot connect here.
//
// Ownership: the element owns its fields and its history; each query's connection lives only
// inside the call that makes it. The working CStrings are copied into the stored wide strings
// by AddAllProp; after a Read the owner copies them back.
// Failure: GotoNext returns 0 and changes nothing when the data source cannot be reached or
// the query cannot be run (the transport shows the database's text in a message box); GetText
// then gives "NULL" and keeps m_csCurrentRec.
// Threads: the host's marking thread; nothing is locked.
#pragma once

#include "vartext/TextElement.h"

#include <string>
#include <vector>

class AFX_EXT_CLASS TEXT_SQL_PAR : public TEXT_ELEMENT {
public:
    TEXT_SQL_PAR() = default;
    TEXT_SQL_PAR(const TEXT_SQL_PAR& other) = default;   // every field but the history
    TEXT_SQL_PAR& operator=(const TEXT_SQL_PAR& other);  // calls the typed Copy
    ~TEXT_SQL_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    // Queries again; m_csCurrentRec becomes the chosen row. It, or m_csSqlCmd when it is empty.
    CString GetText() override;
    // The label of "IDC_RD_SQL", ":" and the database name, else the current text.
    CString GetDescription() override;
    int GotoNext() override;
    void SyncAfterMark(int n) override;  // the text becomes history entry n
    using TEXT_ELEMENT::Copy;
    // Every field but m_vRows.
    virtual void Copy(const TEXT_SQL_PAR& other);

    CString m_csSqlDriver;  // kept for the editor; the data source names its own driver
    CString m_csDataSource;
    CString m_csDatabase;  // shown in the description; not part of the connect text
    CString m_csUserID;
    CString m_csUserPwd;  // clear or protected
    CString m_csSqlCmd;
    std::wstring m_wstrSqlDriver;
    std::wstring m_wstrDateSoure;
    std::wstring m_wstrDatabase;
    std::wstring m_wstrUserID;
    std::wstring m_wstrUserPwd;  // always the protected form
    std::wstring m_wstrSqlCmd;
    int m_nLineNo = 0;
    int m_nIncrement = 0;
    CString m_csCurrentRec;
    std::wstring m_wstrCurrentRec_SQL;
    int m_bAutoReset = 0;
    int m_bReadAll = 0;
    int m_nLineNoBack = 0;  // VARTEXT_PAR::SaveCurVar copies m_nLineNo here
    int m_nSelectCount = 0;
    int m_nSelectInterval = 0;     // ms
    std::vector<CString> m_vRows;  // of the last query; not stored, not copied

private:
    // Connects, queries and disconnects; false when that failed and m_vRows is unchanged.
    bool Query();
};
