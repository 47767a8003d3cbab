#include "MainFrame.h"

#include <cstdio>

#include "DrawingDoc.h"
#include "MarkCycle.h"
#include "MarkManager.h"
#include "PenDialog.h"
#include "Resource.h"

namespace {

constexpr UINT_PTR kAutosaveTimer = 1;
constexpr int kPenTableWidth = 330;
constexpr int kShownPens = 8;

CString LoadText(UINT id) {
    wchar_t* text = nullptr;
    // A length of 0 asks for a pointer to the resource's own, read-only text.
    const int length = ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? CString(text, length) : CString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CBaseFrame)
ON_WM_CREATE()
ON_WM_TIMER()
ON_COMMAND(ID_MARK_PIECE, OnMarkPiece)
ON_COMMAND(ID_MARK_FIVE, OnMarkFive)
ON_COMMAND(ID_APP_QUIT, OnQuit)
ON_NOTIFY(NM_DBLCLK, IDC_PEN_TABLE, OnPenTableDblClk)
END_MESSAGE_MAP()

// The library's frame reads every setting through the mark manager's cache, so the manager
// must be there before the window is made.
CMainFrame::CMainFrame() { m_pMarkMgr = new CMarkManager; }

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CBaseFrame::OnCreate(cs) == -1) return -1;
    // The parameter manager exists only now; the device side works from it.
    m_pMarkMgr->SetParam(m_pParaMgr);
    CRect strip(0, 0, kPenTableWidth, 100);
    if (!m_penTable.Create(this, IDC_PEN_TABLE, &strip)) return -1;
    m_penTable.SetColumnHeader(L"Pen,40;Name,100;Power %,70,2;Speed,70,2;Colour,46");
    m_penTable.SetGridLines(TRUE);
    ShowPens(nullptr);
    RecalcLayout();
    // The interval is in minutes; each tick asks every drawing that changed for its copy.
    if (m_bAutoSave) SetTimer(kAutosaveTimer, static_cast<UINT>(m_nAutoSaveInterval) * 60 * 1000);
    return 0;
}

void CMainFrame::OnTimer(UINT_PTR id) {
    if (id != kAutosaveTimer) return CBaseFrame::OnTimer(id);
    for (CBaseDoc* doc : GetAllDocs()) {
        doc->CheckAutoSave();
        doc->m_bAutoSaving = 0;  // the library sets it for each attempt; the host clears it
    }
}

CDrawingDoc* CMainFrame::ActiveDrawing() { return dynamic_cast<CDrawingDoc*>(GetActiveDoc()); }

void CMainFrame::RecalcLayout(BOOL bNotify) {
    CBaseFrame::RecalcLayout(bNotify);
    if (!m_hWndMDIClient || !m_penTable.GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    const int split = (std::max)(0, static_cast<int>(client.right) - kPenTableWidth);
    ::MoveWindow(m_hWndMDIClient, 0, 0, split, client.bottom, TRUE);
    m_penTable.MoveWindow(split, 0, client.right - split, client.bottom, TRUE);
}

std::vector<tagPenPar>* CMainFrame::PensOf(CDrawingDoc* doc) {
    return doc ? &doc->m_DocParam.m_vecPens : m_pPenTable;
}

void CMainFrame::ShowPens(CDrawingDoc* doc) {
    if (!m_penTable.GetSafeHwnd()) return;
    m_penTable.DeleteAllItems();
    const std::vector<tagPenPar>* pens = PensOf(doc);
    if (!pens) return;
    for (int i = 0; i < kShownPens && i < static_cast<int>(pens->size()); ++i) {
        const tagPenPar& pen = (*pens)[static_cast<std::size_t>(i)];
        m_penTable.InsertItem(i, std::to_wstring(i).c_str());
        // A click on a header sorts the rows: each row keeps the number of its pen.
        m_penTable.SetItemData(i, static_cast<DWORD>(i));
        m_penTable.SetItemText(i, 1, pen.csName);
        m_penTable.SetItemText(i, 2, pen.nLaserPower);
        m_penTable.SetItemText(i, 3, pen.nRunSpeed);
        m_penTable.SetItemBkColor(i, 4, pen.cPenColor);
    }
}

void CMainFrame::OnPenTableDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_penTable.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const std::size_t pen = m_penTable.GetItemData(row);
    CDrawingDoc* doc = ActiveDrawing();
    std::vector<tagPenPar>* pens = PensOf(doc);
    if (!pens || pen >= pens->size()) return;
    CPenDialog dialog((*pens)[pen], this);
    if (dialog.DoModal() != IDOK) return;
    if (doc) doc->Changed();
    ShowPens(doc);
}

std::vector<CString> CMainFrame::MarkPieces(int count) {
    std::vector<CString> all;
    CDrawingDoc* doc = ActiveDrawing();
    if (!doc) return all;
    for (int i = 0; i < count; ++i) {
        std::vector<CString> piece = MarkPiece(*doc, *m_pMarkMgr);
        if (piece.empty()) {
            // Nothing marked: the operator decides what comes next. The library says why when
            // a device fails or a serial number ends; a held vehicle number says nothing itself.
            if (VehicleNumberHeldAtItsEnd(*doc)) AfxMessageBox(LoadText(IDS_VIN_AT_END), MB_ICONINFORMATION);
            break;
        }
        all.insert(all.end(), piece.begin(), piece.end());
    }
    doc->FreshView();
    return all;
}

bool CMainFrame::SaveScreenshot(const std::wstring& path) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect frame;
    ::GetWindowRect(m_hWnd, &frame);
    const int width = frame.Width(), height = frame.Height();
    HDC screen = ::GetWindowDC(m_hWnd);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(memory, old);
    DeleteDC(memory);
    ::ReleaseDC(m_hWnd, screen);

    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    BITMAPFILEHEADER header{0x4D42, kHeaders + imageBytes, 0, 0, kHeaders};
    bool written = false;
    FILE* file = copied && bits ? _wfopen(path.c_str(), L"wb") : nullptr;
    if (file) {
        written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
                  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
                  std::fwrite(bits, 1, imageBytes, file) == imageBytes;
        written = std::fclose(file) == 0 && written;
    }
    DeleteObject(bitmap);
    return written;
}
