#include "ui/BaseTool.h"

#include "drawing/BaseDoc.h"
#include "ui/BaseView.h"

CBaseTool::CBaseTool(CWnd* pView) : m_pBaseView(static_cast<CBaseView*>(pView)) {
    if (m_pBaseView) m_pBaseDoc = m_pBaseView->GetDocument();
}

// The view may be gone already: only the tool's own objects are touched.
CBaseTool::~CBaseTool() { ReleaseBuffers(); }

CAD_TOOL_TYPE CBaseTool::GetCadToolKind() { return m_nToolKind; }
int CBaseTool::OnRButtonUp(UINT, POINT) { return 1; }
int CBaseTool::OnLButtonUp(UINT, tagPOINTF, CPoint) { return 1; }
int CBaseTool::OnMouseMove(UINT, tagPOINTF, CPoint) { return 1; }
int CBaseTool::OnLButtonDown(UINT, tagPOINTF, CPoint) { return 1; }
int CBaseTool::OnLButtonDblClk(UINT, tagPOINTF, CPoint) { return 1; }
int CBaseTool::OnRButtonDown(UINT, tagPOINTF, CPoint) { return 1; }
int CBaseTool::OnMouseWheel(UINT, short, CPoint) { return 1; }
int CBaseTool::OnSetCursor(CWnd*, UINT) { return 1; }
int CBaseTool::AddNode() { return 1; }
int CBaseTool::OnCreate() { return 1; }

bool CBaseTool::CleanPickerState() {
    m_tracker.m_nMode = CAdvTracker::modeResize;
    if (m_pBaseView) m_pBaseView->m_nPickMode = 0;
    return true;
}

void CBaseTool::InitBuffer() {
    DeleteBuffer();
    if (!m_pBaseView) return;
    CRect client;
    m_pBaseView->GetClientRect(&client);
    const int w = client.Width(), h = client.Height();

    CClientDC viewDC(m_pBaseView);
    m_dcMem.CreateCompatibleDC(&viewDC);
    m_bmpMem.CreateCompatibleBitmap(&viewDC, w, h);
    m_hOldMem = ::SelectObject(m_dcMem, m_bmpMem);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;  // positive: bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dcDIB.CreateCompatibleDC(&viewDC);
    m_hDIB = ::CreateDIBSection(viewDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (m_hDIB) m_hOldDIB = ::SelectObject(m_dcDIB, m_hDIB);
    m_pBaseView->m_nBufferState = 0;
}

// Each object is selected out of its DC before either is deleted, so neither leaks.
void CBaseTool::ReleaseBuffers() {
    if (m_hOldMem) ::SelectObject(m_dcMem, m_hOldMem);
    if (m_hOldDIB) ::SelectObject(m_dcDIB, m_hOldDIB);
    m_hOldMem = m_hOldDIB = nullptr;
    m_bmpMem.DeleteObject();
    if (m_hDIB) ::DeleteObject(m_hDIB);
    m_hDIB = nullptr;
    m_dcMem.DeleteDC();
    m_dcDIB.DeleteDC();
}

void CBaseTool::DeleteBuffer() {
    ReleaseBuffers();
    if (m_pBaseView) m_pBaseView->m_nBufferState = -1;
}

void CBaseTool::ClipDrawRect(int clip, int keepFlag) {
    if (!m_pBaseView) return;
    if (keepFlag == 0) m_pBaseView->m_bClipCursor = clip;
    if (clip) {
        CRect window;
        m_pBaseView->GetWindowRect(&window);
        ::ClipCursor(&window);
    } else {
        ::ClipCursor(nullptr);
    }
}

int CBaseTool::DrawSnapPoint(CDC* pDC, tagPOINTF pt) {
    if (!m_pBaseView || !pDC) return 0;
    Gdiplus::PointF p;
    m_pBaseView->LP2DP(m_pBaseView->m_fViewZoom, pt, p, 0);
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    CPen* old = pDC->SelectObject(&blue);
    pDC->Rectangle(int(p.X - 4), int(p.Y - 4), int(p.X + 4), int(p.Y + 4));
    pDC->SelectObject(old);
    return 0;
}

int CBaseTool::DrawSnapInMousemove(CDC* pDC, tagPOINTF pt) {
    if (m_pBaseView && m_pBaseView->m_bSnaped == 1) DrawSnapPoint(pDC, pt);
    return 0;
}
