// Documents and parameter sets, as the frame finds them.
#include <afxwin.h>

#include "device/ParaMgr.h"
#include "drawing/BaseDoc.h"
#include "ui/BaseFrame.h"

namespace {

// Every document of every template of the application, in their order, that is a CBaseDoc.
template <typename Visit>
void ForEachBaseDoc(Visit visit) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(t);
        for (POSITION d = docTemplate->GetFirstDocPosition(); d;) {
            if (auto* doc = DYNAMIC_DOWNCAST(CBaseDoc, docTemplate->GetNextDoc(d))) {
                if (!visit(doc)) return;
            }
        }
    }
}

}  // namespace

CBaseDoc* CBaseFrame::GetDocByDocID(int id) {
    CBaseDoc* found = nullptr;
    ForEachBaseDoc([&](CBaseDoc* doc) {
        if (doc->m_nDocID == id) found = doc;
        return found == nullptr;
    });
    return found;
}

CString CBaseFrame::GetDocNameByDocID(int id) {
    CBaseDoc* doc = GetDocByDocID(id);
    return doc ? doc->GetTitle() : CString();
}

std::vector<CBaseDoc*> CBaseFrame::GetAllDocs() {
    m_vecAllDocs.clear();
    ForEachBaseDoc([&](CBaseDoc* doc) {
        m_vecAllDocs.push_back(doc);
        return true;
    });
    return m_vecAllDocs;
}

int CBaseFrame::GetActiveDocId() {
    CBaseDoc* doc = GetActiveDoc();
    return doc ? doc->m_nDocID : -1;
}

tagQrxPar* CBaseFrame::GetActiveDocQrxPar() {
    if (CBaseDoc* doc = GetActiveDoc()) return GetQrxParByDocName(doc->GetPathName());
    return m_pParaMgr ? m_pParaMgr->FindQrxPar(L"default") : nullptr;
}

tagQrxPar* CBaseFrame::GetQrxParByParamName(CString name) {
    return m_pParaMgr ? m_pParaMgr->FindQrxPar(name) : nullptr;
}

int CBaseFrame::GetQrxParIdxByParamName(CString name) {
    return m_pParaMgr ? m_pParaMgr->FindQrxParIdx(name) : 0;
}

tagQrxPar* CBaseFrame::GetQrxParByDocName(CString) {
    return m_pParaMgr && !m_pParaMgr->m_vecQrxPars.empty() ? &m_pParaMgr->m_vecQrxPars.front() : nullptr;
}
