// Construction of trackers and the resources that all trackers of the process share.
#include "ui/AdvTracker.h"

#include "ui/TrackerShared.h"

#include <afxcmn.h>

#include <mutex>

namespace {

TrackerShared g_shared;
std::mutex g_sharedLock;

// Pens stay with the trackers: the last tracker to go takes them with it, never an earlier one.
void MakePens(COLORREF color) {
    auto dotted = std::make_unique<CPen>();
    auto solid = std::make_unique<CPen>();
    if (!dotted->CreatePen(PS_DOT, 0, color) || !solid->CreatePen(PS_SOLID, 0, color))
        AfxThrowResourceException();
    g_shared.dottedPen = std::move(dotted);
    g_shared.solidPen = std::move(solid);
}

void SetUpOnce() {
    if (g_shared.setUp) return;
    g_shared.setUp = true;
    g_shared.handleSize = static_cast<int>(GetProfileIntW(L"windows", L"oleinplaceborderwidth", 5));
    const auto system = [](LPCWSTR id) { return LoadCursorW(nullptr, id); };
    HCURSOR nwse = system(IDC_SIZENWSE), nesw = system(IDC_SIZENESW);
    HCURSOR ns = system(IDC_SIZENS), we = system(IDC_SIZEWE), all = system(IDC_SIZEALL);
    const HCURSOR start[kTrackerCursors] = {nwse, nesw, nwse, nesw, ns, we, ns, we, all, all};
    std::copy(std::begin(start), std::end(start), g_shared.cursors);
}

}  // namespace

TrackerShared& SharedTrackerState() { return g_shared; }

// Every constructor counts the tracker in once it is made, so that the destructor's count matches.
CAdvTracker::CAdvTracker() {
    Construct();
    JoinShared();
}

CAdvTracker::CAdvTracker(const RECT* lpSrcRect, UINT nStyle) {
    Construct();
    m_rect.CopyRect(lpSrcRect);
    m_nStyle = nStyle;
    JoinShared();
}

CAdvTracker::CAdvTracker(const CAdvTracker& other) {
    Construct();
    *this = other;
    JoinShared();
}

CAdvTracker& CAdvTracker::operator=(const CAdvTracker& other) {
    if (this == &other) return *this;
    CImageList* ownList = m_pIconList;  // ours stays ours; the other's stays the other's
    m_nMode = other.m_nMode;
    m_nSpare = other.m_nSpare;
    m_ptIcon = other.m_ptIcon;
    m_nStyle = other.m_nStyle;
    m_rect = other.m_rect;
    m_sizeMin = other.m_sizeMin;
    m_nHandleSize = other.m_nHandleSize;
    m_crRectColor = other.m_crRectColor;
    m_bAllowInvert = other.m_bAllowInvert;
    m_rectLast = other.m_rectLast;
    m_sizeLast = other.m_sizeLast;
    m_bErase = other.m_bErase;
    m_bFinalErase = other.m_bFinalErase;
    m_pIconList = ownList;
    return *this;
}

CAdvTracker::~CAdvTracker() {
    delete m_pIconList;
    std::lock_guard lock(g_sharedLock);
    if (--g_shared.liveTrackers == 0) {
        g_shared.dottedPen.reset();
        g_shared.solidPen.reset();
    }
}

void CAdvTracker::Construct() {
    {
        std::lock_guard lock(g_sharedLock);
        SetUpOnce();
        if (!g_shared.solidPen) MakePens(RGB(0, 0, 0));
    }
    // Start values of everything but the rectangles, which the constructors set.
    m_nMode = modeResize;
    delete m_pIconList;
    m_pIconList = nullptr;
    m_nSpare = -1;
    m_ptIcon = CPoint(0, 0);
    m_nStyle = 0;
    m_nHandleSize = g_shared.handleSize;
    m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2);
    m_crRectColor = 0;
    m_bAllowInvert = FALSE;
    m_sizeLast = CSize(0, 0);
    m_bErase = m_bFinalErase = FALSE;
}

void CAdvTracker::JoinShared() {
    std::lock_guard lock(g_sharedLock);
    ++g_shared.liveTrackers;
}

void CAdvTracker::SetRectColor(COLORREF color) {
    m_crRectColor = color;
    CreatePen();
}

void CAdvTracker::CreatePen() {
    std::lock_guard lock(g_sharedLock);
    MakePens(m_crRectColor);
}

void CAdvTracker::SetResizeCursor(UINT a, UINT b, UINT c, UINT d, UINT e) {
    const auto load = [](UINT id) {
        LPCWSTR name = MAKEINTRESOURCEW(id);
        return LoadCursorW(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
    };
    // Entry by entry: a cursor that will not load leaves the one before it, not a hidden pointer.
    const UINT ids[kTrackerCursors - 1] = {c, d, c, d, a, b, a, b, e};
    for (int i = 0; i < kTrackerCursors - 1; ++i)
        if (HCURSOR cursor = load(ids[i])) g_shared.cursors[i] = cursor;
}

UINT CAdvTracker::GetHandleMask() const { return 0xFF; }

void CAdvTracker::DrawTrackerRect(const RECT*, CWnd*, CDC*, CWnd*) {}

void CAdvTracker::OnChangedRect(const CRect&) {}
