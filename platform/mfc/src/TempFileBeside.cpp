/*
 * Reserves a uniquely named file in the target's folder, has the caller fill it and moves it over
 * the target. Write must come before Commit, and the destructor deletes the temporary file unless
 * m_committed is set.
 */
#include "TempFileBeside.h"

namespace daxmfc {

namespace {

CString FullPath(LPCTSTR name) {
    wchar_t buffer[MAX_PATH];
    DWORD n = name && *name ? GetFullPathNameW(name, MAX_PATH, buffer, nullptr) : 0;
    // A result of MAX_PATH or more is the size that would have been needed, so the buffer holds no
    // path then.
    if (n == 0 || n >= MAX_PATH) AfxThrowFileException(CFileException::badPath, ERROR_INVALID_NAME, name);
    return CString(buffer);
}

}  // namespace

TempFileBeside::TempFileBeside(LPCTSTR target) : m_target(FullPath(target)) {
    DWORD attributes = GetFileAttributesW(m_target);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, m_target);
    CString folder = m_target.Left(m_target.ReverseFind(L'\\') + 1);
    wchar_t temp[MAX_PATH];
    if (!GetTempFileNameW(folder, L"dax", 0, temp))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_target);
    m_temp = temp;
}

TempFileBeside::~TempFileBeside() {
    if (!m_committed) DeleteFileW(m_temp);
}

void TempFileBeside::Write(const std::function<void(CFile& file)>& write) {
    try {
        CFile file(m_temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        write(file);
        file.Flush();
        file.Close();
    } catch (CFileException* e) {
        if (e->m_strFileName.CompareNoCase(m_temp) == 0) e->m_strFileName = m_target;
        throw;
    }
}

void TempFileBeside::Commit() {
    if (!MoveFileExW(m_temp, m_target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_target);
    // Set only after the move succeeded, so a failed Commit still leaves the temporary file to the
    // destructor.
    m_committed = true;
}

}  // namespace daxmfc
