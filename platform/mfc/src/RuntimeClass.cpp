/*
 * Keeps one process-wide list of class records so that an object can be made from a class name,
 * and answers questions of descent by following the records' base-class functions. Each
 * AFX_CLASSINIT object enters its record when constructed and removes it when destroyed, while
 * DropClassesOf removes all records of one module together. Every read or change of the list
 * happens under its mutex; the walk up the base classes does not touch the list and takes no lock.
 */
#include <afx.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "ClassList.h"

namespace {

struct Entry {
    CRuntimeClass* cls;
    HMODULE module;  // the image that holds the record
};

// Every AFX_CLASSINIT of every module lands here: one list for the whole process.
struct ClassList {
    std::mutex lock;
    std::vector<Entry> entries;
};

// Built on first use, so registration during static initialisation works whatever the order of the
// source files.
ClassList& Classes() {
    static ClassList list;
    return list;
}

// The lookup leaves the module's reference count alone, so a listed class does not keep its DLL
// loaded.
HMODULE ModuleOf(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

// The predicate runs with the lock held and must not call back into the list: the mutex is not
// recursive.
template <typename Pred>
void EraseIf(Pred pred) {
    ClassList& list = Classes();
    std::lock_guard guard(list.lock);
    std::erase_if(list.entries, pred);
}

}  // namespace

void daxmfc::DropClassesOf(HMODULE module) {
    EraseIf([module](const Entry& e) { return e.module == module; });
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) : m_pClass(newClass) {
    ClassList& list = Classes();
    std::lock_guard guard(list.lock);
    list.entries.push_back({newClass, ModuleOf(newClass)});
}

// Runs while the defining module is unloaded, for modules that never called
// AfxTermExtensionModule: a record left in the list would point into unmapped memory.
AFX_CLASSINIT::~AFX_CLASSINIT() {
    // Finds nothing, harmlessly, when DropClassesOf has already removed the record.
    EraseIf([cls = m_pClass](const Entry& e) { return e.cls == cls; });
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// A class counts as derived from itself. A null base gives FALSE, because the loop ends before
// null is ever compared.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (c == base) return TRUE;
    return FALSE;
}

// The comparison is case-sensitive, and of two classes with the same name the one registered first
// wins.
CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR className) {
    if (!className) return nullptr;
    ClassList& list = Classes();
    std::lock_guard guard(list.lock);
    auto it = std::find_if(list.entries.begin(), list.entries.end(), [className](const Entry& e) {
        return strcmp(e.cls->m_lpszClassName, className) == 0;
    });
    return it == list.entries.end() ? nullptr : it->cls;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR className) {
    return className ? FromName(CStringA(className).GetString()) : nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR className) {
    CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR className) {
    CRuntimeClass* c = FromName(className);
    return c ? c->CreateObject() : nullptr;
}

// Schema 0xFFFF marks a class that cannot be serialized, which IsSerializable tests. The null from
// _GetBaseClass ends every walk that reaches this root.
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
