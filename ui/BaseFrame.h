// CBaseFrame: the base of the host's main window, an MDI frame.
//
// Creating the window (the host's WM_CREATE handler calls CBaseFrame::OnCreate first) makes the
// parameter manager and loads the whole configuration through the mark manager's cache of
// configuration files; destroying the frame writes the settings back and deletes both managers,
// which writes every cached file to disk. In between the frame answers what shapes, views and
// text elements ask the main window, keeps the login user and the user power table, finds
// documents by id and preloads the installed font names.
//
// Ownership: the host stores its mark manager in m_pMarkMgr before the window is created; from
// then on the frame owns it and the parameter manager, and deletes both. Documents and views
// belong to their templates; m_pActiveDoc and m_pActiveView only refer to them.
// Threads: the user-interface thread, except ThreadPreloadFonts, which the host runs on a thread
// of its own, one at a time, reading m_arrFontNames only once m_bFontsLoaded is 1.
// Failure: OnCreate answers -1 without a mark manager or when the MDI frame cannot be made.
// Lookups that find nothing answer null, "", -1, 0 or false; nothing is reported.
#pragma once

#include <afxcontrolbars.h>

#include <string>
#include <vector>

#include "device/DevPar.h"
#include "device/QrxPar.h"
#include "drawing/PenPar.h"
#include "ui/BaseShortCutMgr.h"

class CBaseDoc;
class CBaseMarkMgr;
class CBaseShape;
class CBaseView;
class CDlgRTSBase;
class CIniFile;
class CParaMgr;

class AFX_EXT_CLASS CBaseFrame : public CMDIFrameWndEx {
    DECLARE_DYNAMIC(CBaseFrame)
public:
    CBaseFrame() = default;
    // Saves the settings, deletes both managers (the cached files reach the disk) and, when the
    // host asked for it, deletes the files under m_strRemoveFilesFolder.
    ~CBaseFrame() override;

    // The level follows the name: the "IDS_ADMIN" text 3, the "IDS_DESIN" text 2, "Draftsman" 1,
    // anything else 0, compared case-sensitively in that order.
    void SetLoginUserName(CString name);
    CString GetLoginUserName();
    int GetLoginUserLevel();
    // Every power when m_bAllPowers is exactly 1; else power n (0..6) of the current user's row,
    // granted when that text is exactly "1". No row or no such text: false.
    bool IsHaveUserPower(int n);
    int GetActiveDocId();  // -1 without an active document
    tagQrxPar* GetActiveDocQrxPar();
    unsigned long GetPenColor(unsigned char pen);  // 0 before the pens are loaded
    CIniFile* GetIniFilePtr();                     // the cached config\ZovAZA.cfg
    CIniFile* GetIniQrxParPtr();                   // the cached config\QrxPar.cfg
    // Deletes every file under the folder and its sub-folders; the folders stay. Junctions and
    // links to folders are never followed.
    void RemoveAllFiles(std::wstring folder);
    bool IsQ9Dev();
    bool IsIoLegal(bool output, int port);
    static unsigned char GetDefaultShortCutSnapID();

    virtual void SetMarkTime(CString text);
    virtual void SetPartNum(CString text);
    virtual void OnClose();
    virtual CBaseDoc* GetActiveDoc();
    virtual CBaseView* GetActiveView();
    virtual unsigned int LoadDefaultShortCutSetting(std::vector<tagShortCut>& keys);
    // The first document, over the templates and their documents in order, that is a CBaseDoc
    // with that id; null when none is.
    virtual CBaseDoc* GetDocByDocID(int id);
    virtual CString GetDocNameByDocID(int id);  // its title, "" when there is none
    virtual int GetSortedValidShapeList(int mode, std::vector<tagDevDocs>& docs, bool a, bool b);
    virtual int GetValidShapeList(int mode, std::vector<tagDevDocs>& docs, bool a, bool b);
    virtual tagQrxPar* GetQrxParByParamName(CString name);
    virtual int GetQrxParIdxByParamName(CString name);
    virtual int GetQrxParIdxByDocName(CString name);
    virtual tagQrxPar* GetQrxParByDocName(CString name);  // the first set, whatever the name
    virtual void SetDocMarkState(int doc, int state);
    // Every CBaseDoc of every template, in order; also kept in m_vecAllDocs.
    virtual std::vector<CBaseDoc*> GetAllDocs();
    virtual int UpdateLeftData(int mode);
    virtual int UpdateRightData();
    virtual void SetStopMark(bool stop);
    virtual int GetStopMark();
    virtual void CloseAutoRedLight();
    virtual void OnEndAutoRedLight();
    virtual void PauseDoorInputIO();
    virtual void RestartDoorInputIO();
    virtual void PreviewRedLight(CDlgRTSBase* dialog);
    virtual void RestartIOTest(bool restart);
    virtual void SaveAxisPar(tagQrxPar& par);
    virtual void SetSPIMode(int mode);
    virtual void UpdateShapePropAfterMark(CBaseShape* shape);
    virtual CWnd* GetDlgMultiMrk();
    virtual CWnd* GetDlgSingleMrk();
    virtual HWND GetIOStateWnd();
    virtual bool HasMultiAss();
    virtual bool PauseIOTest();

    bool m_bRemoveFilesOnExit = false;
    std::wstring m_strRemoveFilesFolder;
    CStringArray m_arrFontNames;
    int m_bFontsLoaded = 0;
    std::vector<tagPenPar>* m_pPenTable = nullptr;
    std::vector<tagPenPar>* m_pPenList = nullptr;
    unsigned char* m_pDefaultPen = nullptr;
    float m_fPixelPerMMX = 0;
    float m_fPixelPerMMY = 0;
    float m_fZoom = 0;
    float m_fZoomLow = 0;
    float m_fZoomHigh = 0;
    CBaseDoc* m_pActiveDoc = nullptr;
    CBaseView* m_pActiveView = nullptr;
    CBaseMarkMgr* m_pMarkMgr = nullptr;
    CString m_strLoginUserName;
    int m_nLoginUserLevel = 0;
    std::vector<CBaseDoc*> m_vecAllDocs;
    int m_nStopMark = 0;
    int m_bAutoSave = 0;
    int m_nAutoSaveInterval = 0;
    CParaMgr* m_pParaMgr = nullptr;
    int m_bAllPowers = 0;
    int m_nCurUser = 0;
    std::vector<std::vector<CString>> m_vecUsers;

    static unsigned char s_nDefaultShortCutSnapID;

protected:
    // The font preload: fills m_arrFontNames with every installed face (vertical "@" faces
    // too, a face repeated under several character sets once), then sets m_bFontsLoaded.
    // `frame` is the CBaseFrame. Returns 1.
    static unsigned int ThreadPreloadFonts(void* frame);

    // Makes the MDI frame, then the parameter manager, loads the configuration and measures
    // the screen's pixels per millimetre. -1 (and nothing made) without a mark manager.
    virtual int OnCreate(LPCREATESTRUCT cs);

    DECLARE_MESSAGE_MAP()
};
