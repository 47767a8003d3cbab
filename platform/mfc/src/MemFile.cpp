/*
 * Keeps a file's contents in one block of memory. m_nBufferSize is the block's capacity,
 * m_nFileSize the content's length, and m_nPosition may lie beyond both after a seek. Write and
 * SetLength call GrowFile before touching the block, which may move it. m_bAutoDelete tells
 * whether Abort frees the block or leaves an attached one to its owner.
 */
#include <afx.h>

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { Abort(); }

// An attached buffer that may grow becomes the object's: growing reallocates it. One that may
// not grow is read and written in place, and holds nBufferSize bytes of content.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
    Abort();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    m_nGrowBytes = nGrowBytes;
    // With room to grow, the buffer counts as capacity and the file starts empty.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_bAutoDelete = FALSE;
}

// A block the file allocated itself comes from malloc, so the caller has to release it with free.
BYTE* CMemFile::Detach() {
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return buffer;
}

void CMemFile::GrowFile(SIZE_T dwNewLen) {
    if (dwNewLen <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL);
    // Capacity rises in whole steps: from 1024 with a step of 1024, a need of 2500 gives 3072.
    SIZE_T size = m_nBufferSize;
    while (size < dwNewLen) size += m_nGrowBytes;
    // An owned block is reallocated; an attached one is copied into a new block, which the file
    // then owns.
    BYTE* grown = static_cast<BYTE*>(m_bAutoDelete ? realloc(m_lpBuffer, size) : malloc(size));
    // Members are still unchanged here, and a failed realloc keeps the old block, so the contents
    // survive the exception.
    if (!grown) AfxThrowMemoryException();
    if (!m_bAutoDelete && m_lpBuffer) memcpy(grown, m_lpBuffer, m_nFileSize);
    m_lpBuffer = grown;
    m_nBufferSize = size;
    m_bAutoDelete = TRUE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    // The position can be past the end; without this test the subtraction below would wrap round
    // to a huge count.
    if (m_nPosition >= m_nFileSize) return 0;
    UINT n = static_cast<UINT>((std::min)(static_cast<SIZE_T>(nCount), m_nFileSize - m_nPosition));
    memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    SIZE_T end = m_nPosition + nCount;
    GrowFile(end);
    // Writing after a seek past the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = end;
    m_nFileSize = (std::max)(m_nFileSize, end);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    LONGLONG base = nFrom == begin     ? 0
                    : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                       : static_cast<LONGLONG>(m_nFileSize);
    // A target past the end is accepted and allocates nothing until something is written there.
    if (nFrom > end || base + lOff < 0) AfxThrowFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK);
    m_nPosition = static_cast<SIZE_T>(base + lOff);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
    GrowFile(static_cast<SIZE_T>(dwNewLen));
    if (dwNewLen > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, static_cast<SIZE_T>(dwNewLen) - m_nFileSize);
    m_nFileSize = static_cast<SIZE_T>(dwNewLen);
    // Shortening pulls the position back to the new end but keeps the capacity: cutting 10 bytes
    // to 4 moves position 10 to 4.
    m_nPosition = (std::min)(m_nPosition, m_nFileSize);
}

void CMemFile::Close() { Abort(); }

void CMemFile::Abort() {
    if (m_bAutoDelete) free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
}
