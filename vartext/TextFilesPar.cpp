#include "vartext/TextFilesPar.h"

#include "common/Lang.h"

TEXT_FILES_PAR& TEXT_FILES_PAR::operator=(const TEXT_FILES_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_FILES_PAR::~TEXT_FILES_PAR() = default;

void TEXT_FILES_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wFileName = m_csFileName.Std();
    m_wsListName = m_csListName.Std();
    m_wstrCurrentRec = m_csCurrentRec.Std();
    AddProp("m_nTextType_TEXT_FILES_PAR", &m_nTextType);
    AddProp("m_vwTextLines_TEXT_FILES_PAR", &m_vwTextLines);
    AddProp("m_wFileName_TEXT_FILES_PAR", &m_wFileName);
    AddProp("m_iTextLine_TEXT_FILES_PAR", &m_iTextLine);
    AddProp("m_iTextadd_TEXT_FILES_PAR", &m_iTextadd);
    AddProp("m_wsListName_TEXT_FILES_PAR", &m_wsListName);
    AddProp("m_iListNum_TEXT_FILES_PAR", &m_iListNum);
    AddProp("m_bAutoReset_TEXT_FILES_PAR", &m_bAutoReset);
    AddProp("m_bReadAll_TEXT_FILES_PAR", &m_bReadAll);
    AddProp("m_wstrCurrentRec_TEXT_FILES_PAR", &m_wstrCurrentRec);
    AddProp("m_bFileEnd_TEXT_FILES_PAR", &m_bFileEnd);
    AddProp("m_nLineNoBack_TEXT_FILES_PAR", &m_nLineNoBack);
    AddProp("m_bLastLine_TEXT_FILES_PAR", &m_bLastLine);
    AddProp("m_bReadReal_TEXT_FILES_PAR", &m_bReadReal);
}

void TEXT_FILES_PAR::Copy(const TEXT_FILES_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nTextType = other.m_nTextType;
    m_csAllText = other.m_csAllText;
    m_wstrAllText = other.m_wstrAllText;
    m_vwTextLines = other.m_vwTextLines;
    m_csFileName = other.m_csFileName;
    m_iTextLine = other.m_iTextLine;
    m_iTextadd = other.m_iTextadd;
    m_csListName = other.m_csListName;
    m_iListNum = other.m_iListNum;
    m_bAutoReset = other.m_bAutoReset;
    m_bReadAll = other.m_bReadAll;
    m_bFileEnd = other.m_bFileEnd;
    m_csCurrentRec = other.m_csCurrentRec;
    m_nLineNoBack = other.m_nLineNoBack;
    m_bReadReal = other.m_bReadReal;
}

TEXT_ELEMENT* TEXT_FILES_PAR::Clone() { return CloneOf(*this); }

// The language text is a value: a "%" in a translation is shown as it stands.
CString TEXT_FILES_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_FILE") + L":" + m_csFileName;
}

CString TEXT_FILES_PAR::GetText() {
    switch (m_nTextType) {
        case kTextFile:
            m_csCurrentRec = GetTxtLine(0);
            return m_csCurrentRec;
        case kSpreadsheet:
            m_csCurrentRec = GetEXCELLine(0);
            return m_csCurrentRec;
        default:
            return CString();
    }
}

CString TEXT_FILES_PAR::GetTxtLine(int advance) {
    if (m_bReadAll) {
        m_csCurrentRec = m_csAllText;
        return m_csCurrentRec;
    }
    return LineAt(advance);
}

CString TEXT_FILES_PAR::GetEXCELLine(int advance) { return LineAt(advance); }

// Line numbers are unsigned: a negative step wraps to a number past the end, which counts as
// running out, as it always has for stored drawings.
CString TEXT_FILES_PAR::LineAt(int advance) {
    const auto n = static_cast<unsigned int>(m_vwTextLines.size());
    if (advance == 1) m_iTextLine += static_cast<unsigned int>(m_iTextadd);
    if (n == 0) {
        m_csCurrentRec = L" ";
        return m_csCurrentRec;
    }
    if (m_iTextLine > n) {
        if (!m_bAutoReset) {
            m_bLastLine = true;
            m_iTextLine = n;
            return L" ";
        }
        m_iTextLine = 1;
        m_bLastLine = false;
    } else if (m_iTextLine < n) {
        m_bLastLine = false;
    }
    // Once run out, the last line is not shown again until the lines are rewound: a host that
    // takes the text after GotoNext would mark it a second time.
    if (m_bLastLine && !m_bAutoReset) return L" ";
    if (m_iTextLine == 0 || m_vwTextLines[m_iTextLine - 1].empty()) return L" ";
    return CString(m_vwTextLines[m_iTextLine - 1]);
}

int TEXT_FILES_PAR::GotoNext() {
    if (m_nTextType != kTextFile && m_nTextType != kSpreadsheet) {
        AddSentStringToVec(m_csCurrentRec);
        return 1;
    }
    const auto n = static_cast<unsigned int>(m_vwTextLines.size());
    const CString before = m_csCurrentRec;
    const unsigned int startLine = m_iTextLine;
    if (m_bAutoReset || startLine < n) m_bLastLine = false;
    m_csCurrentRec = m_nTextType == kTextFile ? GetTxtLine(1) : GetEXCELLine(1);
    // Without auto reset the end is reported once: the second " " in a row means no value.
    const bool exhausted = before.CompareNoCase(m_csCurrentRec) == 0 && !m_bAutoReset && m_bLastLine;
    if (startLine + static_cast<unsigned int>(m_iTextadd) > n && !m_bAutoReset && !m_bLastLine)
        m_bLastLine = true;
    if (exhausted) return 0;
    AddSentStringToVec(m_csCurrentRec);
    return 1;
}

void TEXT_FILES_PAR::SyncAfterMark(int n) {
    m_csCurrentRec = GetSentString(n);
    for (std::size_t i = 0; i < m_vwTextLines.size(); ++i) {
        if (m_vwTextLines[i] == m_csCurrentRec.Std()) {
            m_iTextLine = static_cast<unsigned int>(i + 1);
            return;
        }
    }
}
