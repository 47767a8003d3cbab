// CBaseDoc: the base of the host's drawing documents.
//
// A document holds the drawing: m_ShapeList, every shape in drawing order (archived by
// Serialize as the drawing file body), m_SelShapeList, the selected ones, and the document's pen
// table m_DocParam. It answers the selection and lookup queries of shapes, views and the
// selection tool, keeps the selection rectangle with its nine handle points, and writes an
// autosave copy of itself into the "Autosave" folder beside the executable when the host asks
// (CheckAutoSave). The editing operations below are the host's to override; their defaults are
// harmless and stated beside them.
//
// Ownership: the document owns the shapes given to AddNewShape and AddNewShapes and deletes
// them with itself; a shape handed over twice is held, and deleted, once. The shape and
// selection lists only refer to shapes: removing a shape from a list never deletes it, and the
// shapes that loading appends to the shape list are the host's until it hands them to
// AddNewShape. A null that the host leaves in either list is no shape: every query, copy and
// save passes over it.
//
// Threads: the user-interface thread only; nothing here locks.
//
// Failure: lookups that find nothing answer null or false. A damaged drawing body makes
// Serialize throw the archive's CArchiveException, with the shapes read so far deleted and the
// list as it was. A failed save, autosave included, leaves the earlier file whole and answers
// 0; an autosave never shows a message box: its failures go to the run log.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "drawing/BaseShape.h"
#include "drawing/DocParam.h"
#include "drawing/FillRecords.h"
#include "drawing/PreviewParam.h"

#include <cstdint>
#include <vector>

class CBaseView;
class CDC;
class CUND_Base;  // the host's undo record; the library only names it
struct tagDrawPar;

using CBaseShapeList = CTypedPtrList<CObList, CBaseShape*>;

class AFX_EXT_CLASS CBaseDoc : public CDocument {
    DECLARE_DYNCREATE(CBaseDoc)
protected:
    CBaseDoc();

public:
    // Deletes the owned shapes first, then frees the module and everything else.
    ~CBaseDoc() override;

    // The drawing file body: the shape count, then each shape as an archived object of its
    // class. Null entries of the list are not written. Loading accepts only shapes and appends
    // them to m_ShapeList, passing over a null that an earlier body holds.
    void Serialize(CArchive& ar) override;
    // Answers 1 and does nothing else.
    BOOL OnNewDocument() override;
    // Answers 1 and loads nothing: the host's document reads its drawing in its override.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Saves through Serialize into a temporary file that replaces the target when whole.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    void OnIdle() override;
    // A message box, except while an autosave runs: its failures go to the run log instead.
    void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving,
                                 UINT nIDPDefault) override;

    // The document's own virtual operations. A host built against this header calls them
    // through their places in the table of virtual functions, so their order is fixed.
    // Unless a comment says otherwise, an operation answering int returns 0 and touches none
    // of its arguments, and one answering void does nothing.

    // Appends to the owning store what it does not hold yet; the host puts the shape into
    // m_ShapeList itself.
    virtual void AddNewShape(CBaseShape* shape);
    virtual void AddNewShapes(std::vector<CBaseShape*> shapes);
    // The selected shapes' BaseIDs, each followed by those of its array members of its kind.
    virtual void GetSelShapeIDArray(std::vector<GUID>& ids);
    virtual int SetFill(FILLED_PARS fill, int nMode);
    virtual int DoFill(FILLED_PARS fill, int nMode, std::vector<CBaseShape*> shapes);
    virtual int AddClipboardToShapeList();
    virtual CBaseShape* LoadVectors(CString path, bool a, bool b, bool c);  // null
    virtual void ChangeText(CString from, CString to);
    // The first of the document's views that is a drawing view; null when none is.
    virtual CBaseView* GetView();
    // The selection tool's double click on the only selected shape, of kind 13.
    virtual void ModifyShapeCap(CBaseShape* shape);
    // Repaints the whole drawing view later (invalidated, with erasing), when there is one.
    virtual void FreshView();
    // The File menu's commands: CDocument's handlers.
    virtual void OnFileSave();
    virtual void OnFileSaveAs();
    virtual void OnFileClose();
    virtual void AddUndoItem(CUND_Base* item);
    virtual void MoveObject(int nDirection);
    // Writes the autosave copy when one is pending; the host calls it from its own timer.
    virtual void CheckAutoSave();
    virtual int CalculateBestPath();
    virtual void OnDelFillShape(bool bAll);
    virtual void OnFillShape(int nMode);
    // Operator input for the keyboard text element.
    virtual int KeyInputMark(int a, int b, int c, std::uint64_t d, int e, std::uint64_t f, int g,
                             CString& text, int h, CString& prompt);
    virtual void AfterSelect();
    virtual void ArrayShapeOfRectSelect();
    virtual int ClearSelectedFlag();
    virtual int CopyToClipboardShapeList();
    virtual int InvertSelectedShape();
    virtual void SetMarkMsgDlg(HWND hDialog);
    virtual void ArrayShapeofRectApplication();
    virtual void BuildGroupShape();
    virtual int IsAbleToRedo();
    virtual int IsAbleToUndo();
    // x * a + y * b of the shape's first flattened point.
    virtual double GetWeighting(CBaseShape* shape, double a, double b);
    virtual int MoveShapeCenter();
    virtual int MoveUpSelectedShape();
    virtual int GetAllShapeRectF(Gdiplus::RectF& rect, int nMode);
    virtual CBaseShape* GetSingleSelectedShape();  // m_pSingleSelShape
    virtual int CloneShape(int nMode);
    virtual int HasSelectedShape(int a, int b);
    virtual int DeleteShape(CBaseShape* shape);
    virtual int IsDoAttachFont(tagPOINTF& point, CBaseShape*& shape);
    virtual int DrawAllShape(CDC* pDC);
    virtual int SeekNearestShape(CBaseShapeList& from, CBaseShapeList& to);

private:
    virtual int SelectInMulti(tagPOINTF& from, tagPOINTF& to);
    virtual int SelectInPoint(tagPOINTF point);

public:
    virtual int GetCircleProperty(double& cx, double& cy, double& radius, int& nMode);
    virtual int GetDelayedTimer(unsigned int& ms);
    virtual int SetBarCodeEnable(int bEnable);  // 1

private:
    // Sorting: the host's document orders its shapes by GetWeighting with these factors.
    virtual void SortShape(double a, double b);
    virtual void SortV1();  // SortShape(-1.0, -0.4)
    virtual void SortV2();  // SortShape(1.0, 0.4)
    virtual void SortH1();  // SortShape(0.4, 1.0)
    virtual void SortH2();  // SortShape(-0.4, -1.0)

public:
    virtual void CalculateSelectRect();
    virtual void CombineShape();
    virtual int BuildGCode(CString path);
    virtual int BuildPltCode(CString path);
    virtual int GetEncoderDistance(float& distance);

private:
    virtual int SetEqual(int nMode);  // 1

public:
    virtual void GetPathFontPara(int& a, int& b, int& c, int& d, int& e);
    virtual void SetPathFontPara(int a, int b, int c, int d, int e);
    virtual int GetPolygonProperty(int& nSides);
    virtual int GetSeletedRectf(Gdiplus::RectF& rect);
    virtual int GetSnapPointOfObj(std::vector<tagPOINTF>& points);
    virtual int IsInSelectRect(tagPOINTF& point);
    virtual int GetRectangleRound(int& a, int& b, int& c, int& d);

private:
    virtual int SelectInRect(tagPOINTF from, tagPOINTF to);

public:
    virtual int GetArcDegree(double& start, double& sweep, int& nMode);
    virtual int SetArcDegree(double start, double sweep, int nMode);
    virtual int SetRectangleRound(int a, int b, int c, int d);
    virtual int SetCircleProperty(double cx, double cy, double radius, int nMode);
    virtual int RemoveShapeArray(std::vector<CBaseShape*>& shapes);

private:
    virtual int SetAlign(int nMode);

public:
    // Arrays of the selection.
    virtual int ArrayShapeOfRect(bool b, int rows, int cols, int mode, float dx, float dy, int a, int c,
                                 CString s1, CString s2);
    virtual int ArrayShapeOfRectMirror(bool b, int rows, int cols, int mode, float dx, float dy, int a, int c,
                                       CString s1, CString s2);
    virtual void ConvertToCurve();
    virtual void GroupShape();
    virtual int ArrayShapeOfRound(int count, double cx, double cy, double angle, int mode);
    virtual int SetDelayedTimer(unsigned int ms);
    virtual int SetEncoderDistance(float distance);
    virtual int RemoveShapeList();
    // 1 when at least one shape of m_ShapeList is locked.
    virtual int HasMoreOneLock();
    virtual int SetUnlockAllShape();
    virtual int SetLockShape(int bLock);
    virtual int SetCaptionShape(CString caption);
    virtual int SetPolygonProperty(int nSides);
    // The selection tool calls it with (1, 1) after every finished move, resize, turn or skew.
    virtual int UpdateRecored(int a, int b);

    // The selection rectangle and its handle points: bottom-left, middle of the left side,
    // top-left, middle of the top, top-right, middle of the right side, bottom-right, middle of
    // the bottom, centre. Model space, y up: the bottom edge is at Y - Height.
    virtual int GetShapeCenterPointf(tagPOINTF& center);  // 0
    // Append the nine points, absolute or relative to the centre with half sizes; 0.
    virtual int Get9Pointf(std::vector<tagPOINTF>& points);
    virtual int Get9PointfRelative(std::vector<tagPOINTF>& points);
    // Overwrite the first nine points (growing a shorter vector), absolute or relative with
    // whole sizes; 1.
    virtual int GetOuter9Pointf(std::vector<tagPOINTF>& points);
    virtual int GetOuter9PointfRelative(std::vector<tagPOINTF>& points);
    // Copies the rectangle; 1 when its width and height both exceed the float epsilon.
    virtual int GetShapeRectF(Gdiplus::RectF& rect);
    virtual int SetShapeRectF(Gdiplus::RectF& rect);  // 0
    virtual int HasShape();                           // 1 when m_ShapeList holds a shape

    virtual int SelectWithPointInEdit(tagPOINTF point);
    // 1 when exactly one shape of m_ShapeList is selected and unlocked.
    virtual int HasOnlyOneSelectedShape();
    // The selection tool's button release: one shape, or a point or box with the key flags.
    virtual int SelectTheShape(CBaseShape* shape, bool bAdd);
    virtual int SelectShape(tagPOINTF& from, tagPOINTF& to, unsigned int flags);
    virtual int SortPath();
    virtual int DeleteSelectedShape();  // OnEditCut calls it
    virtual int SetShapePen(unsigned char cPen);
    virtual int UnSelectedShape();
    virtual int UpdateViewForList();
    // The selection tool's finished skew, resize, turn and move.
    virtual int SlopeShape(tagPOINTF center, double a, double b, int nMode);
    virtual int ZoomShape(tagPOINTF center, double sx, double sy, int nMode);
    virtual int RotateShape(double angle, tagPOINTF center, bool bCopy);
    virtual int MoveShape(float dx, float dy, bool bCopy);
    virtual int MirrorShape(tagPOINTF center, int a, int b, int c);
    virtual int SetStateShape(int nState);
    virtual void SetRoundFontPara(float value);
    virtual void OnEditRedo();
    virtual void UnGroupShape(bool bAll);
    virtual void OnEditUndo();
    virtual void SelectRedoShape();
    virtual void SelectUndoShape();
    virtual void SetRoundFontNull();
    virtual void UpdateObjData(int nMode);
    virtual void SnapObject();

private:
    virtual void TuneDown();

public:
    virtual void UpdateParData(int nMode);

private:
    virtual void TuneUp();

public:
    virtual void UnCombineShape();

    // The owning store and the lists; none of these throws.
    // The first shape of m_ShapeList with this BaseID, or null.
    CBaseShape* GetShapeByUUID(GUID id);
    // Unlink the first shape with this BaseID from one list; true when there was one.
    bool DeleteShapeByUUID(GUID id);
    bool DeleteSelShapeByUUID(GUID id);
    // False, and nothing added, when the shape is selected already.
    bool AddSelShape(CBaseShape* shape);
    bool DeleteSelShape(CBaseShape* shape);
    bool DeleteSelShapeAll();
    // The unlocked selected shapes into `shapes`, replacing it, and their number; an empty
    // selection answers 0 and leaves `shapes` as it was.
    int GetSelShapeArray(std::vector<CBaseShape*>& shapes);
    // Copies the shapes of m_ShapeList out; 0.
    int BackupShapeList(CBaseShapeList& shapes);
    // Makes `shapes` the shape list and its selected ones the selection; 0. Deletes nothing.
    int RestoreShapeList(CBaseShapeList& shapes);

    // The paste offsets "PasteOx" and "PasteOy" of m_pDrawPar; 0, nothing done without it.
    int GetPasteDistance(float& x, float& y);
    int SetPasteDistance(float x, float y);

    // Edit commands with fixed answers.
    int OnEditCut();  // DeleteSelectedShape, then 1
    int OnEditCopy();
    int OnEditPaste();
    int InsertOrRemoveShape(CBaseShape* a, CBaseShape* b, CBaseShape* c);
    int SetStatusText(CString text, int nPane);
    int GetPreviewDPointf(std::vector<DPointNode>& points);
    void DoShapeOverlay(int a, int b, int c);
    void DrawShapToBmp(CDC* pDC, CString path, int nMode);

    int m_nDocID = 0;                           // assigned by the host; the frame finds documents by it
    std::vector<CBaseShape*> m_vecNewShapes;    // the owning store, in the order given
    int m_nHostValue = 1;                       // the host's
    CDocParam m_DocParam;                       // the pen table; new shapes take its default pen
    CString m_csHostText;                       // the host's
    std::vector<MyLineSegment> m_vecHostLines;  // the host's
    CBaseShapeList m_ShapeList{10};             // the drawing, in drawing order
    CBaseShapeList m_SelShapeList{10};          // the selection, in selection order
    CBaseShape* m_pSingleSelShape = nullptr;    // the single selected shape, as the host keeps it
    // Set to 1 at each autosave attempt, for the host's save operation; only the host clears it.
    int m_bAutoSaving = 0;
    std::vector<MyLineSegment> m_vecHostSegments;  // the host's
    Gdiplus::RectF m_rcShapeRect{0, 0, 0, 0};      // the selection rectangle (SetShapeRectF)
    tagDrawPar* m_pDrawPar = nullptr;              // the drawing settings, set by the host
    HMODULE m_hModule = nullptr;                   // a library the host loads; freed with the document
    Gdiplus::RectF m_rcHostRect{0, 0, 0, 0};       // the host's
    int m_bNeedAutoSave = 0;                       // set by the host; cleared by a successful CheckAutoSave

private:
    bool m_bQuietReports = false;  // an autosave runs: failures are logged, not shown

    DECLARE_MESSAGE_MAP()
};
