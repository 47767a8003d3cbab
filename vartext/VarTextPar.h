// VARTEXT_PAR: the variable text of a text shape: three layout settings and the ordered list of
// elements whose texts, joined, make the text that is marked.
//
// Ownership: the list refers to elements created with new. Only DeleteAllItems deletes them;
// the destructor deletes none. Copy (and the copy constructor and assignment) makes two records
// that share the same elements, of which exactly one may delete them; Clone fills the list
// with new clones that the record's owner then owns. Copy, Clone and reading a stored list
// replace the list without deleting what it held, so an owner calls DeleteAllItems first.
// The list holds no null pointer.
//
// Failure: nothing here fails; GotoNext returns 0 when any element has no value for the mark.
// Threads: the host's marking thread only; nothing is locked.
#pragma once

#include "vartext/TextElement.h"

#include <vector>

class AFX_EXT_CLASS VARTEXT_PAR : public SriBase {
public:
    VARTEXT_PAR() = default;
    VARTEXT_PAR(const VARTEXT_PAR& other);
    VARTEXT_PAR& operator=(const VARTEXT_PAR& other);
    ~VARTEXT_PAR() override;

    // The elements' texts in list order. With bPreview, the kinds that would ask a device or
    // the operator (TCP/IP, serial port, keyboard) show "TEXT" instead.
    CString GetText(bool bPreview) const;
    // Advances every element, never stopping early; the AND of their results (1 for no
    // elements).
    int GotoNext();
    // Steps every counter and rewinds every file-lines element: nMode 1 one step back, 2 back
    // to the start value, any other value one step forward. Returns 1.
    int VarChangeSn(int nMode);
    // Copies each element's current position into its back-up.
    void SaveCurVar();
    void DeleteAllItems();
    // 1 when the three settings and the number of elements agree; the elements are not compared.
    int Equal(VARTEXT_PAR* p) const;
    void Copy(const VARTEXT_PAR& other);   // shares other's elements
    void Clone(const VARTEXT_PAR& other);  // new clones of other's elements
    // "bEnabled", "bTextCenterDistance" and "fTextDistance". The element list is stored by the
    // text shape that holds the record, under a key of its own.
    void AddAllProp(bool bForRead) override;

    int bEnabled = 0;
    int bTextCenterDistance = 0;
    float fTextDistance = 1.0f;
    std::vector<TEXT_ELEMENT*> vecTextElement;
};
