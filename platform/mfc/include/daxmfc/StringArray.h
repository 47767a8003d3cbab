// CStringArray: a growable array of strings, indexed from 0.
//
// The array owns its strings. An index outside 0..GetUpperBound() is the caller's error and is
// not checked, as with any array. One thread at a time.
#pragma once

#include <vector>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Object.h"

class DAXMFC_API CStringArray : public CObject {
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // New elements are empty strings.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

    const CString& GetAt(INT_PTR nIndex) const { return m_items[static_cast<size_t>(nIndex)]; }
    void SetAt(INT_PTR nIndex, LPCTSTR newElement) { m_items[static_cast<size_t>(nIndex)] = newElement; }
    CString& ElementAt(INT_PTR nIndex) { return m_items[static_cast<size_t>(nIndex)]; }
    const CString& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    CString& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

    // The index of the new element.
    INT_PTR Add(LPCTSTR newElement);
    INT_PTR Add(const CString& newElement);
    INT_PTR Append(const CStringArray& src);
    void Copy(const CStringArray& src) { m_items = src.m_items; }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};
