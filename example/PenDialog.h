// Edits one pen: its name, power and speed (spin controls step them) and its colour (the
// colour button opens the system's colour chooser). The pen changes only on OK.
#pragma once

#include <DaxBase.h>

class CPenDialog : public UIColorDialog {
public:
    CPenDialog(tagPenPar& pen, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnColor();
    DECLARE_MESSAGE_MAP()

private:
    tagPenPar& m_pen;
    CString m_name;
    double m_powerValue = 0, m_speedValue = 1;
    CNumSpinCtrl m_power, m_speed;
    CDaxColorButton m_color;
};
