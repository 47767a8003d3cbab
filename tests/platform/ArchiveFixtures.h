// Serial classes and byte helpers shared by the archive, list and document tests.
#pragma once

#include <afxcoll.h>

#include <initializer_list>
#include <set>
#include <vector>

using Bytes = std::vector<BYTE>;

// Objects alive now, so that a test sees every leak.
inline int g_liveObjects = 0;

// A point with one WORD of content.
class CDot : public CObject {
    DECLARE_SERIAL(CDot)
public:
    explicit CDot(WORD x = 0) : m_x(x) { ++g_liveObjects; }
    ~CDot() override { --g_liveObjects; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_x;
        else
            ar >> m_x;
    }
    WORD m_x;
};

// A text; versionable, so older schemas are read and can be asked for.
class CTag : public CObject {
    DECLARE_SERIAL(CTag)
public:
    explicit CTag(const wchar_t* text = L"") : m_text(text) { ++g_liveObjects; }
    ~CTag() override { --g_liveObjects; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_text;
        } else {
            m_loadedSchema = ar.GetObjectSchema();
            ar >> m_text;
        }
    }
    CString m_text;
    UINT m_loadedSchema = 0;
};

// Whatever an archive can hold, written by f into memory.
template <typename F>
Bytes Store(F f) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        f(ar);
        ar.Close();
    }
    auto size = static_cast<size_t>(file.GetLength());
    BYTE* data = file.Detach();
    Bytes bytes(data, data + size);
    free(data);
    return bytes;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline Bytes Ascii(const char* text) { return Bytes(text, text + strlen(text)); }

// Deletes each distinct object of the list once: back references repeat an object.
inline void DeleteDistinct(CObList& list) {
    std::set<CObject*> distinct;
    for (POSITION p = list.GetHeadPosition(); p;) distinct.insert(list.GetNext(p));
    for (CObject* o : distinct) delete o;
    list.RemoveAll();
}
