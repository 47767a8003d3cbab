// Started by the shell-start test, with no arguments: it shows that it ran by a file beside
// itself, which also holds what it read of its own version resource (kept in another language
// block than the one the library reads).
#include <DaxBase.h>

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CString product = L"keep", version = L"keep";
    bool found = GetProductAndVersion(product, version);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring out(path);
    out = out.substr(0, out.find_last_of(L'\\') + 1) + L"probe_ran.txt";
    FILE* file = _wfopen(out.c_str(), L"w");
    if (!file) return 1;
    fwprintf(file, L"%d|%ls|%ls", found ? 1 : 0, product.GetString(), version.GetString());
    fclose(file);
    return 0;
}
