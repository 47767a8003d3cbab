// A host that starts the library and keeps one setting in a configuration file beside it.
// Prints what it read back; exits with 0 only when that is what it wrote.
#include <DaxBase.h>

#include <cstdio>

int main() {
    _InitDaxBaseDLL();
    {
        CIniFile ini(L"host.cfg");
        ini.m_bLoaded = 1;
        ini.SetString(L"Host", L"Greeting", L"marked by the host");
        if (!ini.Save()) return 2;
    }
    CIniFile ini(L"host.cfg");
    const CString text = ini.GetString(L"Host", L"Greeting", L"");
    std::printf("%ls\n", text.GetString());
    return text == L"marked by the host" ? 0 : 1;
}
