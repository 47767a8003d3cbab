// A text shape whose text changes from piece to piece: its variable text joins a fixed text,
// today's year and a serial number. Its outline is the box that the text is drawn in, so the
// selection tool moves, resizes, turns and skews it like any other shape.
//
// Ownership: the shape owns the elements of its variable text and deletes them with itself;
// the variable text itself never deletes them. Threads: the user-interface thread, which in
// this example also runs the marking cycle.
#pragma once

#include "Shapes.h"

class CTextShape : public COutlineShape {
    DECLARE_SERIAL(CTextShape)
public:
    CTextShape() = default;
    // A box of that top-left corner and text height, holding "PART-<year>-<serial number>".
    CTextShape(float x, float y, float height);
    ~CTextShape() override;

    // The base's properties, the points, the variable text's settings and its elements.
    void AddAllProp(bool bForRead) override;
    void Serialize(CArchive& ar) override;
    void Paint(CDC* pDC) override;

    // What the view shows: the text of the last piece marked, or the preview of the next one.
    CString ShownText() const;

    VARTEXT_PAR m_VarText;
    CString m_csLastMarked;  // not stored: a reopened drawing shows its preview

private:
    // The element texts live twice; these keep the working and the stored copies in step.
    void WorkingToStored();
    void StoredToWorking();
};
