// The defaults of the editing operations that the host's document overrides. Each answers
// what a document without that feature would: nothing done, 0 (or 1 where a yes lets the
// caller go on), and no argument touched.
#include "drawing/BaseDoc.h"

// This and DoFill discard the fill parameters, so the 0 here means that no fill was stored or
// drawn.
int CBaseDoc::SetFill(FILLED_PARS, int) { return 0; }
// The vector arrives by value: an override gets its own list of pointers but the same shapes, so
// changing the list does not reach the caller while changing a shape does.
int CBaseDoc::DoFill(FILLED_PARS, int, std::vector<CBaseShape*>) { return 0; }
// Null is the base's normal answer, so a caller has to test the result before using it as a shape.
CBaseShape* CBaseDoc::LoadVectors(CString, bool, bool, bool) { return nullptr; }
void CBaseDoc::ChangeText(CString, CString) {}
// Both CString references keep the text that the caller put in; the 0 is the sole answer.
int CBaseDoc::KeyInputMark(int, int, int, std::uint64_t, int, std::uint64_t, int, CString&, int, CString&) {
    return 0;
}
// The three references are not written, so a caller that reads them after a 0 sees its own
// starting values and should initialise them first.
int CBaseDoc::GetArcDegree(double&, double&, int&) { return 0; }
int CBaseDoc::SetCircleProperty(double, double, double, int) { return 0; }
int CBaseDoc::ArrayShapeOfRound(int, double, double, double, int) { return 0; }
// Neither the shapes' selected flags nor m_SelShapeList change here. The selection list has its
// own working methods, such as AddSelShape and DeleteSelShapeAll.
int CBaseDoc::SelectShape(tagPOINTF&, tagPOINTF&, unsigned int) { return 0; }
int CBaseDoc::SlopeShape(tagPOINTF, double, double, int) { return 0; }
int CBaseDoc::ZoomShape(tagPOINTF, double, double, int) { return 0; }
int CBaseDoc::RotateShape(double, tagPOINTF, bool) { return 0; }
int CBaseDoc::MoveShape(float, float, bool) { return 0; }

// Commands without arguments that change nothing.
void CBaseDoc::AfterSelect() {}
void CBaseDoc::ArrayShapeOfRectSelect() {}
void CBaseDoc::ArrayShapeofRectApplication() {}
void CBaseDoc::BuildGroupShape() {}
// Leaves m_rcShapeRect as SetShapeRectF last stored it, so the handle points computed from that
// rectangle do not move either.
void CBaseDoc::CalculateSelectRect() {}
void CBaseDoc::CombineShape() {}
void CBaseDoc::ConvertToCurve() {}
void CBaseDoc::GroupShape() {}
// Redo and undo do nothing here, in step with IsAbleToRedo and IsAbleToUndo, which answer 0. An
// override of one side needs the other, or the question and the command disagree.
void CBaseDoc::OnEditRedo() {}
void CBaseDoc::OnEditUndo() {}
void CBaseDoc::SelectRedoShape() {}
void CBaseDoc::SelectUndoShape() {}
void CBaseDoc::SetRoundFontNull() {}
void CBaseDoc::SnapObject() {}
void CBaseDoc::TuneDown() {}
void CBaseDoc::TuneUp() {}
void CBaseDoc::UnCombineShape() {}

// Commands and questions without arguments that answer 0.
int CBaseDoc::AddClipboardToShapeList() { return 0; }
int CBaseDoc::CalculateBestPath() { return 0; }
// Answers 0 without resetting a flag, so HasOnlyOneSelectedShape gives the same result before and
// after this call.
int CBaseDoc::ClearSelectedFlag() { return 0; }
int CBaseDoc::CopyToClipboardShapeList() { return 0; }
// OnEditCut calls this one, so an override here also changes what a cut does.
int CBaseDoc::DeleteSelectedShape() { return 0; }
int CBaseDoc::InvertSelectedShape() { return 0; }
int CBaseDoc::IsAbleToRedo() { return 0; }
int CBaseDoc::IsAbleToUndo() { return 0; }
int CBaseDoc::MoveShapeCenter() { return 0; }
int CBaseDoc::MoveUpSelectedShape() { return 0; }
// m_ShapeList keeps its entries: HasShape still answers 1 after this call if it did before.
int CBaseDoc::RemoveShapeList() { return 0; }
int CBaseDoc::SetUnlockAllShape() { return 0; }
int CBaseDoc::SortPath() { return 0; }
int CBaseDoc::UnSelectedShape() { return 0; }
int CBaseDoc::UpdateViewForList() { return 0; }

// Notifications that change nothing.
void CBaseDoc::ModifyShapeCap(CBaseShape*) {}
// The item is neither kept nor deleted here, so whoever made it still has to dispose of it.
void CBaseDoc::AddUndoItem(CUND_Base*) {}
void CBaseDoc::MoveObject(int) {}
void CBaseDoc::OnDelFillShape(bool) {}
void CBaseDoc::OnFillShape(int) {}
void CBaseDoc::SetMarkMsgDlg(HWND) {}
void CBaseDoc::SetRoundFontPara(float) {}
void CBaseDoc::UnGroupShape(bool) {}
void CBaseDoc::UpdateObjData(int) {}
void CBaseDoc::UpdateParData(int) {}
// The five references stay unwritten and SetPathFontPara stores nothing, so a set followed by a
// get does not hand the values back.
void CBaseDoc::GetPathFontPara(int&, int&, int&, int&, int&) {}
void CBaseDoc::SetPathFontPara(int, int, int, int, int) {}

// Editing operations with arguments: 0, and the arguments as they were.
int CBaseDoc::CloneShape(int) { return 0; }
int CBaseDoc::DeleteShape(CBaseShape*) { return 0; }
int CBaseDoc::DrawAllShape(CDC*) { return 0; }
// Pairs with SetDelayedTimer, which drops its value: after a set of 5, a variable holding 7 still
// holds 7 when this returns.
int CBaseDoc::GetDelayedTimer(unsigned int&) { return 0; }
int CBaseDoc::GetEncoderDistance(float&) { return 0; }
int CBaseDoc::GetPolygonProperty(int&) { return 0; }
int CBaseDoc::GetSeletedRectf(Gdiplus::RectF&) { return 0; }
// The vector is not cleared, so points from an earlier call stay in it. The result 0, not the
// vector's size, tells that nothing was added.
int CBaseDoc::GetSnapPointOfObj(std::vector<tagPOINTF>&) { return 0; }
int CBaseDoc::IsInSelectRect(tagPOINTF&) { return 0; }
int CBaseDoc::RemoveShapeArray(std::vector<CBaseShape*>&) { return 0; }
int CBaseDoc::SetAlign(int) { return 0; }
int CBaseDoc::SetDelayedTimer(unsigned int) { return 0; }
int CBaseDoc::SetEncoderDistance(float) { return 0; }
int CBaseDoc::SetLockShape(int) { return 0; }
int CBaseDoc::SetPolygonProperty(int) { return 0; }
int CBaseDoc::SetShapePen(unsigned char) { return 0; }
int CBaseDoc::SetStateShape(int) { return 0; }
int CBaseDoc::UpdateRecored(int, int) { return 0; }
int CBaseDoc::SelectTheShape(CBaseShape*, bool) { return 0; }
// Unlike GetShapeRectF, which copies the stored rectangle out, this leaves the caller's rectangle
// alone.
int CBaseDoc::GetAllShapeRectF(Gdiplus::RectF&, int) { return 0; }
// Answers 0 even while m_SelShapeList holds shapes, since no list is looked at.
// HasOnlyOneSelectedShape does walk the shapes.
int CBaseDoc::HasSelectedShape(int, int) { return 0; }
// The shape pointer is not set to null on this 0, so a caller must go by the result and not by the
// pointer.
int CBaseDoc::IsDoAttachFont(tagPOINTF&, CBaseShape*&) { return 0; }
int CBaseDoc::SeekNearestShape(CBaseShapeList&, CBaseShapeList&) { return 0; }
int CBaseDoc::SelectInMulti(tagPOINTF&, tagPOINTF&) { return 0; }
int CBaseDoc::SelectInPoint(tagPOINTF) { return 0; }
int CBaseDoc::SelectWithPointInEdit(tagPOINTF) { return 0; }
int CBaseDoc::GetCircleProperty(double&, double&, double&, int&) { return 0; }
int CBaseDoc::GetRectangleRound(int&, int&, int&, int&) { return 0; }
int CBaseDoc::SelectInRect(tagPOINTF, tagPOINTF) { return 0; }
int CBaseDoc::SetRectangleRound(int, int, int, int) { return 0; }
int CBaseDoc::BuildGCode(CString) { return 0; }
int CBaseDoc::BuildPltCode(CString) { return 0; }
int CBaseDoc::SetCaptionShape(CString) { return 0; }
int CBaseDoc::SetArcDegree(double, double, int) { return 0; }
int CBaseDoc::MirrorShape(tagPOINTF, int, int, int) { return 0; }
int CBaseDoc::ArrayShapeOfRect(bool, int, int, int, float, float, int, int, CString, CString) { return 0; }
int CBaseDoc::ArrayShapeOfRectMirror(bool, int, int, int, float, float, int, int, CString, CString) {
    return 0;
}

// Switches that a document without them lets pass.
int CBaseDoc::SetBarCodeEnable(int) { return 1; }
int CBaseDoc::SetEqual(int) { return 1; }

// Edit commands with fixed answers.
int CBaseDoc::OnEditCut() {
    // The result of the deletion is ignored: a cut answers 1 even when nothing was deleted, as
    // with the default DeleteSelectedShape.
    DeleteSelectedShape();
    return 1;
}
// Copy and paste answer 1 without touching a clipboard or a list, so their 1 is no proof that
// shapes were copied or added.
int CBaseDoc::OnEditCopy() { return 1; }
int CBaseDoc::OnEditPaste() { return 1; }
int CBaseDoc::InsertOrRemoveShape(CBaseShape*, CBaseShape*, CBaseShape*) { return 0; }
int CBaseDoc::SetStatusText(CString, int) { return 0; }
int CBaseDoc::GetPreviewDPointf(std::vector<DPointNode>&) { return 0; }
void CBaseDoc::DoShapeOverlay(int, int, int) {}
void CBaseDoc::DrawShapToBmp(CDC*, CString, int) {}
