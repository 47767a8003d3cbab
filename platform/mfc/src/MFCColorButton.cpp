/*
 * Shows a colour swatch with a small arrow and opens the system's colour dialog when pressed. A
 * press runs through OpenColorDialog to SetColor and then tells the parent. An m_Color of -1
 * stands for the automatic colour, and drawing and dialog then use m_ColorAutomatic. The list
 * m_Colors is filled from a palette on first need and supplies the dialog's custom colours.
 */
#include <afxcolorbutton.h>

#include <commdlg.h>

#include <array>

#include "daxmfc/GlobalData.h"

IMPLEMENT_DYNAMIC(CMFCColorButton, CMFCButton)

BEGIN_MESSAGE_MAP(CMFCColorButton, CMFCButton)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CMFCColorButton::~CMFCColorButton() { delete m_pPalette; }

void CMFCColorButton::SetColor(COLORREF color) {
    m_Color = color;
    // No erase is needed, because drawing starts by filling the whole background. Before the
    // window exists the colour is merely stored.
    if (m_hWnd) Invalidate(FALSE);
}

void CMFCColorButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable) {
    m_bAutomaticButton = bEnable;
    m_strAutoColorText = lpszLabel ? lpszLabel : L"";
    m_ColorAutomatic = colorAutomatic;
}

void CMFCColorButton::RebuildPalette(CPalette* pPal) {
    auto* source =
        pPal ? pPal : CPalette::FromHandle(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)));
    int count = source->GetEntryCount();
    // At least one element keeps the buffer from being empty when the palette has no entries; the
    // copying below still goes by count.
    std::vector<PALETTEENTRY> entries(static_cast<size_t>((std::max)(count, 1)));
    source->GetPaletteEntries(0, static_cast<UINT>(count), entries.data());

    // LOGPALETTE already includes one entry, so there is room for one more than needed: 20 entries
    // take 84 bytes of the 88 allocated.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    std::copy(entries.begin(), entries.begin() + count, logical->palPalEntry);

    // The member is null before the new palette is tried, so a failed CreatePalette leaves no
    // dangling pointer for the destructor. The colour list is rebuilt in either case.
    delete std::exchange(m_pPalette, nullptr);
    auto palette = std::make_unique<CPalette>();
    if (palette->CreatePalette(logical)) m_pPalette = palette.release();
    m_Colors.clear();
    for (int i = 0; i < count; ++i)
        m_Colors.push_back(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
}

BOOL CMFCColorButton::OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes) {
    if (m_Colors.empty()) RebuildPalette(nullptr);
    std::array<COLORREF, 16> custom{};
    // The dialog takes exactly 16 custom colours: of a 20-entry palette the first 16 are used, and
    // with a shorter one the rest stay black.
    for (size_t i = 0; i < custom.size() && i < m_Colors.size(); ++i) custom[i] = m_Colors[i];
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = m_hWnd;
    choose.rgbResult = colorDefault;
    choose.lpCustColors = custom.data();
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Cancelling and failing look the same to the caller, and colorRes is left as it was.
    if (!::ChooseColorW(&choose)) return FALSE;
    colorRes = choose.rgbResult;
    return TRUE;
}

// The base handler is not called, so the button sends BN_CLICKED itself. It does so after
// SetColor, so that a parent reading the colour in its handler gets the new one; a cancelled
// dialog sends nothing.
void CMFCColorButton::OnLButtonDown(UINT, CPoint) {
    SetFocus();
    COLORREF shown = m_Color == static_cast<COLORREF>(-1) ? m_ColorAutomatic : m_Color;
    COLORREF chosen = 0;
    if (!OpenColorDialog(shown == static_cast<COLORREF>(-1) ? RGB(0, 0, 0) : shown, chosen)) return;
    SetColor(chosen);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CMFCColorButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState) {
    // The arrow's strip is 12 pixels wide, or a third of a narrow button: 8 of 24.
    const int arrowWidth = (std::min)(12, rect.Width() / 3);
    CRect swatch = rect;
    swatch.right -= arrowWidth;
    swatch.DeflateRect(2, 2);
    COLORREF color = m_Color == static_cast<COLORREF>(-1) ? m_ColorAutomatic : m_Color;
    pDC->Draw3dRect(swatch, GetGlobalData()->clrBtnShadow, GetGlobalData()->clrBtnHilite);
    swatch.DeflateRect(1, 1);
    // With no colour to show, or when disabled, the frame stays empty and the button face shows
    // through.
    if (color != static_cast<COLORREF>(-1) && !(uiState & ODS_DISABLED)) pDC->FillSolidRect(swatch, color);

    // A small triangle pointing down, centred in the arrow's strip.
    const int cx = rect.right - arrowWidth / 2 - 1;
    const int cy = rect.top + rect.Height() / 2;
    COLORREF ink = ::GetSysColor((uiState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    // The rows are 5, 3 and 1 pixels wide. With cx at 50 they cover 48 to 52, 49 to 51, and 50.
    for (int row = 0; row < 3; ++row) pDC->FillSolidRect(cx - 2 + row, cy - 1 + row, 5 - 2 * row, 1, ink);
}
