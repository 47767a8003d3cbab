// CBaseMarkMgr: the interface between the editor and the marking device.
//
// A device module outside the library derives the concrete manager and overrides what its
// hardware supports; every device operation here has a harmless default, so a host without a
// device module sees no device: -1 from GetDeviceByID, empty lists and numbers, false from DoMark
// and MoveAxis. Inside the library only InstanceOfIni and the destructor are called.
//
// Ownership: the manager owns its cache of configuration files. Copies of a manager share the
// cached file objects; each is destroyed, and so written back, once, when the last manager that
// holds it goes. The parameter manager handed over by SetParam is not owned.
// Threads: none inside, no lock. Create, use and destroy it on the host's main thread.
// Failure: nothing throws and nothing is reported; a file that cannot be read gives an empty
// file object whose reads return the callers' defaults.
#pragma once

#include <afx.h>

#include <map>
#include <memory>
#include <vector>

#include "common/IniFile.h"
#include "device/CtrlPar.h"
#include "device/DevPar.h"
#include "device/QrxPar.h"
#include "drawing/MarkData.h"
#include "drawing/PenPar.h"

class CParaMgr;

class AFX_EXT_CLASS CBaseMarkMgr {
public:
    CBaseMarkMgr() = default;
    CBaseMarkMgr(const CBaseMarkMgr&) = default;
    CBaseMarkMgr& operator=(const CBaseMarkMgr&) = default;  // takes the source's cache entries

    // Destroys the cached file objects that no other copy holds, in ascending key order; each
    // writes its file, except config\KdrCustom.cfg and config\QrxPar.cfg.
    virtual ~CBaseMarkMgr();
    virtual void SetParam(CParaMgr* paraMgr);

    virtual int ClearCache(wchar_t* dev);
    virtual int CloseAllDevice();
    virtual int GetUsbSpeedType();
    virtual int PauseAllDevice();
    virtual int ReInitDevices(CString dev, int mode);
    virtual int ResumeAllDevice();
    virtual std::vector<tagDevPar> GetAllDevices(int mode);
    virtual CString GetDevNoByDocId(wchar_t* doc);
    virtual CString GetFirstValidDevNoByDocId(wchar_t* doc);
    virtual tagDevPar GetFirstDevParByDocId(wchar_t* doc);
    virtual int AssocDocToDev(wchar_t* doc, wchar_t* dev);
    virtual int GetDeviceByID(wchar_t* id);
    virtual int DeAllDocFromDev(wchar_t* dev);
    // The first parameter set of the parameter manager, whatever the argument; null while there
    // is none.
    virtual tagQrxPar* GetQrxParByDev(wchar_t* dev);
    virtual tagQrxPar* GetQrxParByDocName(wchar_t* doc);
    virtual bool ResetMarkCount(wchar_t* dev);
    virtual bool MoveAxis(wchar_t* dev, int axis, float position, const tagAxisPar& par, int mode, int wait);
    virtual bool MoveAxis(wchar_t* dev, int axis, float position, int mode, int wait);
    virtual int DeAssocDocFromDev(wchar_t* doc, wchar_t* dev);
    virtual int SetDevPar(wchar_t* dev, tagDevPar& par);
    virtual int EnableInfiniteRedlightOut(bool enable);
    virtual std::vector<tagDocShape> BackupAllDocFromDev(wchar_t* dev);
    virtual bool GetLaserType(wchar_t* dev, int& type);
    virtual bool DoMark(const std::vector<tagDevDocs>& docs, const tagMarkCtlData* ctl, void* user,
                        bool preview);
    virtual bool MarkPaths(wchar_t* dev, const std::vector<tagPathData>& paths, const tagMarkCtlData* ctl,
                           tagPenPar& pen, tagQrxPar& par);
    virtual bool MarkPathsSDK(wchar_t* dev, const std::vector<tagPathData>& paths, const tagMarkCtlData* ctl,
                              tagPenPar& pen, tagQrxPar& par);
    virtual bool MarkPoints(wchar_t* dev, const std::vector<tagPOINTF>& points, const tagMarkCtlData* ctl,
                            tagPenPar& pen, tagQrxPar& par);
    virtual bool SetDevDocs(const std::vector<tagDevPar>& devices);
    virtual unsigned short GetInPortState(wchar_t* dev);
    virtual unsigned short GetLaserStateAll(wchar_t* dev);
    virtual int GetLaserStateAllTest(wchar_t* dev);
    virtual int GetQrxParIdxByDocName(wchar_t* doc);
    virtual bool RestoreAllDocFromDev(wchar_t* dev, std::vector<tagDocShape>& docs);
    virtual bool SetStopMarkIoOutPut_pulsePeri(wchar_t* dev);
    virtual int SetLaserOn(wchar_t* dev, tagQrxPar& par, tagPenPar& pen, double power, double freq,
                           double time);
    virtual int GetMarkCount(wchar_t* dev);
    virtual int SetLaserPortSwitch(wchar_t* dev, int a, int b, int c, int d, int e, int f);
    virtual bool DelMarkState(const wchar_t* dev);
    virtual bool ExitRepeatMark(wchar_t* dev, int mode);
    virtual bool GetMarkState(const wchar_t* dev, tagMarkState& state);
    virtual bool EmergenyStop(wchar_t* dev);
    virtual bool GetMarkState(const wchar_t* dev, std::vector<tagMarkState>& states);
    virtual bool StopMark(wchar_t* dev, int mode);
    virtual bool GetMarkState(std::vector<tagMarkerState>& states);
    virtual bool SetStopMarkIoOutput(wchar_t* dev, int level);
    virtual unsigned short GetOutPortState(wchar_t* dev);
    virtual void ClearMarkCount(wchar_t* dev);
    virtual int AutoCalFlymarkPara(wchar_t* dev, unsigned int& a, unsigned int& b, int mode);
    virtual int InitDevices(int& count);
    virtual int ReleaseCMDList(wchar_t* dev);
    virtual void MarkContinue(wchar_t* dev);
    virtual void MarkPause(wchar_t* dev);
    virtual bool SendFactoryCMD(wchar_t* dev, tagDaxCMD cmd, unsigned char* data);
    virtual bool SendFactoryCMD(wchar_t* dev, tagDaxCMD cmd, bool wait, tagDaxSTATE& state);
    virtual bool SendFactoryData(wchar_t* dev, unsigned char* data, int length);
    virtual int GetLaserState(const wchar_t* dev);

    // The one file object for the path, created and loaded on the first request: the path as
    // given when absolute is not 0, else under the library's own folder. A missing or damaged
    // file is restored from its AutoSave copy; the object counts as loaded in every case, so it
    // is written back at the end (unless it existed but could not be opened, or is one of the two
    // files that the library never writes). Paths are compared without regard to case.
    virtual CIniFile& InstanceOfIni(CString path, int absolute);

    int m_nReserved = 0;
    CParaMgr* m_pParaMgr = nullptr;

protected:
    // Key: the full path in lower case.
    std::map<CString, std::shared_ptr<CIniFile>> m_mapIniFiles;

private:
    tagQrxPar* FirstQrxPar() const;
};
