#include <afx.h>

#include <mutex>

namespace {

// Every AFX_CLASSINIT of every module lands here: one list for the whole process.
struct ClassList {
    std::mutex lock;
    CRuntimeClass* head = nullptr;
};

ClassList& Classes() {
    static ClassList list;
    return list;
}

}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
    ClassList& list = Classes();
    std::lock_guard guard(list.lock);
    newClass->m_pNextClass = list.head;
    list.head = newClass;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (c == base) return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR className) {
    if (!className) return nullptr;
    ClassList& list = Classes();
    std::lock_guard guard(list.lock);
    for (CRuntimeClass* c = list.head; c; c = c->m_pNextClass)
        if (strcmp(c->m_lpszClassName, className) == 0) return c;
    return nullptr;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR className) {
    return FromName(CStringA(className).GetString());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR className) {
    CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR className) {
    CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, &CObject::_GetBaseClass,
                                       nullptr,   nullptr};
CRuntimeClass* PASCAL CObject::_GetBaseClass() { return nullptr; }
CRuntimeClass* PASCAL CObject::GetThisClass() { return &CObject::classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
