// What the running executable says about itself, and starting other programs.
#include "ui/UiFunctions.h"

#include <shellapi.h>

#include <vector>

namespace {

bool QueryText(std::vector<BYTE>& info, const wchar_t* path, CString& out) {
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(info.data(), path, &value, &length) || !value || length == 0) return false;
    out = static_cast<const wchar_t*>(value);
    return true;
}

}  // namespace

bool GetProductAndVersion(CString& product, CString& version) {
    wchar_t path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    DWORD handle = 0;
    DWORD size = ::GetFileVersionInfoSizeW(path, &handle);
    if (size == 0) return false;
    std::vector<BYTE> info(size);
    if (::GetFileVersionInfoW(path, 0, size, info.data())) {
        CString name, number;
        if (QueryText(info, L"\\StringFileInfo\\080404b0\\ProductName", name) &&
            QueryText(info, L"\\StringFileInfo\\080404b0\\ProductVersion", number)) {
            product = name;
            version = number;
        }
    }
    return true;
}

void ExeAttachPrag(CString& path) {
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    // No error box either: the caller is told nothing, so the user should not be asked anything.
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    request.lpFile = path;
    request.nShow = SW_SHOW;
    if (::ShellExecuteExW(&request)) {
        if (request.hProcess) ::CloseHandle(request.hProcess);
    } else if (request.hProcess) {
        ::TerminateProcess(request.hProcess, 1);
        ::CloseHandle(request.hProcess);
    }
}
