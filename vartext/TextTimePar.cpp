#include "vartext/TextTimePar.h"

#include "common/Lang.h"
#include "vartext/ClockText.h"

namespace {

int SecondOfDay(const LocalDay& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

}  // namespace

TEXT_TIME_PAR::TEXT_TIME_PAR() : m_nLastHour(LocalNow().hour) {}

TEXT_TIME_PAR& TEXT_TIME_PAR::operator=(const TEXT_TIME_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_TIME_PAR::~TEXT_TIME_PAR() = default;

void TEXT_TIME_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    AddProp("m_nTimeType", &m_nTimeType);
    AddProp("m_nAmStart", &m_nAmStart);
    AddProp("m_nPmStart", &m_nPmStart);
    AddProp("vTimeSectionlist", &vTimeSectionlist);
    AddProp("vDefineChar", &vDefineChar);
    AddProp("vStartTime", &vStartTime);
    AddProp("vEndTime", &vEndTime);
}

void TEXT_TIME_PAR::Copy(const TEXT_TIME_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nTimeType = other.m_nTimeType;
    m_nAmStart = other.m_nAmStart;
    m_nPmStart = other.m_nPmStart;
    vTimeSectionlist = other.vTimeSectionlist;
    vStartTime = other.vStartTime;
    vEndTime = other.vEndTime;
    vDefineChar = other.vDefineChar;
}

TEXT_ELEMENT* TEXT_TIME_PAR::Clone() { return CloneOf(*this); }

CString TEXT_TIME_PAR::GetText() {
    const LocalDay now = LocalNow();
    switch (static_cast<TimePart>(m_nTimeType)) {
        case TimePart::Hour24:
        case TimePart::Hour12:
            m_nLastHour = TimePartValue(now, m_nTimeType);
            [[fallthrough]];
        case TimePart::Minute:
        case TimePart::Second:
            return FormatTimePart(now, m_nTimeType, m_bLeadZero == 0);
        case TimePart::Section: {
            const int i = FindTimeSection(SecondOfDay(now), vStartTime, vEndTime, vDefineChar.size());
            return i < 0 ? CString(L"DEFAULT") : CString(vDefineChar[i].c_str());
        }
        default:
            return L"unknown time format";
    }
}

CString TEXT_TIME_PAR::GetDescription() {
    const LocalDay now = LocalNow();
    CString value;
    switch (static_cast<TimePart>(m_nTimeType)) {
        case TimePart::Hour24:
            value.Format(L"HOUR-24:%02d", TimePartValue(now, m_nTimeType));
            break;
        case TimePart::Hour12:
            value.Format(L"HOUR-12:%02d", TimePartValue(now, m_nTimeType));
            break;
        case TimePart::Minute:
            value.Format(L"MIN:%02d", now.minute);
            break;
        case TimePart::Second:
            value.Format(L"SEC:%02d", now.second);
            break;
        case TimePart::Section: {
            const int i = FindTimeSection(SecondOfDay(now), vStartTime, vEndTime,
                                          (std::min)(vTimeSectionlist.size(), vDefineChar.size()));
            if (i >= 0) value = vDefineChar[i].c_str();
            break;
        }
        default:
            value = L"unknown time format";
            break;
    }
    // Language texts are values: a "%" in a translation shows as it stands.
    return CLang::Instance()->GetString(L"IDC_RD_TIME") + L":" + value;
}
