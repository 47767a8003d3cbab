/*
 * A string array held in a standard vector, which does the storing, growing and copying.
 */
#include <afxcoll.h>

IMPLEMENT_DYNAMIC(CStringArray, CObject)

void CStringArray::SetSize(INT_PTR nNewSize, INT_PTR) {
    // A negative size counts as 0, and growth adds empty strings.
    m_items.resize(static_cast<size_t>((std::max)(INT_PTR{0}, nNewSize)));
}

INT_PTR CStringArray::Add(LPCTSTR newElement) {
    m_items.emplace_back(newElement);
    return GetUpperBound();
}

INT_PTR CStringArray::Add(const CString& newElement) {
    m_items.push_back(newElement);
    return GetUpperBound();
}

// Returns the index of the first string added: appending to three items gives 3.
INT_PTR CStringArray::Append(const CStringArray& src) {
    INT_PTR first = GetSize();
    m_items.insert(m_items.end(), src.m_items.begin(), src.m_items.end());
    return first;
}

void CStringArray::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
    m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
}
