// CDocParam: a document's pen table, 256 pens and the default pen number.
//
// It is a shape (kind 21) so that it is stored with the drawing like one: the thirteen shape
// properties, "CPenShape_cDefaultPen", and 39 properties for each pen under keys of the form
// CPenShape_<n>_<field>. Every document embeds one and owns it.
//
// A table that holds fewer than 256 pens (SetPenList with a shorter list) is filled up with
// default pens when it is saved or read; pens beyond 256 are neither saved nor read. In the
// weighted-sum key mode many pen keys coincide and only the first of each is stored: the
// table is complete only in the default key mode.
//
// Failure: nothing here reports one. A stored table that lacks some keys leaves those fields
// as they were.
//
// Threads: the user-interface thread, like every shape.
#pragma once

#include "drawing/BaseShape.h"
#include "drawing/PenPar.h"

#include <vector>

class AFX_EXT_CLASS CDocParam : public CBaseShape {
public:
    static constexpr int kPenCount = 256;

    CDocParam();
    // A new shape identity with the source's pens and default pen.
    CDocParam(const CDocParam& other);
    // Takes the source's pens (however many) and default pen; this table's shape part stays.
    CDocParam& operator=(const CDocParam& other);
    ~CDocParam() override;

    void SetPenList(const std::vector<tagPenPar>& pens, unsigned char defaultPen);
    void SetPenList(const CDocParam* other);

    void AddAllProp(bool bForRead) override;

    std::vector<tagPenPar> m_vecPens;  // indexed by pen number
    unsigned char cDefaultPen = 0;     // what a new shape of the active document takes
};
