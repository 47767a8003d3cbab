// TEXT_FIXED_PAR (kind 0): a fixed text, a line break or the login user's name.
//
// m_csText is the working copy of the text and m_wstrTEXTTEXTPARText its stored copy: the owner
// sets the stored copy before saving and the working copy after reading; the element copies
// neither way. The login name is asked of the main frame on every call; without a frame, or
// with an empty name, it is "ADMIN".
// Failure: an unknown m_nTextType gives an empty text and "ERROR!" in the description.
// Threads: the host's user-interface thread (the login name comes from the main frame).
#pragma once

#include "vartext/TextElement.h"

#include <string>

class AFX_EXT_CLASS TEXT_FIXED_PAR : public TEXT_ELEMENT {
public:
    enum TextType { kFixedText = 0, kLineBreak = 1, kLoginUser = 2 };

    TEXT_FIXED_PAR() = default;
    TEXT_FIXED_PAR(const TEXT_FIXED_PAR& other) = default;   // every field but the history
    TEXT_FIXED_PAR& operator=(const TEXT_FIXED_PAR& other);  // calls the typed Copy
    ~TEXT_FIXED_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;
    // The language text of "IDC_RD_FIXTXT", ":" and the value.
    CString GetDescription() override;
    using TEXT_ELEMENT::Copy;
    virtual void Copy(const TEXT_FIXED_PAR& other);

    // What the editor lists: the text itself, or the name of the line break or login name.
    CString GetTextDesc();

    int m_nTextType = kFixedText;
    CString m_csText;
    std::wstring m_wstrTEXTTEXTPARText;

private:
    static CString LoginName();
};
