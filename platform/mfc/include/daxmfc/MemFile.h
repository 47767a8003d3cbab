// CMemFile: a CFile whose bytes are in memory.
//
// Grows by nGrowBytes as it is written; the object owns that memory (malloc'ed) and frees it,
// unless Detach hands it to the caller, who then frees it with free(). A buffer given to the
// constructor or to Attach stays the caller's; with nGrowBytes 0 it cannot grow, and writing
// past its end throws CFileException diskFull. Reading past the end returns fewer bytes.
// Seeking before the start throws badSeek. One thread at a time per object.
#pragma once

#include "daxmfc/File.h"

class DAXMFC_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // The bytes written so far (GetLength of them); the file is empty afterwards.
    BYTE* Detach();

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    void Flush() override {}
    void Close() override;
    void Abort() override;

protected:
    void GrowFile(SIZE_T dwNewLen);

    UINT m_nGrowBytes;
    SIZE_T m_nPosition = 0;
    SIZE_T m_nBufferSize = 0;
    SIZE_T m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    BOOL m_bAutoDelete = TRUE;  // the object frees m_lpBuffer
};
