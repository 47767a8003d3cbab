// Opening and saving a document through an archive of its Serialize.
#include <afxwin.h>

#include <iterator>

#include "TempFileBeside.h"

namespace {

struct Prompt {
    UINT id;
    LPCWSTR text;  // %1 stands for the file's name
};

constexpr Prompt kPrompts[] = {
    {AFX_IDP_INVALID_FILENAME, L"The file name %1 is not valid."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, L"%1 could not be opened."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, L"%1 could not be saved."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, L"A new document could not be made."},
};

CString PromptText(UINT id, LPCTSTR path) {
    CString text(L"%1: the operation failed.");
    for (const Prompt& p : kPrompts)
        if (p.id == id) text = p.text;
    text.Replace(L"%1", path && *path ? path : L"The document");
    return text;
}

}  // namespace

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();  // half loaded until it is whole
    try {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = lpszPathName;
        if (file.GetLength() != 0) Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The archive goes to a temporary file, which takes the target's place only once it is whole
// and flushed: a save that fails at any step leaves the earlier file as it was.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    try {
        daxmfc::TempFileBeside temp(lpszPathName);
        temp.Write([&](CFile& file) {
            CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
            ar.m_pDocument = this;
            ar.m_strFileName = lpszPathName;
            Serialize(ar);
            ar.Close();
        });
        temp.Commit();
    } catch (CException* e) {
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The operation's own text, then the exception's when it has one.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault) {
    CString prompt = PromptText(nIDPDefault, lpszPathName);
    wchar_t detail[512];
    if (e && e->GetErrorMessage(detail, static_cast<UINT>(std::size(detail)))) {
        prompt += L"\n";
        prompt += detail;
    }
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDPDefault);
}
