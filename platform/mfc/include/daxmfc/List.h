// CObList and CPtrList: doubly linked lists of pointers, walked by POSITION.
//
//   POSITION pos = list.GetHeadPosition();
//   while (pos) { CObject* p = list.GetNext(pos); ... }   // pos becomes the next one, or null
//
// A list never owns what its elements point to: RemoveAll and the destructor free only the
// nodes. A POSITION is a node of the list; it stays valid until that element is removed.
// Nodes are taken from blocks of nBlockSize, which are freed when the list becomes empty.
// A POSITION of another list, or of a removed element, is not checked: do not pass one.
// Only MemoryException can be thrown (by the adding members). One thread at a time per list.
#pragma once

#include <memory>
#include <vector>

#include "afxmfcapi.h"
#include "daxmfc/Object.h"

struct __POSITION {};
using POSITION = __POSITION*;

namespace daxmfc {

// What CObList and CPtrList share: the same list over another pointer type.
template <typename T>
class PointerList : public CObject {
    struct Node : __POSITION {
        Node* next;
        Node* prev;
        T data;
    };

public:
    explicit PointerList(INT_PTR nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~PointerList() override = default;
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The head and tail must exist.
    T& GetHead() { return m_pHead->data; }
    const T& GetHead() const { return m_pHead->data; }
    T& GetTail() { return m_pTail->data; }
    const T& GetTail() const { return m_pTail->data; }

    T RemoveHead() { return Unlink(m_pHead); }
    T RemoveTail() { return Unlink(m_pTail); }
    POSITION AddHead(T newElement) { return Link(newElement, nullptr, m_pHead); }
    POSITION AddTail(T newElement) { return Link(newElement, m_pTail, nullptr); }
    void AddHead(const PointerList* pNewList) {
        for (Node* n = pNewList->m_pTail; n; n = n->prev) AddHead(n->data);
    }
    void AddTail(const PointerList* pNewList) {
        for (Node* n = pNewList->m_pHead; n; n = n->next) AddTail(n->data);
    }
    void RemoveAll() {
        m_pHead = m_pTail = m_pFree = nullptr;
        m_nCount = 0;
        m_blocks.clear();
    }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    T& GetNext(POSITION& rPosition) { return Step(rPosition, &Node::next); }
    const T& GetNext(POSITION& rPosition) const { return Step(rPosition, &Node::next); }
    T& GetPrev(POSITION& rPosition) { return Step(rPosition, &Node::prev); }
    const T& GetPrev(POSITION& rPosition) const { return Step(rPosition, &Node::prev); }

    T& GetAt(POSITION position) { return AsNode(position)->data; }
    const T& GetAt(POSITION position) const { return AsNode(position)->data; }
    void SetAt(POSITION pos, T newElement) { AsNode(pos)->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(AsNode(position)); }
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, T newElement) {
        Node* at = AsNode(position);
        return at ? Link(newElement, at->prev, at) : AddHead(newElement);
    }
    POSITION InsertAfter(POSITION position, T newElement) {
        Node* at = AsNode(position);
        return at ? Link(newElement, at, at->next) : AddTail(newElement);
    }

    // Null when absent. Find starts after startAfter (from the head when it is null).
    POSITION Find(T searchValue, POSITION startAfter = nullptr) const {
        Node* n = startAfter ? AsNode(startAfter)->next : m_pHead;
        while (n && n->data != searchValue) n = n->next;
        return n;
    }
    POSITION FindIndex(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        Node* n = m_pHead;
        while (nIndex--) n = n->next;
        return n;
    }

private:
    static Node* AsNode(POSITION p) { return static_cast<Node*>(p); }

    T& Step(POSITION& rPosition, Node* Node::*link) const {
        Node* n = AsNode(rPosition);
        rPosition = n->*link;
        return n->data;
    }

    POSITION Link(T value, Node* prev, Node* next) {
        Node* n = TakeNode();
        n->data = value;
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_pHead) = n;
        (next ? next->prev : m_pTail) = n;
        ++m_nCount;
        return n;
    }

    T Unlink(Node* n) {
        T value = n->data;
        (n->prev ? n->prev->next : m_pHead) = n->next;
        (n->next ? n->next->prev : m_pTail) = n->prev;
        n->next = m_pFree;
        m_pFree = n;
        if (--m_nCount == 0) RemoveAll();
        return value;
    }

    Node* TakeNode() {
        if (!m_pFree) {
            auto& block = m_blocks.emplace_back(std::make_unique<Node[]>(static_cast<size_t>(m_nBlockSize)));
            for (INT_PTR i = m_nBlockSize; i-- > 0;) {
                block[i].next = m_pFree;
                m_pFree = &block[i];
            }
        }
        Node* n = m_pFree;
        m_pFree = n->next;
        return n;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    Node* m_pFree = nullptr;
    INT_PTR m_nCount = 0;
    INT_PTR m_nBlockSize;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
};

}  // namespace daxmfc

// A list of CObject pointers that can be archived.
//
// Serialize stores the count (WriteCount) and then each element (WriteObject, so an element met
// before is a back reference and a null element a null tag). Loading appends each object as it
// is read; it accepts objects of any serial class. When loading throws (a CArchiveException for
// a damaged archive), the objects read so far stay in the list and the caller deletes them:
// each distinct object once, because back references put one object into the list more than
// once. The object being read when the throw came is deleted by the archive. A list that must
// hold one kind reads ReadCount and then ReadObject(RUNTIME_CLASS(kind)) for each element:
// the bytes are the same, and an object of another class is refused with badClass.
class DAXMFC_API CObList : public daxmfc::PointerList<CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(INT_PTR nBlockSize = 10) : PointerList(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

// A list of untyped pointers; not archived.
class DAXMFC_API CPtrList : public daxmfc::PointerList<void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(INT_PTR nBlockSize = 10) : PointerList(nBlockSize) {}
};
