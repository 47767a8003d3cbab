// A time of day: stored as hour, minute and second, read back as that time today.
#include "serialization/Payload.h"
#include "serialization/SriProperties.h"

#include <afx.h>
#include <atltime.h>

namespace {

bool IsTimeOfDay(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}  // namespace

void Payload<CTime>::Write(SriFile& f, const CTime& value) {
    struct tm local = {};
    const bool converted = value.GetLocalTm(&local) != nullptr;
    WriteInt32(f, converted ? local.tm_hour : -1);
    WriteInt32(f, converted ? local.tm_min : -1);
    WriteInt32(f, converted ? local.tm_sec : -1);
}

bool Payload<CTime>::Read(SriFile& f, CTime& value) {
    std::int32_t hms[3];
    if (!TakeBytes(f, hms, sizeof hms)) return false;
    struct tm today = {};
    if (IsTimeOfDay(hms[0], hms[1], hms[2]) && CTime::GetCurrentTime().GetLocalTm(&today)) {
        try {
            // Daylight saving is left for the system to decide on today's date.
            value = CTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, hms[0], hms[1], hms[2], -1);
            return true;
        } catch (CException* e) {
            e->Delete();  // a moment the system cannot represent
        }
    }
    f.m_nStatus = SRI_BAD_TIME;
    return false;
}

void SriBase::AddProp(const char* name, CTime* field) { Register<SriTime>(name, field); }
