// A document's views and frames: joining, leaving, updating, and which frame may close.
#include <afxwin.h>

#include <algorithm>
#include <vector>

void CDocument::AddView(CView* pView) {
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (!pos) return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

namespace {

// The distinct frames of a document's views, in the order of the views.
std::vector<CFrameWnd*> FramesOf(const CDocument& document) {
    std::vector<CFrameWnd*> frames;
    POSITION pos = document.GetFirstViewPosition();
    while (pos) {
        CFrameWnd* frame = document.GetNextView(pos)->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
    return frames;
}

}  // namespace

void CDocument::UpdateFrameCounts() {
    std::vector<CFrameWnd*> frames = FramesOf(*this);
    int number = frames.size() > 1 ? 1 : 0;
    for (CFrameWnd* frame : frames) {
        frame->m_nWindow = number ? number++ : 0;
        frame->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    for (CFrameWnd* frame : FramesOf(*this))
        if (frame != pFrame) return TRUE;
    return SaveModified();
}

// Destroying a frame destroys its views, and each leaves the document; the document must not
// close itself while that goes on.
void CDocument::OnCloseDocument() {
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        auto* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // A view whose window would not go is let go all the same, so that this ends.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (autoDelete) delete this;
}
