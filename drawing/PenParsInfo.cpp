/*
 * Turns a column number into the label, the width and the cell text of a pen list. One table,
 * kColumns, holds all three for each column, and its positions are the PenParType values. The
 * methods go through ColumnOf, which answers a number outside the table with the same blank column
 * that fills the gap from 16 to 23, so they need no range checks of their own. SetType picks the
 * column and GetValue then formats a pen for it.
 */
#include "drawing/PenParsInfo.h"

#include "common/Lang.h"

#include <array>

namespace {

CString Number(long long value) {
    CString text;
    text.Format(L"%d", static_cast<int>(value));  // unsigned values above 2^31 show negative
    return text;
}

CString Decimal(float value) {
    CString text;
    text.Format(L"%0.2f", static_cast<double>(value));
    return text;
}

// A null label or a null value function marks a blank column, and callers test for null before
// they use either. The functions are plain pointers, so the lambdas in the table cannot capture
// anything.
struct Column {
    const wchar_t* label;  // a language key, or the label itself when fixed
    bool fixedLabel;
    int width;
    CString (*value)(const tagPenPar& pen, int penNumber);
};

constexpr int kUnknownWidth = 80;
// Fills the gap in the table and stands in for unknown numbers. It lives as long as the program,
// so ColumnOf can return a reference to it.
constexpr Column kEmpty{nullptr, true, kUnknownWidth, nullptr};

// Column by column number.
const std::array<Column, 27> kColumns = {{
    {L"IDS_PEN_ID", false, 40, [](const tagPenPar&, int n) { return Number(n); }},
    {L"IDS_PEN_SWITCH", false, 40,
     [](const tagPenPar& p, int) {
         // Exactly 1 counts as on; 0, 2 or -1 all show the off text.
         return CLang::Instance()->GetString(p.iSwitchOn == 1 ? L"IDS_SWITCH_ON" : L"IDS_SWITCH_OFF");
     }},
    {L"IDS_NAME", false, 80, [](const tagPenPar& p, int) { return p.csName; }},
    {L"IDC_STATIC_MACHINE_COUNT", false, 100,
     [](const tagPenPar& p, int) { return Number(p.nMachineCount); }},
    {L"IDC_STATIC_RUN_SPEED", false, 100, [](const tagPenPar& p, int) { return Number(p.nRunSpeed); }},
    {L"IDS_LASER_POWER", false, 60, [](const tagPenPar& p, int) { return Number(p.nLaserPower); }},
    {L"功率生效时间(us)", true, 40, [](const tagPenPar& p, int) { return Number(p.nEffectWaitTime); }},
    {L"IDS_CURRENT", false, 40, [](const tagPenPar& p, int) { return Decimal(p.fCurrent); }},
    {L"IDC_STATIC_LASER_HZ", false, 80, [](const tagPenPar& p, int) { return Decimal(p.fLaserFreq); }},
    {L"IDC_STATIC_ZKB", false, 100, [](const tagPenPar& p, int) { return Decimal(p.fLaserZkb); }},
    {L"IDC_STATIC_OPEN_DELAY", false, 100, [](const tagPenPar& p, int) { return Number(p.iOpenDelay); }},
    {L"IDC_STATIC_SHUT_DELAY", false, 100, [](const tagPenPar& p, int) { return Number(p.iShutDelay); }},
    {L"IDC_STATIC_END_DELAY", false, 100, [](const tagPenPar& p, int) { return Number(p.iEndDelay); }},
    {L"IDC_STATIC_CORNER_DELAY", false, 100, [](const tagPenPar& p, int) { return Number(p.iCornerDelay); }},
    {L"IDS_STEP_MARK", false, 100, [](const tagPenPar& p, int) { return Decimal(p.fStepLen); }},
    {L"IDC_STATIC_STEP_DELAY", false, 100, [](const tagPenPar& p, int) { return Number(p.iStepDelay); }},
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    {L"拐角延时是否可变", true, 100,
     [](const tagPenPar& p, int) { return CString(p.bChangeOfCornerDelay ? L"是" : L"否"); }},
    {L"Mopa脉宽", true, 100, [](const tagPenPar& p, int) { return Number(p.nMopaPulse); }},
    {L"使能电压输出", true, 100, [](const tagPenPar& p, int) { return Number(p.nVoltADOutput); }},
}};

// The sign is tested before the cast to size_t, which would turn -1 into a huge index. With 27
// entries, 26 is the last valid number, and 27 gives kEmpty.
const Column& ColumnOf(PenParType type) {
    const int n = static_cast<int>(type);
    return n >= 0 && n < static_cast<int>(kColumns.size()) ? kColumns[static_cast<size_t>(n)] : kEmpty;
}

}  // namespace

// The count is 27 and includes the eight blank columns, so a loop from 0 up to it meets every
// column number, blank ones too.
unsigned int PenParsInfo::GetLabelCount() { return static_cast<unsigned int>(kColumns.size()); }

CString PenParsInfo::GetLabelName(const PenParType& type, CLang*) {
    const Column& c = ColumnOf(type);
    if (!c.label) return CString();
    return c.fixedLabel ? CString(c.label) : CLang::Instance()->GetString(c.label);
}

// The width is copied here and not looked up later: assigning m_eType directly would leave
// m_nWidth at the previous column's width.
void PenParsInfo::SetType(const PenParType& type) {
    m_eType = type;
    m_nWidth = ColumnOf(type).width;
}

// The pen does not know its own number, so the caller supplies it; only column 0 shows it.
CString PenParsInfo::GetValue(const tagPenPar& pen, int penNumber) const {
    const Column& c = ColumnOf(m_eType);
    return c.value ? c.value(pen, penNumber) : CString();
}
