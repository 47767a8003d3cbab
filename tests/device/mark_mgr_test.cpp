// The marking-device interface: its records, the defaults of a manager without a device module,
// and a manager derived here, outside the library, that receives what the host marks with.
#include <gmock/gmock.h>

#include "ConfigSession.h"

namespace {

TEST(DevPar, ConstructionCopyAndTheAssignmentThatKeepsTwoMembers) {
    // The base manager hands back a freshly constructed record, so the checks below pin the
    // constructor's values. The parameter is a non-const wchar_t*, which is why literals need the
    // cast here.
    tagDevPar fresh = CBaseMarkMgr().GetFirstDevParByDocId(const_cast<wchar_t*>(L"doc"));
    EXPECT_EQ(fresh.Info.cState, 255);
    EXPECT_EQ(fresh.Info.nDevIndex, -1);
    EXPECT_EQ(fresh.nEnabled, 1);
    EXPECT_EQ(fresh.nValue1 + fresh.nValue2 + fresh.nValue3 + fresh.Info.cType + fresh.Info.wVersion, 0);
    EXPECT_THAT(fresh.Info.wSerial, testing::Each(0));
    EXPECT_THAT(fresh.Info.byData, testing::Each(0));
    EXPECT_EQ(fresh.csText1 + fresh.csText2 + fresh.csText3, L"");
    EXPECT_TRUE(fresh.vecDocs.empty());

    tagDevPar source;
    source.Info.nDevIndex = 4;
    source.nValue3 = 9;
    source.csText1 = L"A1";
    source.csText2 = L"B";
    source.csText3 = L"C3";
    source.vecDocs.push_back({7, {1, 2}, {tagPenPar()}});
    tagDevPar target;
    // Preset to a value that is neither empty nor the source's, so keeping "A" can be told apart
    // from both copying "B" and clearing the text.
    target.csText2 = L"A";
    // Assignment takes over the index, the values and the other two texts, but leaves csText2 and
    // vecDocs as the target had them. Code that needs these two must construct a copy instead.
    target = source;
    EXPECT_EQ(target.Info.nDevIndex, 4);
    EXPECT_EQ(target.nValue3, 9);
    EXPECT_EQ(target.csText1, L"A1");
    EXPECT_EQ(target.csText3, L"C3");
    EXPECT_EQ(target.csText2, L"A");
    EXPECT_TRUE(target.vecDocs.empty());
    // The copy constructor differs from the assignment: it carries over csText2 and the documents,
    // nested items included.
    const tagDevPar copied(source);
    EXPECT_EQ(copied.csText2, L"B");
    ASSERT_EQ(copied.vecDocs.size(), 1u);
    EXPECT_THAT(copied.vecDocs[0].vecItems, testing::ElementsAre(1u, 2u));

    MarkStep step;
    EXPECT_EQ(step.nStep, 0);
    EXPECT_FALSE(step.bDone);
}

// The base answers are not uniform: DoMark and MoveAxis return false, while MarkPaths and
// GetMarkState return true. Callers cannot read one meaning into the bool of all these methods.
TEST(BaseMarkMgr, WithoutADeviceModuleThereIsNoDevice) {
    CBaseMarkMgr marks;
    wchar_t dev[] = L"dev";
    std::vector<tagPathData> paths;
    tagPenPar pen;
    tagQrxPar par;
    tagMarkState state;
    EXPECT_EQ(marks.GetDeviceByID(dev), -1);
    EXPECT_TRUE(marks.GetAllDevices(0).empty());
    EXPECT_EQ(marks.GetDevNoByDocId(dev), L"");
    EXPECT_FALSE(marks.DoMark({}, nullptr, nullptr, false));
    EXPECT_FALSE(marks.MoveAxis(dev, 0, 1.0f, 0, 0));
    EXPECT_TRUE(marks.MarkPaths(dev, paths, nullptr, pen, par));
    EXPECT_TRUE(marks.GetMarkState(dev, state));
    EXPECT_EQ(marks.GetLaserState(dev), 2);
    int count = 5;
    EXPECT_EQ(marks.InitDevices(count), 0);
    EXPECT_EQ(count, 5);  // outputs are left alone
    EXPECT_EQ(marks.m_nReserved, 0);
    EXPECT_EQ(marks.m_pParaMgr, nullptr);
    EXPECT_EQ(marks.GetQrxParByDev(dev), nullptr);
    // A parameter manager that has loaded nothing holds no sets, so the lookup still ends in a
    // null pointer after SetParam.
    CParaMgr empty;
    marks.SetParam(&empty);
    EXPECT_EQ(marks.GetQrxParByDocName(dev), nullptr);
}

// A device module's manager: it keeps what it was asked to mark.
class RecordingMarkMgr : public CBaseMarkMgr {
public:
    // Returns false where the base returns true, so the result alone shows that the call arrived
    // here. The paths are copied because the caller may pass a temporary list.
    bool MarkPaths(wchar_t* dev, const std::vector<tagPathData>& paths, const tagMarkCtlData*, tagPenPar& pen,
                   tagQrxPar& par) override {
        device = dev;
        marked = paths;
        power = pen.nLaserPower;
        setName = par.PARNAME;
        return false;
    }
    int GetDeviceByID(wchar_t*) override { return 3; }

    CString device, setName;
    std::vector<tagPathData> marked;
    unsigned power = 0;
};

TEST(BaseMarkMgr, ADerivedManagerReceivesPathsPensAndASet) {
    FreshConfigFolder();
    // The suffix _003 puts the power into entry 3 of the pen table, and the semicolon in PARNAMES
    // yields two sets, read from the sections S1 and S2 of the other file.
    PutFile(kMainFile, Complete("[PENPAR]\r\nLSRPWR_003=33\r\n[SYSPAR]\r\nPARNAMES=S1;S2\r\n"));
    PutFile(kQrxFile, Complete("[S1]\r\nPARNAME=First\r\n[S2]\r\nPARNAME=Second\r\n"));
    RecordingMarkMgr module;
    CBaseMarkMgr& host = module;  // the host knows only the interface
    CParaMgr params;
    LoadAll(host, params);
    host.SetParam(&params);

    tagQrxPar* par = host.GetQrxParByDev(const_cast<wchar_t*>(L"any"));
    // The result points into the manager's own vector and is no copy, so it stays valid only while
    // m_vecQrxPars is not reallocated.
    ASSERT_EQ(par, &params.m_vecQrxPars[0]);
    tagPathData path;
    path.nPenIndex = 3;
    path.vecPolyLines = {{{1.5f, 2.5f}, {3.5f, -4.5f}}};
    tagMarkCtlData control;
    wchar_t dev[] = L"USB-1";
    EXPECT_FALSE(host.MarkPaths(dev, {path}, &control, params.m_vecPenTable[3], *par));
    EXPECT_EQ(host.GetDeviceByID(dev), 3);

    EXPECT_EQ(module.device, L"USB-1");
    EXPECT_EQ(module.power, 33u);
    EXPECT_EQ(module.setName, L"First");
    ASSERT_EQ(module.marked.size(), 1u);
    EXPECT_EQ(module.marked[0].nPenIndex, 3);
    ASSERT_EQ(module.marked[0].vecPolyLines.at(0).size(), 2u);
    EXPECT_EQ(module.marked[0].vecPolyLines[0][1].y, -4.5f);
}

}  // namespace
