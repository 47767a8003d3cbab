/*
 * Turns suite-relative paths into full ones through SuiteFolder and does raw file work on them,
 * with RAII handles closing files and searches. Links are made and removed by Unix programs under
 * Wine: UnixPath translates the names, RunUnix starts the program and polls until IsLink shows the
 * result. PutFile reports failures to the running test, while the readers answer with an empty or
 * marked value.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include "platform/win/UniqueHandle.h"

namespace {

bool IsLink(const CString& path) {
    DWORD attributes = GetFileAttributesW(path);
    // A missing file gives INVALID_FILE_ATTRIBUTES, which has all bits set and would otherwise
    // pass for a link.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

CString UnixPath(const CString& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // Looked up once; where kernel32.dll lacks the function, the result is an empty string.
    static auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* converted = toUnix ? toUnix(path) : nullptr;
    CString out;
    if (converted) {
        // With -1 as the length, n includes the terminating null; ReleaseBuffer then sets the
        // string's length by that null.
        int n = MultiByteToWideChar(CP_UTF8, 0, converted, -1, nullptr, 0);
        MultiByteToWideChar(CP_UTF8, 0, converted, -1, out.GetBufferSetLength(n), n);
        out.ReleaseBuffer();
    }
    // The converted name is allocated on the process heap and is the caller's to free.
    HeapFree(GetProcessHeap(), 0, converted);
    return out;
}

// Wine starts a Unix program given by its path on the Z: drive, but does not follow it to its
// end: the process handle is signalled at once. So the caller waits for what it does.
template <typename Done>
bool RunUnix(CString command, Done done) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, so it gets the buffer of this function's own
    // copy.
    if (!CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Up to 1000 checks 10 ms apart, so about ten seconds before giving up.
    for (int i = 0; i < 1000; ++i, Sleep(10))
        if (done()) return true;
    return false;
}

void RemoveTreeAt(const CString& folder) {
    WIN32_FIND_DATAW found;
    UniqueFind find(FindFirstFileW(folder + L"\\*", &found));
    if (find) {
        do {
            const CString name = found.cFileName;
            // Following these two entries would recurse into the same folder or climb out of it.
            if (name == L"." || name == L"..") continue;
            const CString child = folder + L"\\" + name;
            const DWORD attributes = found.dwFileAttributes;
            // Tested before the directory attribute, because a link to a folder can carry both,
            // and descending would delete the target's contents.
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                RunUnix(L"Z:\\bin\\rm -f \"" + UnixPath(child) + L"\"", [&] { return !IsLink(child); });
            else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTreeAt(child);
            else
                DeleteFileW(child);
        } while (FindNextFileW(find.get(), &found));
    }
    // Only an empty folder can be removed, so its entries go first.
    RemoveDirectoryW(folder);
}

}  // namespace

CString SuiteFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    // The + 1 keeps the backslash: "C:\t\a.exe" gives "C:\t\".
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}

void PutFile(const CString& relative, std::string_view bytes) {
    CString path = SuiteFolder() + relative;
    SHCreateDirectoryExW(nullptr, path.Left(path.ReverseFind(L'\\')), nullptr);
    UniqueFile file(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // ASSERT_TRUE returns from this function only; the caller carries on after a failure.
    ASSERT_TRUE(file) << "cannot create " << CStringA(path).GetString();
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

void PutUtf16File(const CString& relative, std::wstring_view text, bool bom) {
    std::string bytes = bom ? "\xFF\xFE" : "";
    // The length comes from the view, so embedded nulls are written too.
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    PutFile(relative, bytes);
}

std::optional<std::string> FileBytes(const CString& relative) {
    UniqueFile file(CreateFileW(SuiteFolder() + relative, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A file that cannot be opened gives nullopt, while an empty one gives an empty string.
    if (!file) return std::nullopt;
    std::string bytes(GetFileSize(file.get(), nullptr), '\0');
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

void RemovePath(const CString& relative) {
    CString path = SuiteFolder() + relative;
    // DeleteFileW fails on a folder, which is then removed if it is empty.
    if (!DeleteFileW(path)) RemoveDirectoryW(path);
}

std::string StoredValue(const std::string& file, const std::string& key) {
    // The leading line break makes the whole key match, not the tail of a longer one; a key on the
    // very first line is therefore not found.
    const std::string needle = "\r\n" + key + "=";
    const size_t at = file.find(needle);
    if (at == std::string::npos) return "<none>";
    const size_t start = at + needle.size();
    // In "[a]\r\nk=12\r\n" key k matches at 3, the value starts at 7 and the next break is at 9,
    // giving "12". Without a closing break, substr stops at the end of the text.
    return file.substr(start, file.find("\r\n", start) - start);
}

std::string RunLogText(const CString& folder) {
    std::string text;
    WIN32_FIND_DATAW day;
    UniqueFind days(FindFirstFileW(SuiteFolder() + folder + L"Log\\*", &day));
    if (!days) return text;
    do {
        // Names starting with a dot are skipped, and a day without a readable run.log adds
        // nothing.
        if (day.cFileName[0] != L'.')
            text += FileBytes(folder + L"Log\\" + day.cFileName + L"\\run.log").value_or("");
    } while (FindNextFileW(days.get(), &day));
    return text;
}

void RemoveTree(const CString& relative) { RemoveTreeAt(SuiteFolder() + relative); }

bool MakeUnixSymlink(const CString& target, const CString& link) {
    const CString linkPath = SuiteFolder() + link;
    const CString unixLink = UnixPath(linkPath);
    // Without a Unix name for the link no program is started.
    if (unixLink.IsEmpty()) return false;
    return RunUnix(L"Z:\\bin\\ln -s \"" + UnixPath(SuiteFolder() + target) + L"\" \"" + unixLink + L"\"",
                   [&] { return IsLink(linkPath); });
}
