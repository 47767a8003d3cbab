#include "common/IniFile.h"

#include <algorithm>

#include "common/FileBytes.h"
#include "common/ModuleFolder.h"
#include "common/RunLog.h"

namespace {

// A module's folder with a trailing backslash, ready for a relative name to follow.
CString FolderOf(HMODULE module) {
    const std::wstring folder = FolderOfModule(module);
    return folder.empty() ? CString() : CString(folder.c_str()) + L"\\";
}

// config\ZovAZA.cfg -> config\AutoSave\ZovAZA.cfg
CString AutoSavePathOf(const CString& path) {
    CString copy = path;
    copy.Insert(path.ReverseFind(L'\\') + 1, L"AutoSave\\");
    return copy;
}

// A file whose every line was lost holds nothing that a copy could cost.
bool HoldsEntries(const std::vector<tagIniSection>& sections) {
    return std::any_of(sections.begin(), sections.end(),
                       [](const tagIniSection& section) { return !section.mapKeys.empty(); });
}

// The library only ever reads these two files.
bool IsReadOnlyConfig(const CString& path) {
    return path.Find(L"config\\KdrCustom.cfg") >= 0 || path.Find(L"config\\QrxPar.cfg") >= 0;
}

}  // namespace

CString GetModuleFolder() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&GetModuleFolder), &self);
    return FolderOf(self);
}

CIniFile::CIniFile() : m_strAppFolder(FolderOf(nullptr)) {}

CIniFile::CIniFile(CString relativePath) : m_strAppFolder(FolderOf(nullptr)) {
    m_strPath = m_strAppFolder + relativePath;
    LoadWithAutoSave();
}

CIniFile::~CIniFile() {
    if (!IsReadOnlyConfig(m_strPath)) Save();
}

void CIniFile::SetPath(CString path, int absolute) { m_strPath = absolute ? path : m_strAppFolder + path; }

bool CIniFile::ReadFileText(CString& text) {
    std::string bytes;
    if (!ReadWholeFile(m_strPath, bytes)) return false;
    if (bytes.empty()) return true;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    const int old = text.GetLength();
    wchar_t* out = text.GetBufferSetLength(old + length) + old;
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, out, length);
    return true;
}

int CIniFile::Load() {
    CString text;
    if (!ReadFileText(text)) {
        // Locked or no access: remember it, so that nothing written later can destroy its content.
        const DWORD error = GetLastError();
        if (m_strLockedPath.IsEmpty() && GetFileAttributesW(m_strPath) != INVALID_FILE_ATTRIBUTES) {
            m_strLockedPath = m_strPath;
            m_nLockedError = error;
        }
        return -1;
    }
    if (m_strLockedPath.CompareNoCase(m_strPath) == 0) m_strLockedPath.Empty();
    if (text.IsEmpty()) return -1;
    const int result = ParseText(text);
    m_bLoaded = 1;
    return result;
}

int CIniFile::LoadWithAutoSave() {
    const int result = Load();
    const CString path = m_strPath;
    // A save or a repair stopped before its rename leaves its temporary file behind. The files
    // that are only read are never saved, so opening is the one moment that clears theirs.
    RemoveStaleTemporary(path);
    if (result == 1) return result;

    // Only a complete copy may take the place of what the damaged file still holds.
    std::vector<tagIniSection> own = std::move(m_mapSections);
    const BYTE ownLoaded = m_bLoaded;
    m_strPath = AutoSavePathOf(path);
    const int copyResult = Load();
    if (copyResult == 1 && !IsLocked(path)) CopyFileReplacing(m_strPath, path);
    m_strPath = path;
    if (copyResult == 1 || (copyResult == 0 && !HoldsEntries(own))) return copyResult;
    m_mapSections = std::move(own);
    m_bLoaded = ownLoaded;
    return result;
}

bool CIniFile::IsLocked(const CString& path) const {
    return !m_strLockedPath.IsEmpty() && m_strLockedPath.CompareNoCase(path) == 0;
}

bool CIniFile::Save() {
    if (!m_bLoaded || m_strPath.IsEmpty()) return false;
    if (IsLocked(m_strPath)) {
        ReportSaveFailure(m_nLockedError);
        return false;
    }
    const CString text = ComposeText();
    std::string bytes;
    if (!text.IsEmpty()) {
        const int length =
            WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
        bytes.resize(static_cast<size_t>(length));
        WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), bytes.data(), length, nullptr, nullptr);
    }
    if (WriteFileReplacing(m_strPath, bytes)) return true;
    ReportSaveFailure(GetLastError());
    return false;
}

void CIniFile::ReportSaveFailure(DWORD error) const {
    CString message;
    message.Format(L"save file error,code=%d %s", static_cast<int>(error), m_strPath.GetString());
    WriteRunLogLine(message);
}

void OpenLibraryConfig(CIniFile& ini, const CString& relativePath) {
    ini.SetPath(GetModuleFolder() + relativePath, 1);
    ini.LoadWithAutoSave();
}
