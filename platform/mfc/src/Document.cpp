#include <afxres.h>
#include <afxwin.h>

#include <commdlg.h>

#include <vector>

#include "TemplateFilter.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CDocument::~CDocument() {
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL) {
    wchar_t full[MAX_PATH];
    DWORD n = lpszPathName && *lpszPathName ? GetFullPathNameW(lpszPathName, MAX_PATH, full, nullptr) : 0;
    m_strPathName = n > 0 && n < MAX_PATH ? CString(full) : CString(lpszPathName);
    int slash = (std::max)(m_strPathName.ReverseFind(L'\\'), m_strPathName.ReverseFind(L'/'));
    SetTitle(m_strPathName.Mid(slash + 1));
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

namespace {

// What the file dialog proposes for a document that has never been saved: its title, cut
// before anything that would make it a path, with the template's extension.
CString ProposedName(const CString& title, const CDocTemplate* docTemplate) {
    CString name = title;
    if (int bad = name.FindOneOf(L"\\/:*?\"<>|"); bad >= 0) name = name.Left(bad);
    if (!docTemplate) return name;
    const std::vector<CString> extensions = daxmfc::TemplateExtensions(*docTemplate);
    if (!extensions.empty() && name.Right(extensions[0].GetLength()).CompareNoCase(extensions[0]) != 0)
        name += extensions[0];
    return name;
}

}  // namespace

// A failed save leaves the earlier file whole, so unlike a save that truncates the target
// first, there is nothing to remove afterwards.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString name(lpszPathName);
    if (name.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        if (!app) return FALSE;  // nobody to show the dialog
        name = m_strPathName.IsEmpty() ? ProposedName(m_strTitle, m_pDocTemplate) : m_strPathName;
        if (!app->DoPromptFileName(name, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                   OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(name)) return FALSE;
    if (bReplace) SetPathName(name);
    return TRUE;
}

// A read-only or missing file needs a new name (INVALID_FILE_ATTRIBUTES has every bit set).
BOOL CDocument::DoFileSave() {
    DWORD attributes = GetFileAttributesW(m_strPathName);
    return DoSave(attributes & FILE_ATTRIBUTE_READONLY ? nullptr : m_strPathName.GetString());
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString prompt(L"Save the changes to %1?");
    prompt.Replace(L"%1", m_strTitle.IsEmpty() ? L"the document" : m_strTitle.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION, AFX_IDP_ASK_TO_SAVE)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose() {
    if (SaveModified()) OnCloseDocument();
}
