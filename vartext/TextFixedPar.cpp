#include "vartext/TextFixedPar.h"

#include "common/Lang.h"
#include "drawing/MainWindow.h"

TEXT_FIXED_PAR& TEXT_FIXED_PAR::operator=(const TEXT_FIXED_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_FIXED_PAR::~TEXT_FIXED_PAR() = default;

void TEXT_FIXED_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    AddProp("m_nTextType", &m_nTextType);
    AddProp("m_wstrTEXTTEXTPARText", &m_wstrTEXTTEXTPARText);
}

void TEXT_FIXED_PAR::Copy(const TEXT_FIXED_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nTextType = other.m_nTextType;
    m_csText = other.m_csText;
    m_wstrTEXTTEXTPARText = other.m_wstrTEXTTEXTPARText;
}

TEXT_ELEMENT* TEXT_FIXED_PAR::Clone() { return CloneOf(*this); }

CString TEXT_FIXED_PAR::LoginName() {
    CString name = MainWindowLoginUserName();
    return name.IsEmpty() ? CString(L"ADMIN") : name;
}

CString TEXT_FIXED_PAR::GetText() {
    switch (m_nTextType) {
        case kFixedText:
            return m_csText;
        case kLineBreak:
            return L"\r\n";
        case kLoginUser:
            return LoginName();
        default:
            return CString();
    }
}

CString TEXT_FIXED_PAR::GetTextDesc() {
    switch (m_nTextType) {
        case kFixedText:
            return m_csText;
        case kLineBreak:
            return CLang::Instance()->GetString(L"IDC_RADIO_TEXTTYPE2");
        case kLoginUser:
            return CLang::Instance()->GetString(L"IDC_CURRENT_USER_NAME");
        default:
            return CString();
    }
}

// The language text is a value: a "%" in a translation is shown as it stands.
CString TEXT_FIXED_PAR::GetDescription() {
    CString value;
    switch (m_nTextType) {
        case kFixedText:
            value = m_csText;
            break;
        case kLineBreak:
            value = CLang::Instance()->GetString(L"IDC_RADIO_TEXTTYPE2");
            break;
        case kLoginUser:
            value = LoginName();
            break;
        default:
            value = L"ERROR!";
            break;
    }
    return CLang::Instance()->GetString(L"IDC_RD_FIXTXT") + L":" + value;
}
