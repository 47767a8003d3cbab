// Objects and their classes in an archive. Each class and each object takes the next index when
// it is first written or read (0 is null); later occurrences are written as that index.
#include <afx.h>

#include <memory>

namespace {

// How a tag WORD divides up: 0 is null, 1 to 0x7FFE an object's index, 0x7FFF announces a DWORD,
// 0x8001 to 0xFFFE is a class index with the top bit set, and 0xFFFF starts a new class. As short
// indexes stay below 0x7FFF, a class index never turns into 0xFFFF.
constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
// MFC keeps class names in a buffer of 64 characters with its terminator.
constexpr WORD kMaxClassName = 63;

}  // namespace

// An index that fits under the big-object tag is one WORD (with the class bit for a class);
// a larger one is the big-object tag and a DWORD.
void CArchive::WriteTag(DWORD index, DWORD bigFlag) {
    // Class 5 is written as 0x8005. Object 0x8000 is too large for that and becomes 0x7FFF
    // followed by 0x00008000.
    if (index < wBigObjectTag) {
        *this << static_cast<WORD>(index | (bigFlag ? wClassTag : 0));
    } else {
        *this << wBigObjectTag << (index | bigFlag);
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    MustStore();
    // Schema 0xFFFF marks a class that was not declared serializable.
    if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    auto known = m_storeMap.find(pClassRef);
    if (known != m_storeMap.end()) {
        WriteTag(known->second, dwBigClassTag);
        return;
    }
    if (m_storeMap.size() + 1 >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // The cast of the schema to WORD below drops the VERSIONABLE_SCHEMA bit, which LoadNewClass
    // masks off on its side too.
    WORD length = static_cast<WORD>(strlen(pClassRef->m_lpszClassName));
    *this << wNewClassTag << static_cast<WORD>(pClassRef->m_wSchema) << length;
    Write(pClassRef->m_lpszClassName, length);
    // Indexes start at 1 because 0 means null. The reader counts in the same order, so an entry
    // added or left out on one side alone would shift every later reference.
    m_storeMap.emplace(pClassRef, static_cast<DWORD>(m_storeMap.size() + 1));
}

void CArchive::WriteObject(const CObject* pOb) {
    MustStore();
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    auto known = m_storeMap.find(pOb);
    if (known != m_storeMap.end()) {
        WriteTag(known->second, 0);
        return;
    }
    // The class comes before the object and takes its index first. The first object of a new class
    // makes the class 1 and itself 2; a second object of that class writes 0x8001 and becomes 3;
    // the first one written again is just 0x0002.
    WriteClass(pOb->GetRuntimeClass());
    if (m_storeMap.size() + 1 >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // Entered before Serialize, so an object that leads back to itself is written as an index
    // instead of recursing without end.
    m_storeMap.emplace(pOb, static_cast<DWORD>(m_storeMap.size() + 1));
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::LoadNewClass(UINT* pSchema) {
    WORD schema, length;
    *this >> schema >> length;
    // The length comes from the file and must be checked before it is used to fill the fixed
    // buffer. The zeroed extra character ends the name.
    if (length > kMaxClassName) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    char name[kMaxClassName + 1] = {};
    ReadExactly(name, length);
    CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (!cls) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    UINT expected = cls->m_wSchema & ~VERSIONABLE_SCHEMA;
    // Only a versionable class accepts a schema other than its own. It is remembered because later
    // references to the class carry just an index, and ReadClass must still report the schema
    // found in the file.
    if (schema != expected) {
        if (!(cls->m_wSchema & VERSIONABLE_SCHEMA))
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        m_schemaMap[cls] = schema;
    }
    if (pSchema) *pSchema = schema;
    return cls;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
    MustLoad();
    WORD wTag;
    *this >> wTag;
    // Short tags are widened to the big form, with the class bit moved to the top: 0x8005 becomes
    // 0x80000005. A new class, 0xFFFF, becomes 0x80007FFF and so passes as a class too; wTag tells
    // it apart below.
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    if (!(obTag & dwBigClassTag)) {
        // An object's index where a class was expected.
        if (!pObTag) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        // A null result with pObTag filled in tells ReadObject that the item is null or was
        // already loaded.
        return nullptr;
    }
    CRuntimeClass* cls;
    if (wTag == wNewClassTag) {
        if (m_loadArray.size() >= nMaxMapCount)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        cls = LoadNewClass(pSchema);
        m_loadArray.push_back({cls, true});
    } else {
        DWORD index = obTag & ~dwBigClassTag;
        // The index comes from the file: it must lie within the array and name a class, or the
        // cast below would treat an object as a class record.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        cls = static_cast<CRuntimeClass*>(m_loadArray[index].p);
        if (pSchema) {
            auto versioned = m_schemaMap.find(cls);
            *pSchema =
                versioned != m_schemaMap.end() ? versioned->second : cls->m_wSchema & ~VERSIONABLE_SCHEMA;
        }
    }
    if (pClassRefRequested && !cls->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    UINT schema = 0;
    DWORD obTag = 0;
    CRuntimeClass* cls = ReadClass(pClassRefRequested, &schema, &obTag);
    if (!cls) {
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        // A repeated reference gives the same pointer as the first, so several callers may hold
        // one object and must not each delete it.
        auto* pOb = static_cast<CObject*>(m_loadArray[obTag].p);
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }
    if (m_loadArray.size() >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // Held by the unique_ptr until loading succeeds, so an exception from Serialize destroys the
    // half-read object.
    std::unique_ptr<CObject> pOb(cls->CreateObject());
    if (!pOb) AfxThrowMemoryException();
    // Entered before its own content, which may refer back to it.
    size_t index = m_loadArray.size();
    m_loadArray.push_back({pOb.get(), false});
    // Serialize may call ReadObject for nested objects, which sets m_nObjectSchema again; the
    // outer value is put back afterwards.
    UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // The object is about to be destroyed, so its entry must not keep a dangling pointer.
        m_loadArray[index].p = nullptr;
        throw;
    }
    m_nObjectSchema = savedSchema;
    return pOb.release();
}
