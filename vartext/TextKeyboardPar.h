// TEXT_KEYBOARD_PAR (kind 8): the operator types the text before each mark.
//
// GotoNext asks the main frame's active document (CBaseDoc::KeyInputMark), handing it the
// input settings below; the host's document shows its input window and gives the text back
// in m_csCurrentRec. Without a frame or an active document the marking is not held up: the
// result is 1 and nothing changes. Each input is appended to the history, and SyncAfterMark(n)
// returns to entry n - 1, the text fetched before mark n.
//
// Ownership: the element owns its fields and its history. The working CStrings are copied
// into the stored wide strings by AddAllProp; after a Read the owner copies them back.
// Failure: the document's 0 (no input) is passed on and nothing is appended.
// Threads: the host's user-interface thread, where the document and its windows live.
#pragma once

#include "vartext/TextElement.h"

#include <cstdint>
#include <string>

class CBaseDoc;

class AFX_EXT_CLASS TEXT_KEYBOARD_PAR : public TEXT_ELEMENT {
public:
    TEXT_KEYBOARD_PAR() = default;
    TEXT_KEYBOARD_PAR(const TEXT_KEYBOARD_PAR& other) = default;   // every field but the history
    TEXT_KEYBOARD_PAR& operator=(const TEXT_KEYBOARD_PAR& other);  // calls the typed Copy
    ~TEXT_KEYBOARD_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;          // the last input, or m_csTip while there is none
    CString GetDescription() override;   // the label of "IDC_RD_KEY", ":" and the text
    int GotoNext() override;             // InputFrom(the active document)
    void SyncAfterMark(int n) override;  // the text becomes history entry n - 1
    using TEXT_ELEMENT::Copy;
    virtual void Copy(const TEXT_KEYBOARD_PAR& other);

    CString m_csTip;
    std::wstring m_wstrTip;
    int m_bFix = 0;  // fixed-length input of m_iTxtNum characters
    int m_iTxtNum = 10;
    int m_bSetPen = 0;  // the input also sets the pen parameter m_csPenPara
    int m_bMinValue = 0;
    int m_bMaxValue = 0;
    std::uint64_t m_ulMinValue = 0;
    std::uint64_t m_ulMaxValue = 999999999999;
    CString m_csPenPara = L"PEN0.POWER";
    std::wstring m_wstrPenPara;
    CString m_csCurrentRec;
    std::wstring m_wstrCurrentRec_KEY;
    int m_iPortNum = 0;

private:
    // What GotoNext does with the document it found: 1 and nothing changed without one, else
    // the document's answer, the input appended to the history when it is not 0.
    int InputFrom(CBaseDoc* pDoc);
};
