// The common file dialog that asks for the name of a document to open or to save under.
#include <afxwin.h>

#include <commdlg.h>

#include <string>

#include "ResourceString.h"
#include "TemplateFilter.h"

namespace {

struct Title {
    UINT id;
    LPCWSTR text;
};

constexpr Title kTitles[] = {
    {AFX_IDS_OPENFILE, L"Open"},
    {AFX_IDS_SAVEFILE, L"Save As"},
    {AFX_IDS_SAVEFILECOPY, L"Save As"},
};

// The host's own text for the id when it has one, else ours.
CString TitleText(UINT id) {
    CString text = LoadResourceTitle(id);
    for (const Title& t : kTitles)
        if (text.IsEmpty() && t.id == id) text = t.text;
    return text;
}

// One filter pair per template ("Drawings (*.qorx)", "*.qorx"), each part ended by a null
// character, as the dialog reads them; the first template's first extension is the default.
void AddFilter(const CDocTemplate& docTemplate, std::wstring& filter, CString& defaultExtension) {
    CString patterns;
    for (const CString& extension : daxmfc::TemplateExtensions(docTemplate)) {
        if (!patterns.IsEmpty()) patterns += L";";
        patterns += L"*" + extension;
        if (defaultExtension.IsEmpty()) defaultExtension = extension.Mid(1);
    }
    if (patterns.IsEmpty()) return;
    CString name;
    if (!docTemplate.GetDocString(name, CDocTemplate::filterName)) name = patterns;
    filter.append(name.GetString()).push_back(L'\0');
    filter.append(patterns.GetString()).push_back(L'\0');
}

}  // namespace

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    std::wstring filter;
    CString defaultExtension;
    if (pTemplate) {
        AddFilter(*pTemplate, filter, defaultExtension);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
            AddFilter(*GetNextDocTemplate(pos), filter, defaultExtension);
    }
    filter.append(L"All Files (*.*)").push_back(L'\0');
    filter.append(L"*.*").push_back(L'\0');

    wchar_t file[MAX_PATH] = {};
    lstrcpynW(file, fileName, MAX_PATH);
    const CString title = TitleText(nIDSTitle);
    // The dialog is modal for the window the user works in, which keeps that window (and the
    // document behind it) from closing while the name is asked.
    HWND owner = GetActiveWindow();
    if (!owner && m_pMainWnd) owner = m_pMainWnd->GetSafeHwnd();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = title.IsEmpty() ? nullptr : title.GetString();
    dialog.lpstrDefExt = defaultExtension.IsEmpty() ? nullptr : defaultExtension.GetString();
    // Relative paths elsewhere in the process must not change meaning with the folder browsed.
    dialog.Flags = lFlags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_NOCHANGEDIR |
                   (bOpenFileDialog ? 0 : OFN_OVERWRITEPROMPT);
    if (!(bOpenFileDialog ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog))) return FALSE;
    fileName = file;
    return TRUE;
}

void CWinApp::OnFileOpen() {
    CString name;
    if (DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(name);
}
