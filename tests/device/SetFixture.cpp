#include "SetFixture.h"

std::string SetFileText(const std::string& lines, const std::string& section) {
    return "[FileBegin]\r\n[" + section + "]\r\n" + lines + "[FileEnd]\r\n";
}

tagQrxPar ReadSet(const std::string& fileText, const CString& section, const CString& path) {
    PutFile(path, fileText);
    tagQrxPar par;
    {
        CIniFile ini(path);
        ReadQrxPar(ini, section, par);
    }
    EXPECT_EQ(FileBytes(path).value_or("<gone>"), fileText) << "config\\QrxPar.cfg was changed";
    return par;
}
