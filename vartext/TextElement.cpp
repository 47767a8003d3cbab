#include "vartext/TextElement.h"

TEXT_ELEMENT::TEXT_ELEMENT(const TEXT_ELEMENT& other)
    : SriBase(other),
      m_nElementType(other.m_nElementType),
      m_bLeadZero(other.m_bLeadZero),
      m_varAdvPara(other.m_varAdvPara),
      m_nSentBase(other.m_nSentBase),
      m_bLastLine(other.m_bLastLine) {}

TEXT_ELEMENT& TEXT_ELEMENT::operator=(const TEXT_ELEMENT& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_ELEMENT::~TEXT_ELEMENT() = default;

void TEXT_ELEMENT::AddAllProp(bool) {
    AddProp("m_bLeadZero", &m_bLeadZero);
    AddProp("m_nElementType", &m_nElementType);
    AddProp("m_varAdvPara", &m_varAdvPara);
}

void TEXT_ELEMENT::ClearVector() {
    m_vSentString.clear();
    m_nSentBase = 0;
}

void TEXT_ELEMENT::Copy(const TEXT_ELEMENT& other) {
    m_nElementType = other.m_nElementType;
    m_bLeadZero = other.m_bLeadZero;
    m_nSentBase = other.m_nSentBase;
    m_varAdvPara = other.m_varAdvPara;
}

TEXT_ELEMENT* TEXT_ELEMENT::Clone() { return CloneOf(*this); }

CString TEXT_ELEMENT::GetText() { return CString(); }

CString TEXT_ELEMENT::GetDescription() { return CString(); }

int TEXT_ELEMENT::GotoNext() { return 1; }

void TEXT_ELEMENT::SyncAfterMark(int) {}

void TEXT_ELEMENT::AddSentStringToVec(CString s) {
    if (m_vSentString.size() >= kHistoryLimit) {
        m_vSentString.erase(m_vSentString.begin(), m_vSentString.begin() + kHistoryDrop);
        m_nSentBase += static_cast<int>(kHistoryDrop);
    }
    m_vSentString.push_back(std::move(s));
}

CString TEXT_ELEMENT::GetSentString(int n) {
    if (m_vSentString.empty()) return CString();
    const long long k = static_cast<long long>(n) - m_nSentBase;
    if (k >= 0 && k < static_cast<long long>(m_vSentString.size())) return m_vSentString[k];
    return m_vSentString.back();
}

void TEXT_ELEMENT::SetArrayMaxSn() {}
