// TEXT_ELEMENT: the base of every variable-text element, the pieces a text shape's changing
// text is made of (fixed text, serial number, date, time, file line, device reply...).
//
// Each mark, the host calls GotoNext (advance; 0 means no value for this mark), takes GetText,
// marks, then calls SyncAfterMark(n) with the number of the string actually sent. Kinds that
// advance keep every string they produced in a history (AddSentStringToVec) so that
// SyncAfterMark can return to entry n. The history holds at most 2000 strings: at 2000 the
// oldest 1000 are dropped and m_nSentBase, the number of entries dropped so far, grows by 1000,
// so entry n stays at position n - m_nSentBase.
//
// Ownership: an element owns its fields and its history. Copy copies the shared fields and
// m_nSentBase, never the history; a copy-constructed element or a Clone therefore starts with
// an empty history. Clone returns a new element of the same class, owned by the caller.
// Texts that a kind stores are held twice: a CString working copy that the operations use and
// the wide string that is stored; the owner copies one into the other around Save and Read.
//
// Failure: nothing here fails or reports; GetSentString of an unknown entry gives the newest
// one, or an empty text when the history is empty.
// Threads: the host's marking thread only; nothing is locked.
#pragma once

#include "drawing/VarAdv.h"

#include <vector>

// The kind code held in m_nElementType and written before each element of a stored list.
// Constructors leave m_nElementType at 0: whoever creates an element of a kind sets it.
enum class TextElementKind : int {
    Fixed = 0,          // TEXT_FIXED_PAR: fixed text, line break or login user name
    SerialNumber = 1,   // TEXT_SN_PAR
    Date = 2,           // TEXT_DATE_PAR
    Time = 3,           // TEXT_TIME_PAR
    TcpIp = 4,          // TEXT_TCPIP_PAR
    SerialPort = 5,     // TEXT_COM_PAR
    Database = 6,       // TEXT_SQL_PAR
    FileLines = 7,      // TEXT_FILES_PAR
    Keyboard = 8,       // TEXT_KEYBOARD_PAR
    TextFile = 9,       // TEXTTXT_PAR
    TextFileAlt = 10,   // TEXTTXT_PAR as well: stored drawings use both codes
    VehicleNumber = 11  // TEXT_CARVIN_PAR
};

class AFX_EXT_CLASS TEXT_ELEMENT : public SriBase {
public:
    static constexpr std::size_t kHistoryLimit = 2000;  // a full history drops its oldest half
    static constexpr std::size_t kHistoryDrop = 1000;

    TEXT_ELEMENT() = default;
    // Every field of `other` except the history, which starts empty.
    TEXT_ELEMENT(const TEXT_ELEMENT& other);
    // Calls Copy.
    TEXT_ELEMENT& operator=(const TEXT_ELEMENT& other);
    ~TEXT_ELEMENT() override;

    // "m_bLeadZero", "m_nElementType" and the nested "m_varAdvPara"; every kind registers these
    // first, then its own fields.
    void AddAllProp(bool bForRead) override;

    // The virtual operations, in the order hosts rely on.
    virtual void ClearVector();  // empties the history, m_nSentBase = 0
    // m_nElementType, m_bLeadZero, m_nSentBase and m_varAdvPara; not the history, not
    // m_bLastLine.
    virtual void Copy(const TEXT_ELEMENT& other);
    virtual TEXT_ELEMENT* Clone();
    virtual CString GetText();          // base: empty
    virtual CString GetDescription();   // base: empty
    virtual int GotoNext();             // base: 1, changes nothing
    virtual void SyncAfterMark(int n);  // base: nothing
    virtual void AddSentStringToVec(CString s);
    // Entry n of the history; the newest entry when n is below m_nSentBase or past the end;
    // empty when the history is empty.
    virtual CString GetSentString(int n);
    virtual void SetArrayMaxSn();  // base: nothing

    bool IsKind(TextElementKind kind) const { return m_nElementType == static_cast<int>(kind); }

protected:
    // What every kind's Clone does: a new element of its class, filled by its typed Copy.
    template <class Kind>
    static TEXT_ELEMENT* CloneOf(const Kind& element) {
        auto* clone = new Kind;
        clone->Copy(element);
        return clone;
    }

public:
    std::vector<CString> m_vSentString;  // not stored
    int m_nElementType = 0;
    int m_bLeadZero = 1;  // nonzero: number kinds suppress leading zeros; 0: they pad
    tagVarAdv m_varAdvPara;
    int m_nSentBase = 0;       // history entries dropped from the front; not stored
    bool m_bLastLine = false;  // set by the file-lines kind, which stores it itself
};
