// A module that holds only resources: the dialog and menu tests find them through the resource
// chain, not in the executable.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
