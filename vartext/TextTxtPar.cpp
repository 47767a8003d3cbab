#include "vartext/TextTxtPar.h"

#include "vartext/CellWalk.h"

TEXTTXT_PAR& TEXTTXT_PAR::operator=(const TEXTTXT_PAR& other) {
    if (this != &other) {
        Copy(other);
        m_wsText = other.m_wsText;
        m_wsLimitMarkCount = other.m_wsLimitMarkCount;
        m_wsCurrentRec = other.m_wsCurrentRec;
    }
    return *this;
}

TEXTTXT_PAR::~TEXTTXT_PAR() = default;

void TEXTTXT_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wsText = m_csText.GetString();
    m_wsFileName = m_csFileName.GetString();
    m_wsLimitMarkCount = m_csLimitMarkCount.GetString();
    m_wsCurrentRec = m_csCurrentRec.GetString();
    AddProp("TEXTTXT_PAR_m_nTxtType", &m_nTxtType);
    AddProp("TEXTTXT_PAR_m_wsText", &m_wsText);
    AddProp("TEXTTXT_PAR_m_wsFileName", &m_wsFileName);
    AddProp("TEXTTXT_PAR_m_iTextLine", &m_iTextLine);
    AddProp("TEXTTXT_PAR_m_iTextadd", &m_iTextadd);
    AddProp("TEXTTXT_PAR_m_nLimitMarkCount", &m_wsLimitMarkCount);
    AddProp("TEXTTXT_PAR_m_iListNum", &m_iListNum);
    AddProp("TEXTTXT_PAR_m_bAutoReset", &m_bAutoReset);
    AddProp("TEXTTXT_PAR_m_bReadAll", &m_bReadAll);
    AddProp("TEXTTXT_PAR_m_bFileEnd", &m_bFileEnd);
    AddProp("TEXTTXT_PAR_m_nTextWidth", &m_wsCurrentRec);
    AddProp("TEXTTXT_PAR_m_nLineNoBack", &m_nLineNoBack);
    AddProp("TEXTTXT_PAR_m_ReadReal", &m_ReadReal);
}

void TEXTTXT_PAR::Copy(const TEXTTXT_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nTxtType = other.m_nTxtType;
    m_csText = other.m_csText;
    m_csFileName = other.m_csFileName;
    m_iTextLine = other.m_iTextLine;
    m_iTextadd = other.m_iTextadd;
    m_csLimitMarkCount = other.m_csLimitMarkCount;
    m_iListNum = other.m_iListNum;
    m_bAutoReset = other.m_bAutoReset;
    m_bReadAll = other.m_bReadAll;
    m_bFileEnd = other.m_bFileEnd;
    m_csCurrentRec = other.m_csCurrentRec;
    m_nLineNoBack = other.m_nLineNoBack;
    m_ReadReal = other.m_ReadReal;
    m_wsFileName = other.m_wsFileName;
}

TEXT_ELEMENT* TEXTTXT_PAR::Clone() { return CloneOf(*this); }

CString TEXTTXT_PAR::GetDescription() {
    switch (m_nTxtType) {
        case kTxt:
            return L"TXT";
        case kExcel:
            return L"EXCEL";
        case kTxtReal:
            return L"TXTREAL";
        case kExcelReal:
            return L"EXCELREAL";
        default:
            return L" ";
    }
}

CString TEXTTXT_PAR::GetText() {
    switch (m_nTxtType) {
        case kTxt:
            m_csCurrentRec = GetTxtLine(0);
            break;
        case kExcel:
            m_csCurrentRec = GetEXCELLine(0);
            break;
        case kTxtReal:
            // Another program may be rewriting the file just now: one more try a moment later.
            if (!GetTxtAll(m_csCurrentRec)) {
                Sleep(10);
                GetTxtAll(m_csCurrentRec);
            }
            break;
        case kExcelReal:
            GetExcelLastLine(m_csCurrentRec, m_csFileName, 1, static_cast<int>(m_iListNum) + 1);
            break;
        default:
            return L" ";
    }
    return m_csCurrentRec;
}

int TEXTTXT_PAR::GotoNext() {
    if (m_nTxtType == kTxt) m_csCurrentRec = GetTxtLine(1);
    if (m_nTxtType == kExcel) m_csCurrentRec = GetEXCELLine(1);
    return 1;
}

namespace {

constexpr CellWalkRules kLines = {L'\n', L" ", true};
constexpr CellWalkRules kCells = {L'$', L"  ", false};

}  // namespace

CString TEXTTXT_PAR::GetTxtLine(int advance) {
    CString result;
    if (m_bReadAll) {
        result = m_csText;
    } else {
        CellWalkState state{m_iTextLine, m_iTextadd, m_bAutoReset != 0, m_bFileEnd};
        result = WalkCells(m_csText, kLines, state, advance == 1);
        m_iTextLine = state.line;
        m_bFileEnd = state.fileEnd;
    }
    result.TrimRight(L"\r\n");
    return result;
}

CString TEXTTXT_PAR::GetEXCELLine(int advance) {
    CellWalkState state{m_iTextLine, m_iTextadd, m_bAutoReset != 0, m_bFileEnd};
    CString result = WalkCells(m_csText, kCells, state, advance == 1);
    m_iTextLine = state.line;
    m_bFileEnd = state.fileEnd;
    result.Remove(L'$');
    return result;
}
