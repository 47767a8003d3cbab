// CNumSpinCtrl: an up-down control that steps a floating-point value and shows it, formatted,
// in its buddy window.
//
// The value lives in the buddy's text: every step starts from what the buddy shows, so a value
// typed by the user is stepped from. The control's own positions (0 to the step count) only
// place the arrows. A range with equal ends has no positions, and a step in it changes nothing.
// Without a buddy the value reads 0 and nothing is written. Use on the user-interface thread.
#pragma once

#include <afxcmn.h>

class AFX_EXT_CLASS CNumSpinCtrl : public CSpinButtonCtrl {
public:
    CNumSpinCtrl();
    ~CNumSpinCtrl() override;

    // A step below 1e-9 in size becomes a hundredth of the range; at most 32767 positions.
    void SetRangeAndDelta(double min, double max, double delta);
    void GetRangeAndDelta(double& min, double& max, double& delta);
    // Shows the value in the buddy and moves the control to it.
    void SetPos(double value);
    // The buddy's text as a number; 0 without a buddy.
    double GetPos();
    // -1 (or any negative count): as many digits as "%g" gives.
    void SetDecimalPlaces(int places) { m_nDecimalPlaces = places; }
    int GetDecimalPlaces() { return m_nDecimalPlaces; }
    void SetTrimTrailingZeros(int trim) { m_nTrimTrailingZeros = trim; }
    int GetTrimTrailingZeros() { return m_nTrimTrailingZeros; }
    // A printf format that takes the value as a double; it replaces the decimals and trimming.
    // Null or empty: the built-in formatting.
    void SetFormatString(const wchar_t* format);

protected:
    void SetValueForBuddy(double value);
    void SetIntPos(double value);
    void InitSpinCtrl();
    CString FormatValue(double value);

    afx_msg BOOL OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg int OnCreate(CREATESTRUCT* lpCreateStruct);
    void PreSubclassWindow() override;

    DECLARE_MESSAGE_MAP()

    double m_dRangeMin = 0;
    double m_dRangeMax = 100;
    double m_dDelta = 1;
    int m_nStepCount = 100;
    int m_nDecimalPlaces = -1;
    CString m_strFormatString;
    int m_nTrimTrailingZeros = 1;
    char m_chDecimalPoint;  // the C run-time's decimal point when the control was made

private:
    bool HasPositions() const;
};
