// Shapes and a document of the kind a host derives, for the document tests. Every test shape
// counts itself, so that a test sees each one freed exactly once.
#pragma once

#include <DaxBase.h>

extern int g_liveShapes;

// Stores its length as one WORD.
class CTestLine : public CBaseShape {
    DECLARE_SERIAL(CTestLine)
public:
    explicit CTestLine(WORD length = 0);
    ~CTestLine() override;
    void Serialize(CArchive& ar) override;

    WORD m_length;
    bool m_failOnStore = false;  // a save that breaks half-way
};

// Stores its colour as one DWORD; of shape kind 5.
class CTestDot : public CBaseShape {
    DECLARE_SERIAL(CTestDot)
public:
    explicit CTestDot(DWORD colour = 0);
    ~CTestDot() override;
    void Serialize(CArchive& ar) override;

    DWORD m_colour;
};

// A serial class that is no shape.
class CTestNote : public CObject {
    DECLARE_SERIAL(CTestNote)
};

// What a host's document does on opening: read the body and take ownership of what it made.
class CTestDoc : public CBaseDoc {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CTestDoc() = default;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Puts a shape into the drawing and the owning store, as the host's editing does.
    template <class Shape>
    Shape* Add(Shape* shape) {
        AddNewShape(shape);
        m_ShapeList.AddTail(shape);
        return shape;
    }
};
