#include "IniFixture.h"

#include <shlobj.h>

#include "platform/win/UniqueHandle.h"

CString SuiteFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}

void PutFile(const CString& relative, std::string_view bytes) {
    CString path = SuiteFolder() + relative;
    SHCreateDirectoryExW(nullptr, path.Left(path.ReverseFind(L'\\')), nullptr);
    UniqueFile file(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << "cannot create " << CStringA(path).GetString();
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
}

std::optional<std::string> FileBytes(const CString& relative) {
    UniqueFile file(CreateFileW(SuiteFolder() + relative, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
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
    if (!DeleteFileW(path)) RemoveDirectoryW(path);
}

LoadedIni::LoadedIni(const CString& rel, std::string_view bytes, int expectedResult) : relative(rel) {
    PutFile(relative, bytes);
    ini.SetPath(relative, 0);
    EXPECT_EQ(ini.Load(), expectedResult);
}

LoadedIni::~LoadedIni() {
    ini.m_bLoaded = 0;  // nothing more to write
    RemovePath(relative);
}

std::string LoadedIni::Saved() {
    EXPECT_TRUE(ini.Save());
    return FileBytes(relative).value_or("<unreadable>");
}
