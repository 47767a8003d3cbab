// Autosave: a copy of the drawing in the "Autosave" folder beside the executable, written
// through the document's own save so that a host's override of OnSaveDocument is used.
#include "drawing/BaseDoc.h"

#include "common/ModuleFolder.h"
#include "common/RunLog.h"
#include "drawing/AutosaveName.h"

namespace {

// The whole message goes in as a value: a percent sign in a title is not a format.
void LogFailure(const wchar_t* reason, const std::wstring& path) {
    CRunLog::GetInstance()->WriteLog(
        L"%s", (std::wstring(L"Failed to autosave file(") + reason + L"):" + path).c_str());
}

bool FolderReady(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    return CreateDirectoryW(folder.c_str(), nullptr) != 0;
}

// Restores a flag on every way out, exceptions included.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : m_flag(flag), m_saved(flag) { flag = value; }
    ~FlagScope() { m_flag = m_saved; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

}  // namespace

void CBaseDoc::CheckAutoSave() {
    const BOOL wasModified = IsModified();
    if (!m_bNeedAutoSave) return;
    m_bAutoSaving = 1;

    const std::wstring folder = ExecutableFolder() + L"\\Autosave\\";
    const std::wstring path = folder + AutosaveFileName(GetTitle().GetString());
    if (!FolderReady(folder)) {
        LogFailure(L"Can't create autosave folder", path);
        return;
    }
    BOOL saved;
    {
        FlagScope quiet(m_bQuietReports, true);
        saved = OnSaveDocument(path.c_str());
    }
    if (!saved) {
        LogFailure(L"Can't save file", path);
        return;
    }
    m_bNeedAutoSave = 0;
    // The save cleared the flag; a drawing with unsaved changes must still look changed.
    SetModifiedFlag(wasModified);
}

void CBaseDoc::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (m_bQuietReports) return;
    CDocument::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}
