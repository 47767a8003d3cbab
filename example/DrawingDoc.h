// The example's drawing: the shapes of the library's document base, the editing requests of
// the selection tool, and the ".qorx" file: the shapes, then the drawing's pen table.
//
// Ownership: the document owns its shapes (AddNewShape) and deletes them with itself.
// Threads: the user-interface thread. Failure: a damaged file fails to open with the
// library's message; the drawing on disk is never touched by a failed save.
#pragma once

#include <DaxBase.h>

#include <vector>

class CTextShape;

class CDrawingDoc : public CBaseDoc {
    DECLARE_DYNCREATE(CDrawingDoc)
public:
    // Puts the shape into the drawing, which owns it from now on.
    void Add(CBaseShape* shape);
    std::vector<CTextShape*> TextShapes();
    // An edit happened: the title shows it and the next autosave copies it.
    void Changed();

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;

    // The selection tool's requests.
    int SelectShape(tagPOINTF& from, tagPOINTF& to, unsigned int flags) override;
    int SelectTheShape(CBaseShape* shape, bool bAdd) override;
    int MoveShape(float dx, float dy, bool bCopy) override;
    int ZoomShape(tagPOINTF center, double sx, double sy, int nMode) override;
    int RotateShape(double angle, tagPOINTF center, bool bCopy) override;
    int SlopeShape(tagPOINTF center, double a, double b, int nMode) override;
    void CalculateSelectRect() override;

protected:
    CDrawingDoc() = default;

private:
    // Applies an edit to every selected, unlocked shape.
    template <class Edit>
    int EditSelection(Edit edit);
};
