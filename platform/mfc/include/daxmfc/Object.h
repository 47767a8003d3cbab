// CObject and run-time classes.
//
// A class record (CRuntimeClass) is static data of the module that defines the class. Records of
// IMPLEMENT_SERIAL classes join one list for the whole process, so FromName finds a class of the
// library from the host and the other way round; a module's records leave the list when it is
// unloaded (AfxTermExtensionModule, or at the latest when its static objects are destroyed).
// The list may be used from any thread.
#pragma once

#include <windows.h>

#include "afxmfcapi.h"
#include "afxstr.h"

class CArchive;
class CDumpContext;
class CObject;

// One record per class that uses the DECLARE_DYNAMIC family: its name, size, schema, factory
// and base. Records of every module are chained into one list, so FromName finds a class of
// the library from the host and the other way round.
struct DAXMFC_API CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject*(PASCAL* m_pfnCreateObject)();
    CRuntimeClass*(PASCAL* m_pfnGetBaseClass)();
    CRuntimeClass* m_pNextClass;
    const void* m_pClassInit;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    static CRuntimeClass* PASCAL FromName(LPCSTR className);
    static CRuntimeClass* PASCAL FromName(LPCWSTR className);
    static CObject* PASCAL CreateObject(LPCSTR className);
    static CObject* PASCAL CreateObject(LPCWSTR className);
};

// Adds a class record to the process-wide list while the module that defines it is loaded.
struct DAXMFC_API AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* newClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;

private:
    CRuntimeClass* m_pClass;
};

class DAXMFC_API CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    // Nothing calls it; it keeps its slot so that every derived class's table of virtual
    // operations has the layout that stored slot orders are checked against.
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL _GetBaseClass();
    static CRuntimeClass* PASCAL GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())
// The object as a class_name*, or null when it is null or of another class.
#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(daxmfc::KindOrNull(RUNTIME_CLASS(class_name), (object))))
namespace daxmfc {
inline CObject* KindOrNull(const CRuntimeClass* cls, CObject* object) {
    return object && object->IsKindOf(cls) ? object : nullptr;
}
}  // namespace daxmfc

#define VERSIONABLE_SCHEMA (0x80000000)

#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static CRuntimeClass class##class_name;       \
    static CRuntimeClass* PASCAL _GetBaseClass(); \
    static CRuntimeClass* PASCAL GetThisClass();  \
    virtual CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* PASCAL CreateObject();

// `ar >> pOb` for a pointer to a serial class: ReadObject with the class, so that anything else
// in the archive is badClass. Defined in the class (found through the argument's type), so it
// needs no export; classes that use it are declared after afx.h, which completes CArchive.
#define DECLARE_SERIAL(class_name)                                                \
    DECLARE_DYNCREATE(class_name)                                                 \
    friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb) {          \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name))); \
        return ar;                                                                \
    }

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew, class_init)             \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }     \
    CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class class_name),   wSchema, \
                                                   pfnNew,      &class_name::_GetBaseClass, nullptr, \
                                                   class_init};                                      \
    CRuntimeClass* PASCAL class_name::GetThisClass() { return &class_name::class##class_name; }      \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                  \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject, nullptr)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                             \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }                  \
    extern AFX_CLASSINIT _init_##class_name;                                               \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject, \
                           &_init_##class_name)                                            \
    AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));
