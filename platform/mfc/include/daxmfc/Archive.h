// CArchive: MFC's binary archive of values and objects over a CFile, in MFC's own layout.
//
//   CFile file(path, CFile::modeCreate | CFile::modeWrite);
//   CArchive ar(&file, CArchive::store);
//   ar << count << name << pShape;      // pShape: its class is named once, later ones refer back
//   ar.Close();                         // flushes; the file stays open and is the caller's
//
// Numbers are little-endian; bool is one byte; int and UINT are four. Strings carry MFC's
// length prefix: a byte, or 0xFF and a WORD, or 0xFF, 0xFFFF and a DWORD; a wide string is
// marked by 0xFF 0xFFFE in front of its length. Counts are a WORD, or 0xFFFF and a DWORD.
// Objects: 0 is null; a new class is 0xFFFF, the schema (WORD), the name's length (WORD) and
// the name in ASCII; a class stored before is 0x8000 | its index; an object stored before is
// its index; indexes from 0x7FFF on are 0x7FFF and a DWORD (0x80000000 | index for a class).
// Classes and objects share one numbering from 1, in the order they were first written.
//
// Ownership: the archive does not own its file. Objects that loading creates belong to the
// caller, except one whose Serialize throws: the archive deletes that one, and its index then
// refers to null. Failure: a damaged or cut archive throws a new CArchiveException (endOfFile,
// badIndex, badClass, badSchema); the file's own failures are CFileException. Nothing that a
// stored length or count claims is allocated before the bytes are there. After a throw, Abort
// the archive (the destructor does so) and use it no further. One thread per archive.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Exception.h"
#include "daxmfc/File.h"
#include "daxmfc/Object.h"

class CDocument;

class DAXMFC_API CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull,
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName) {}

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] DAXMFC_API void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

class DAXMFC_API CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // The file must be open for writing (store) or reading (load) and outlive the archive.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes the archive (flushing a store) unless bNoFlushOnDelete; a failure here is lost.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Store: writes the buffer to the file. Load: puts the file back where the archive's
    // reading has got to, so that the file can be read on from there.
    void Flush();
    // Flush, then detach from the file.
    void Close();
    // Detach without writing what is buffered; never throws.
    void Abort();

    // Read returns the bytes read, fewer only at the end of the file; Write throws on failure.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    // Store: the object with its class, or a back reference, or the null tag. Throws
    // CNotSupportedException for an object whose class is not serial.
    void WriteObject(const CObject* pOb);
    // Load: with pClassRefRequested, anything not of that class (or derived) is badClass.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);

    // The stored schema of the object being loaded, for VERSIONABLE_SCHEMA classes; returns it
    // once, then (UINT)-1.
    UINT GetObjectSchema();

    CArchive& operator<<(BYTE by) { return Put(by); }
    CArchive& operator<<(WORD w) { return Put(w); }
    CArchive& operator<<(LONG l) { return Put(l); }
    CArchive& operator<<(DWORD dw) { return Put(dw); }
    CArchive& operator<<(int i) { return Put(static_cast<LONG>(i)); }
    CArchive& operator<<(UINT u) { return Put(static_cast<DWORD>(u)); }
    CArchive& operator<<(short w) { return Put(w); }
    CArchive& operator<<(char ch) { return Put(ch); }
    CArchive& operator<<(wchar_t ch) { return Put(static_cast<WORD>(ch)); }
    CArchive& operator<<(bool b) { return Put(static_cast<BYTE>(b ? 1 : 0)); }
    CArchive& operator<<(float f) { return Put(f); }
    CArchive& operator<<(double d) { return Put(d); }
    CArchive& operator<<(LONGLONG dwdw) { return Put(dwdw); }
    CArchive& operator<<(ULONGLONG dwdw) { return Put(dwdw); }
    // A pointer that is not a CObject would otherwise become a bool: refuse it.
    CArchive& operator<<(const void*) = delete;

    CArchive& operator>>(BYTE& by) { return Get(by); }
    CArchive& operator>>(WORD& w) { return Get(w); }
    CArchive& operator>>(LONG& l) { return Get(l); }
    CArchive& operator>>(DWORD& dw) { return Get(dw); }
    CArchive& operator>>(int& i) { return GetAs<LONG>(i); }
    CArchive& operator>>(UINT& u) { return GetAs<DWORD>(u); }
    CArchive& operator>>(short& w) { return Get(w); }
    CArchive& operator>>(char& ch) { return Get(ch); }
    CArchive& operator>>(wchar_t& ch) { return GetAs<WORD>(ch); }
    CArchive& operator>>(bool& b);
    CArchive& operator>>(float& f) { return Get(f); }
    CArchive& operator>>(double& d) { return Get(d); }
    CArchive& operator>>(LONGLONG& dwdw) { return Get(dwdw); }
    CArchive& operator>>(ULONGLONG& dwdw) { return Get(dwdw); }

    CDocument* m_pDocument = nullptr;  // the document being saved or opened, if any; not owned
    CString m_strFileName;             // for the exceptions' texts

private:
    template <typename T>
    CArchive& Put(T value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <typename T>
    CArchive& Get(T& value) {
        ReadExactly(&value, sizeof value);
        return *this;
    }
    template <typename Stored, typename T>
    CArchive& GetAs(T& value) {
        Stored stored;
        Get(stored);
        value = static_cast<T>(stored);
        return *this;
    }

    void ReadExactly(void* lpBuf, UINT nCount);  // endOfFile when the bytes are not there
    void MustStore() const;
    void MustLoad() const;
    void WriteTag(DWORD index, DWORD bigFlag);
    CRuntimeClass* LoadNewClass(UINT* pSchema);

    struct Loaded {
        void* p;  // a CRuntimeClass* or a CObject*
        bool isClass;
    };

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nBufPos = 0;  // store: bytes held; load: next byte to hand out
    size_t m_nBufEnd = 0;  // load: bytes held
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    std::unordered_map<const void*, DWORD> m_storeMap;  // store: class or object -> index
    std::vector<Loaded> m_loadArray{{nullptr, false}};  // load: index -> class or object
    std::map<const CRuntimeClass*, UINT> m_schemaMap;   // load: stored schema of versionable classes
};

DAXMFC_API CArchive& AFXAPI operator<<(CArchive& ar, const CString& string);
// Reads a narrow or a wide stored string; a narrow one is converted from the system code page.
DAXMFC_API CArchive& AFXAPI operator>>(CArchive& ar, CString& string);

inline CArchive& AFXAPI operator<<(CArchive& ar, const CObject* pOb) {
    ar.WriteObject(pOb);
    return ar;
}
inline CArchive& AFXAPI operator>>(CArchive& ar, CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}
inline CArchive& AFXAPI operator>>(CArchive& ar, const CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}
