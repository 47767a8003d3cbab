// CMFCColorButton: a button that shows a colour and lets the user choose another.
//
// A press opens the system's colour chooser, started at the current colour, with the button's
// palette as the custom colours. A colour chosen with OK becomes the button's colour, and the
// parent then receives BN_CLICKED; a cancelled chooser changes nothing and tells nobody.
// The colour (COLORREF)-1 stands for "automatic": the automatic colour is shown instead.
//
// Ownership: the button owns the palette it builds. Use on the thread that owns the window.
#pragma once

#include <vector>

#include "daxmfc/MFCButton.h"
#include "daxmfc/Palette.h"

class DAXMFC_API CMFCColorButton : public CMFCButton {
    DECLARE_DYNAMIC(CMFCColorButton)
public:
    CMFCColorButton() = default;
    ~CMFCColorButton() override;

    COLORREF GetColor() const { return m_Color; }
    // Repaints the button when it has a window.
    void SetColor(COLORREF color);
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);

protected:
    // The swatch, framed, with a drop-down arrow at the right.
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
    // Opens the chooser; TRUE when the user chose a colour.
    virtual BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes);
    // Remakes m_pPalette and m_Colors from pPal, or from the system's standard colours.
    virtual void RebuildPalette(CPalette* pPal);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    COLORREF m_Color = RGB(0, 0, 0);
    COLORREF m_ColorAutomatic = static_cast<COLORREF>(-1);
    CString m_strAutoColorText;
    BOOL m_bAutomaticButton = FALSE;
    CPalette* m_pPalette = nullptr;  // owned
    std::vector<COLORREF> m_Colors;
};
