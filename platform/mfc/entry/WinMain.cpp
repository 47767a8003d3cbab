// The executable's entry point for a host that links DaxMfcEntry: the application object that
// the host declares runs through AfxWinMain.
#include <afxwin.h>

namespace {

// The command line without the program's name, as WinMain's lpCmdLine has it.
LPWSTR Arguments() {
    LPWSTR p = GetCommandLineW();
    bool quoted = false;
    for (; *p && (quoted || (*p != L' ' && *p != L'\t')); ++p) {
        if (*p == L'"') quoted = !quoted;
    }
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

}  // namespace

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}

// Without -municode the run-time calls the narrow entry point: pass the wide command line on.
extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, Arguments(), nCmdShow);
}
