#include "PenDialog.h"

#include <commdlg.h>

#include <cmath>

#include "Resource.h"

BEGIN_MESSAGE_MAP(CPenDialog, UIColorDialog)
ON_BN_CLICKED(IDC_PEN_COLOR, OnColor)
END_MESSAGE_MAP()

CPenDialog::CPenDialog(tagPenPar& pen, CWnd* parent) : UIColorDialog(IDD_PEN, parent), m_pen(pen) {}

// The numbers go through the exchange, which refuses a text that is no number with a message
// and the field focused: a power or speed that cannot be read must not become 0 or 1.
void CPenDialog::DoDataExchange(CDataExchange* pDX) {
    UIColorDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PEN_NAME, m_name);
    DDX_Control(pDX, IDC_PEN_POWER_SPIN, m_power);
    DDX_Control(pDX, IDC_PEN_SPEED_SPIN, m_speed);
    DDX_Control(pDX, IDC_PEN_COLOR, m_color);
    // After the spin controls: attaching one shows its minimum in its field.
    DDX_Text(pDX, IDC_PEN_POWER, m_powerValue);
    DDX_Text(pDX, IDC_PEN_SPEED, m_speedValue);
}

BOOL CPenDialog::OnInitDialog() {
    m_name = m_pen.csName;
    m_powerValue = m_pen.nLaserPower;
    m_speedValue = m_pen.nRunSpeed;
    UIColorDialog::OnInitDialog();
    // The controls' positions follow the values that the fields show now.
    m_power.SetRangeAndDelta(0, 100, 1);
    m_power.SetDecimalPlaces(0);
    m_speed.SetRangeAndDelta(1, 10000, 10);
    m_speed.SetDecimalPlaces(0);
    m_color.SetColor(m_pen.cPenColor);
    CenterWindow();
    return TRUE;
}

void CPenDialog::OnColor() {
    static COLORREF custom[16] = {};
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = m_hWnd;
    choose.rgbResult = m_color.GetColor();
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (ChooseColorW(&choose)) m_color.SetColor(choose.rgbResult);
}

void CPenDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    // The name is kept twice; both copies change together so that saving stores this one.
    m_pen.csName = m_name;
    m_pen.wstrName = m_name.Std();
    // A number beyond what the laser takes is brought to its nearest end.
    m_pen.nLaserPower = static_cast<unsigned int>(std::lround(std::clamp(m_powerValue, 0.0, 100.0)));
    m_pen.nRunSpeed = static_cast<unsigned int>(std::lround(std::clamp(m_speedValue, 1.0, 10000.0)));
    m_pen.cPenColor = m_color.GetColor();
    EndDialog(IDOK);
}
