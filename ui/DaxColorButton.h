// CDaxColorButton: a colour button whose whole face is the colour swatch, inside two frames.
//
// It draws no caption and no drop-down arrow, and a press is an ordinary button click: the
// owner receives BN_CLICKED and decides what to do (the colour chooser of the base does not
// open). The colour, the automatic colour and the palette are the base's. A disabled button,
// or one without a colour, shows only the frames. Use on the user-interface thread.
#pragma once

#include <afxcolorbutton.h>

class AFX_EXT_CLASS CDaxColorButton : public CMFCColorButton {
    DECLARE_DYNAMIC(CDaxColorButton)
public:
    CDaxColorButton();

protected:
    void OnDraw(CDC* pDC, const CRect& rect, UINT state) override;
    void OnDrawFocusRect(CDC* pDC, const CRect& rect) override;

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
