// The resets of the serial-number element: at times of day, at each new hour, and at the end
// of the range once the operator agrees.
#include <windows.h>

#include "common/Lang.h"
#include "common/RunLog.h"
#include "vartext/CounterElement.h"
#include "vartext/CounterReset.h"
#include "vartext/TextSnPar.h"

namespace {

// The operator's answer to starting the range again. The host's main window carries this
// title; without it the box belongs to whatever window is in front.
bool OperatorRestarts() {
    HWND owner = FindWindowW(nullptr, L"VevaVudoro");
    if (owner == nullptr) owner = GetForegroundWindow();
    const CString question = CLang::Instance()->GetString(L"IDC_FONT_SN_ATTENTIONS");
    return MessageBoxW(owner, question, L"Tips", MB_OKCANCEL | MB_TOPMOST) == IDOK;
}

}  // namespace

void TEXT_SN_PAR::ResetToStart(const CTime& now) {
    m_nActualMarkCount = m_nStartSn;
    m_nHostData3 = 0;
    CounterFields fields = Fields();
    counter::SetCurrent(fields, m_csStartSn);
    m_nLastMarkSecs = counter::ToStoredSeconds(now.GetTime());
    AddSentStringToVec(m_csCurSn);
    m_nMarkCountCurrent = 0;
    m_nResetState = 2;
}

std::int64_t TEXT_SN_PAR::LastMarkSecs() const { return counter::StoredSeconds(m_nLastMarkSecs); }

int TEXT_SN_PAR::SnResetJudge() { return SnResetJudge(CTime::GetCurrentTime()); }

int TEXT_SN_PAR::SnResetJudge(const CTime& now) {
    int result = 1;
    const std::int64_t present = now.GetTime();
    const std::pair<int*, CTime*> timed[] = {
        {&m_bTimingReset, &m_tmReset}, {&m_bTimingReset2, &m_tmReset2}, {&m_bTimingReset3, &m_tmReset3}};
    for (const auto& [on, moment] : timed) {
        if (*on == 0 || moment->GetTime() > present) continue;
        if (counter::TimedResetDue(LastMarkSecs(), moment->GetTime(), present)) {
            CRunLog::GetInstance()->WriteLog(L"reset sn");
            ResetToStart(now);
            result = 2;
        }
        // A moment that has passed waits for its next day, even when another reset of this
        // call already started the range again: left behind, it would never come due.
        *moment = CTime(counter::NextOccurrence(moment->GetTime(), present));
    }
    if (m_bHourlyReset != 0 && counter::HourlyResetDue(LastMarkSecs(), present)) {
        ResetToStart(now);
        result = 2;
    }
    if (m_bStopAtEnd != 0 && m_bEndReset != 0) {
        if (!OperatorRestarts()) return 0;
        CounterFields fields = Fields();
        counter::SetCurrent(fields, m_csStartSn);
        AddSentStringToVec(m_csCurSn);
        m_bEndReset = 0;
        m_wstrPrevSn = m_csStartSn.Std();
        m_nResetState = 2;
        result = 2;
    }
    return result;
}

void TEXT_SN_PAR::SetMtmReset() { SetMtmReset(CTime::GetCurrentTime()); }

void TEXT_SN_PAR::SetMtmReset(const CTime& now) {
    for (CTime* moment : {&m_tmReset, &m_tmReset2, &m_tmReset3})
        *moment = CTime(counter::MomentAfterLoad(moment->GetTime(), LastMarkSecs(), now.GetTime()));
}
