#include "ui/NumSpinCtrl.h"

#include <clocale>
#include <cmath>

namespace {

// Differences below this are rounding, not range.
constexpr double kTiny = 1e-9;
constexpr int kMaxPositions = 32767;

}  // namespace

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltapos)
ON_WM_CREATE()
END_MESSAGE_MAP()

CNumSpinCtrl::CNumSpinCtrl() : m_chDecimalPoint(*std::localeconv()->decimal_point) {}

CNumSpinCtrl::~CNumSpinCtrl() = default;

bool CNumSpinCtrl::HasPositions() const { return std::fabs(m_dRangeMax - m_dRangeMin) >= kTiny; }

void CNumSpinCtrl::SetRangeAndDelta(double min, double max, double delta) {
    m_dRangeMin = min;
    m_dRangeMax = max;
    m_dDelta = std::fabs(delta) < kTiny ? (max - min) / 100 : delta;
    if (!HasPositions()) {
        m_nStepCount = 0;
    } else {
        double positions = std::fabs((max - min) / m_dDelta + 0.5);
        // Also catches a step so small that the count is not a finite number.
        m_nStepCount = positions <= kMaxPositions ? static_cast<int>(positions) : kMaxPositions;
    }
    SendMessage(UDM_SETRANGE32, 0, m_nStepCount);
    SetIntPos(GetPos());
}

void CNumSpinCtrl::GetRangeAndDelta(double& min, double& max, double& delta) {
    min = m_dRangeMin;
    max = m_dRangeMax;
    delta = m_dDelta;
}

void CNumSpinCtrl::SetPos(double value) {
    SetValueForBuddy(value);
    SetIntPos(value);
}

double CNumSpinCtrl::GetPos() {
    CWnd* buddy = GetBuddy();
    if (!buddy) return 0;
    CString text;
    buddy->GetWindowText(text);
    return _wtof(text);
}

void CNumSpinCtrl::SetFormatString(const wchar_t* format) { m_strFormatString = format ? format : L""; }

void CNumSpinCtrl::SetValueForBuddy(double value) {
    CWnd* buddy = GetBuddy();
    if (!buddy) return;
    CString text;
    if (m_strFormatString.IsEmpty())
        text = FormatValue(value);
    else
        text.Format(m_strFormatString, value);
    buddy->SetWindowText(text);
}

void CNumSpinCtrl::SetIntPos(double value) {
    if (!HasPositions()) return;
    int position = 0;
    if (value > m_dRangeMax)
        position = m_nStepCount;
    else if (value >= m_dRangeMin)
        position = static_cast<int>((value - m_dRangeMin) / (m_dRangeMax - m_dRangeMin) * m_nStepCount + 0.5);
    SendMessage(UDM_SETPOS, 0, MAKELPARAM(position, 0));
}

void CNumSpinCtrl::InitSpinCtrl() {
    SetRangeAndDelta(m_dRangeMin, m_dRangeMax, m_dDelta);
    SetValueForBuddy(m_dRangeMin);
    SetIntPos(m_dRangeMin);
}

CString CNumSpinCtrl::FormatValue(double value) {
    CString text;
    text.Format(L"%g", value);
    if (m_nDecimalPlaces < 0) return text;

    // A value that "%g" writes with an exponent keeps that form, with the fixed decimals.
    const bool exponent = text.Find(L'e') >= 0;
    CString format;
    format.Format(exponent ? L"%%.%de" : L"%%.%df", m_nDecimalPlaces);
    text.Format(format, value);

    const auto point = static_cast<wchar_t>(static_cast<unsigned char>(m_chDecimalPoint));
    if (!m_nTrimTrailingZeros || text.Find(point) < 0) return text;
    if (!exponent) return text.TrimRight(L'0').TrimRight(point);
    int e = text.Find(L'e');
    CString mantissa = text.Left(e);
    return mantissa.TrimRight(L'0').TrimRight(point) + text.Mid(e);
}

BOOL CNumSpinCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (!HasPositions()) {
        *pResult = 1;  // nowhere to go: neither the value nor the arrows move
        return FALSE;
    }
    double value = GetPos() + change->iDelta * m_dDelta;
    const bool down = change->iDelta < 0;
    const double bound = down ? m_dRangeMin : m_dRangeMax;
    const double tolerance = (std::max)(std::fabs((std::max)(value, bound) * kTiny), kTiny);
    const bool wrap = (GetStyle() & UDS_WRAP) != 0;
    if (down && m_dRangeMin - value > tolerance) value = wrap ? m_dRangeMax : m_dRangeMin;
    if (!down && value - m_dRangeMax > tolerance) value = wrap ? m_dRangeMin : m_dRangeMax;
    SetValueForBuddy(value);
    *pResult = 0;
    return FALSE;  // the parent hears of the step too
}

int CNumSpinCtrl::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CSpinButtonCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    InitSpinCtrl();
    return 0;
}

void CNumSpinCtrl::PreSubclassWindow() {
    CSpinButtonCtrl::PreSubclassWindow();
    InitSpinCtrl();
}
