// TEXT_TIME_PAR (kind 3): the hour, minute or second of the clock, or the name of the time
// section the clock is in.
//
// The text is read from the clock each time it is asked for: no history, GotoNext is the
// base's (1) and SyncAfterMark does nothing. Section i is entry i of vStartTime, vEndTime and
// vDefineChar; only the time of day of the section bounds counts, and the shortest list decides
// how many sections there are.
// Failure: a part code outside 0 to 4 prints "unknown time format"; no section holding the
// clock gives "DEFAULT". Threads: the host's thread only.
#pragma once

#include "vartext/TextElement.h"

#include <atltime.h>

#include <string>
#include <vector>

class AFX_EXT_CLASS TEXT_TIME_PAR : public TEXT_ELEMENT {
public:
    TEXT_TIME_PAR();
    TEXT_TIME_PAR(const TEXT_TIME_PAR& other) = default;   // every field but the history
    TEXT_TIME_PAR& operator=(const TEXT_TIME_PAR& other);  // the typed Copy
    ~TEXT_TIME_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;
    // The language text of "IDC_RD_TIME", ":" and the value, e.g. "HOUR-24:07".
    CString GetDescription() override;
    using TEXT_ELEMENT::Copy;
    // Every field but m_nLastHour, with the base fields.
    virtual void Copy(const TEXT_TIME_PAR& other);

    int m_nTimeType = 0;          // 0 hour 0-23, 1 hour 1-12, 2 minute, 3 second, 4 time section
    unsigned int m_nAmStart = 0;  // kept for the host
    unsigned int m_nPmStart = 0;  // kept for the host
    int m_nLastHour;              // the hour printed last (1-12 for part 1); not stored
    std::vector<std::wstring> vTimeSectionlist;  // section names
    std::vector<CTime> vStartTime;
    std::vector<CTime> vEndTime;
    std::vector<std::wstring> vDefineChar;  // the text printed for each section
};
