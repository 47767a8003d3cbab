#include "vartext/TextDatePar.h"

#include "common/Lang.h"
#include "vartext/ClockText.h"

#include <algorithm>

namespace {

// The label of each part in the description, and the format of its untranslated value.
struct DescriptionRow {
    const wchar_t* label;
    const wchar_t* format;
};
constexpr DescriptionRow kDescriptions[kDatePartCount] = {
    {L"IDC_VARIABLE_TEXT_YEAR", L"%d"},    {L"IDC_VARIABLE_TEXT_YEAR", L"%d"},
    {L"IDC_VARIABLE_TEXT_YEAR", L"%d"},    {L"IDC_VARIABLE_TEXT_MONTH", L"%02d"},
    {L"IDC_VARIABLE_TEXT_DAY", L"%02d"},   {L"IDC_VARIABLE_TEXT_DAY", L"%03d"},
    {L"IDC_VARIABLE_TEXT_WEEK", L"%02d"},  {L"IDC_VARIABLE_TEXT_WEEK", L"%01d"},
    {L"IDC_VARIABLE_TEXT_WEEK2", L"%02d"},
};

}  // namespace

TEXT_DATE_PAR::TEXT_DATE_PAR() : m_nLastDay(LocalNow().day) {}

TEXT_DATE_PAR& TEXT_DATE_PAR::operator=(const TEXT_DATE_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_DATE_PAR::~TEXT_DATE_PAR() = default;

void TEXT_DATE_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    AddProp("m_nDateOffsetType", &m_nDateOffsetType);
    AddProp("m_nOffset", &m_nOffset);
    AddProp("m_nDateType", &m_nDateType);
    AddProp("m_bUserDate", &m_bUserDate);
    AddProp("m_vUserYear", &m_vUserYear);
    AddProp("m_vUserMoon", &m_vUserMoon);
    AddProp("m_vUserDay", &m_vUserDay);
    AddProp("m_vUserWeekDay", &m_vUserWeekDay);
    AddProp("m_vUserWeek", &m_vUserWeek);
}

void TEXT_DATE_PAR::Copy(const TEXT_DATE_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nDateOffsetType = other.m_nDateOffsetType;
    m_nOffset = other.m_nOffset;
    m_nDateType = other.m_nDateType;
    m_bUserDate = other.m_bUserDate;
    m_vUserYear = other.m_vUserYear;
    m_vUserMoon = other.m_vUserMoon;
    m_vUserDay = other.m_vUserDay;
    m_vUserWeekDay = other.m_vUserWeekDay;
    m_vUserWeek = other.m_vUserWeek;
}

TEXT_ELEMENT* TEXT_DATE_PAR::Clone() { return CloneOf(*this); }

CTime TEXT_DATE_PAR::GetCurDay() {
    const CTime now = CTime::GetCurrentTime();
    if (m_nOffset == 0) return now;
    const LocalDay day = ShiftDay(LocalNow(), m_nDateOffsetType, m_nOffset);
    try {
        return CTime(day.year, day.month, day.day, day.hour, day.minute, day.second);
    } catch (CException* e) {
        e->Delete();
        return now;
    }
}

CString TEXT_DATE_PAR::GetText() {
    const LocalDay day = ShiftDay(LocalNow(), m_nDateOffsetType, m_nOffset);
    CString text = FormatDatePart(day, m_nDateType, m_bLeadZero == 0);
    const std::vector<std::wstring>* table = nullptr;
    switch (static_cast<DatePart>(m_nDateType)) {
        case DatePart::Year:
            table = &m_vUserYear;
            break;
        case DatePart::Month:
            table = &m_vUserMoon;
            break;
        case DatePart::Day:
            table = &m_vUserDay;
            m_nLastDay = day.day;
            break;
        case DatePart::Weekday:
            table = &m_vUserWeekDay;
            break;
        case DatePart::Week:
            table = &m_vUserWeek;
            break;
        default:
            break;
    }
    if (m_bUserDate == 1 && table) text = TranslateUserDate(*table, text);
    return text;
}

CString TEXT_DATE_PAR::GetDescription() {
    CLang& lang = *CLang::Instance();
    CString description = lang.GetString(L"IDC_RD_DATE") + L":";
    if (m_nDateType < 0 || m_nDateType >= kDatePartCount) return description;
    const DescriptionRow& row = kDescriptions[m_nDateType];
    const LocalDay day = ShiftDay(LocalNow(), m_nDateOffsetType, m_nOffset);
    CString value;
    value.Format(row.format, DatePartValue(day, m_nDateType));
    // Language texts are values: a "%" in a translation shows as it stands.
    return description + lang.GetString(row.label) + value;
}

CString TEXT_DATE_PAR::TranslateUserDate(const std::vector<std::wstring>& entries, CString value) {
    const std::wstring wanted(value.GetString());
    for (const std::wstring& entry : entries) {
        const std::size_t split = entry.find(L'=');
        std::wstring key = entry.substr(0, split);
        const std::wstring text = split == std::wstring::npos ? entry : entry.substr(split + 1);
        std::replace(key.begin(), key.end(), L' ', L'0');
        if (key.find(wanted) != std::wstring::npos) return text.c_str();
    }
    return value;
}

void TEXT_DATE_PAR::SetLastDay() { m_nLastDay = LocalNow().day; }
