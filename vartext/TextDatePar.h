// TEXT_DATE_PAR (kind 2): one part of today's date (year, month, day, day of the year, weekday
// or week number), optionally shifted by an offset and translated through a user table.
//
// The text is read from the clock each time it is asked for: the element keeps no history,
// GotoNext is the base's (1) and SyncAfterMark does nothing. Days and weeks are counted in
// calendar days, so a daylight-saving change never moves them.
// Ownership: the element owns its tables. Failure: a part code outside 0 to 8 prints
// "Error Date Format"; a date moved outside the years 1970 to 3000 is held at that range's end.
// Threads: the host's thread only.
#pragma once

#include "vartext/TextElement.h"

#include <atltime.h>

#include <string>
#include <vector>

class AFX_EXT_CLASS TEXT_DATE_PAR : public TEXT_ELEMENT {
public:
    TEXT_DATE_PAR();
    TEXT_DATE_PAR(const TEXT_DATE_PAR& other) = default;   // every field but the history
    TEXT_DATE_PAR& operator=(const TEXT_DATE_PAR& other);  // the typed Copy
    ~TEXT_DATE_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;
    // The language text of "IDC_RD_DATE", ":", the part's label and the untranslated value.
    CString GetDescription() override;
    using TEXT_ELEMENT::Copy;
    // Every field but m_nLastDay, with the base fields.
    virtual void Copy(const TEXT_DATE_PAR& other);

    // Now, shifted by the offset: whole years or months land at midnight, days keep the time.
    CTime GetCurDay();
    // The text of the first entry "key=text" whose key, spaces read as '0', contains `value`;
    // `value` itself when none does. An entry without '=' is its own key and text.
    CString TranslateUserDate(const std::vector<std::wstring>& entries, CString value);
    void SetLastDay();  // m_nLastDay = today's day of the month

    int m_nDateOffsetType = 0;  // 0 years, 1 months, 2 days; any other shifts nothing
    int m_nOffset = 0;
    int m_nDateType = 0;  // the part printed, 0 to 8
    int m_nLastDay;       // the day of the month the day part printed last; not stored
    int m_bUserDate = 0;  // exactly 1: translate through the part's table
    std::vector<std::wstring> m_vUserYear;
    std::vector<std::wstring> m_vUserMoon;
    std::vector<std::wstring> m_vUserDay;
    std::vector<std::wstring> m_vUserWeekDay;
    std::vector<std::wstring> m_vUserWeek;
};
