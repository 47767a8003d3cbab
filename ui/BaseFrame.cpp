// The frame's life: the configuration is loaded when the window is made and written back when
// the frame goes.
#include "ui/BaseFrame.h"

#include "common/IniFile.h"
#include "common/MonitorSize.h"
#include "common/RunLog.h"
#include "device/BaseMarkMgr.h"
#include "device/ParaMgr.h"
#include "ui/PixelDensity.h"

IMPLEMENT_DYNAMIC(CBaseFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(CBaseFrame, CMDIFrameWndEx)
ON_WM_CLOSE()
END_MESSAGE_MAP()

unsigned char CBaseFrame::s_nDefaultShortCutSnapID = 0;

namespace {

constexpr wchar_t kMainConfig[] = L"config\\ZovAZA.cfg";
constexpr wchar_t kQrxConfig[] = L"config\\QrxPar.cfg";
constexpr wchar_t kCustomConfig[] = L"config\\KdrCustom.cfg";

// The configuration cache keeps its files beside the library, which need not stand beside the
// executable: the folder is made where they are written.
void EnsureConfigFolder() {
    const CString folder = GetModuleFolder() + L"config\\";
    const DWORD attributes = GetFileAttributesW(folder);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    if (!CreateDirectoryW(folder, nullptr)) CRunLog::GetInstance()->WriteLog(L"Failed to Create config");
}

PixelDensity MeasureScreen() {
    ScreenMeasure screen;
    {
        CWindowDC dc(nullptr);
        screen.horzSizeMm = dc.GetDeviceCaps(HORZSIZE);
        screen.vertSizeMm = dc.GetDeviceCaps(VERTSIZE);
        screen.horzRes = dc.GetDeviceCaps(HORZRES);
        screen.vertRes = dc.GetDeviceCaps(VERTRES);
    }
    int widthCm = 0, heightCm = 0;
    const bool haveEdid = GetMonitorPhysicalSize(&widthCm, &heightCm) != 0;
    return ComputePixelDensity(screen, haveEdid, static_cast<unsigned>(widthCm),
                               static_cast<unsigned>(heightCm));
}

}  // namespace

int CBaseFrame::OnCreate(LPCREATESTRUCT cs) {
    // Every configuration file comes through the mark manager's cache: without one there is
    // nowhere to keep the settings, and a frame that would lose them must not open.
    if (!m_pMarkMgr) return -1;
    if (CMDIFrameWndEx::OnCreate(cs) == -1) return -1;

    m_pParaMgr = new CParaMgr;
    EnsureConfigFolder();
    CIniFile& main = m_pMarkMgr->InstanceOfIni(kMainConfig, 0);
    CIniFile& qrx = m_pMarkMgr->InstanceOfIni(kQrxConfig, 0);
    CIniFile& custom = m_pMarkMgr->InstanceOfIni(kCustomConfig, 0);
    m_pParaMgr->LoadConfig(&main, &qrx);
    m_pParaMgr->ReadCustomPar(&custom);

    m_pPenTable = &m_pParaMgr->m_vecPenTable;
    m_pPenList = &m_pParaMgr->m_vecPenList;
    m_pDefaultPen = &m_pParaMgr->cDefaultPen;
    m_nAutoSaveInterval = m_pParaMgr->m_DrawPar.AutoSaveInterval;
    m_bAutoSave = m_nAutoSaveInterval > 0 ? 1 : 0;

    const PixelDensity density = MeasureScreen();
    m_fPixelPerMMX = density.x;
    m_fPixelPerMMY = density.y;
    m_fZoom = m_fPixelPerMMX;
    m_fZoomLow = m_fPixelPerMMX * 0.001f;
    m_fZoomHigh = m_fPixelPerMMX * 2000.0f;
    return 0;
}

CBaseFrame::~CBaseFrame() {
    if (m_pParaMgr) {
        // A manager without a cache has nowhere to write to; the settings are lost with it.
        if (m_pMarkMgr) m_pParaMgr->SaveConfig(&m_pMarkMgr->InstanceOfIni(kMainConfig, 0));
        delete m_pParaMgr;
        m_pParaMgr = nullptr;
    }
    m_pPenTable = m_pPenList = nullptr;
    m_pDefaultPen = nullptr;
    // The cache writes every configuration file as it goes.
    delete m_pMarkMgr;
    m_pMarkMgr = nullptr;
    if (m_bRemoveFilesOnExit && !m_strRemoveFilesFolder.empty()) RemoveAllFiles(m_strRemoveFilesFolder);
}

CIniFile* CBaseFrame::GetIniFilePtr() {
    return m_pMarkMgr ? &m_pMarkMgr->InstanceOfIni(kMainConfig, 0) : nullptr;
}

CIniFile* CBaseFrame::GetIniQrxParPtr() {
    return m_pMarkMgr ? &m_pMarkMgr->InstanceOfIni(kQrxConfig, 0) : nullptr;
}

unsigned long CBaseFrame::GetPenColor(unsigned char pen) {
    return m_pPenTable && pen < m_pPenTable->size() ? (*m_pPenTable)[pen].cPenColor : 0;
}

unsigned char CBaseFrame::GetDefaultShortCutSnapID() { return s_nDefaultShortCutSnapID; }

void CBaseFrame::OnClose() { CMDIFrameWndEx::OnClose(); }
