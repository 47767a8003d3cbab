#include "vartext/TextKeyboardPar.h"

#include <climits>

#include "common/Lang.h"
#include "drawing/BaseDoc.h"
#include "drawing/MainWindow.h"

TEXT_KEYBOARD_PAR& TEXT_KEYBOARD_PAR::operator=(const TEXT_KEYBOARD_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_KEYBOARD_PAR::~TEXT_KEYBOARD_PAR() = default;

void TEXT_KEYBOARD_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wstrTip = m_csTip.GetString();
    m_wstrPenPara = m_csPenPara.GetString();
    m_wstrCurrentRec_KEY = m_csCurrentRec.GetString();
    AddProp("m_wstrTip", &m_wstrTip);
    AddProp("m_bFix", &m_bFix);
    AddProp("m_iTxtNum", &m_iTxtNum);
    AddProp("m_bSetPen", &m_bSetPen);
    AddProp("m_wstrPenPara", &m_wstrPenPara);
    AddProp("m_wstrCurrentRec_KEY", &m_wstrCurrentRec_KEY);
    AddProp("m_iPortNum", &m_iPortNum);
    AddProp("m_bMinValue", &m_bMinValue);
    AddProp("m_bMaxValue", &m_bMaxValue);
    AddProp("m_ulMinValue", &m_ulMinValue);
    AddProp("m_ulMaxValue", &m_ulMaxValue);
}

void TEXT_KEYBOARD_PAR::Copy(const TEXT_KEYBOARD_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_csTip = other.m_csTip;
    m_wstrTip = other.m_wstrTip;
    m_bFix = other.m_bFix;
    m_iTxtNum = other.m_iTxtNum;
    m_bSetPen = other.m_bSetPen;
    m_bMinValue = other.m_bMinValue;
    m_bMaxValue = other.m_bMaxValue;
    m_ulMinValue = other.m_ulMinValue;
    m_ulMaxValue = other.m_ulMaxValue;
    m_csPenPara = other.m_csPenPara;
    m_wstrPenPara = other.m_wstrPenPara;
    m_csCurrentRec = other.m_csCurrentRec;
    m_wstrCurrentRec_KEY = other.m_wstrCurrentRec_KEY;
    m_iPortNum = other.m_iPortNum;
}

TEXT_ELEMENT* TEXT_KEYBOARD_PAR::Clone() { return CloneOf(*this); }

CString TEXT_KEYBOARD_PAR::GetText() { return m_csCurrentRec.IsEmpty() ? m_csTip : m_csCurrentRec; }

// The language text is a value: a "%" in a translation is shown as it stands.
CString TEXT_KEYBOARD_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_KEY") + L":" + GetText();
}

int TEXT_KEYBOARD_PAR::GotoNext() { return InputFrom(MainWindowActiveDoc()); }

int TEXT_KEYBOARD_PAR::InputFrom(CBaseDoc* pDoc) {
    if (!pDoc) return 1;
    const int result = pDoc->KeyInputMark(m_bFix, m_iTxtNum, m_bMinValue, m_ulMinValue, m_bMaxValue,
                                          m_ulMaxValue, m_bSetPen, m_csPenPara, m_iPortNum, m_csCurrentRec);
    if (result) AddSentStringToVec(m_csCurrentRec);
    return result;
}

void TEXT_KEYBOARD_PAR::SyncAfterMark(int n) { m_csCurrentRec = GetSentString(n > INT_MIN ? n - 1 : n); }
