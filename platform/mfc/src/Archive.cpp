/*
 * Moves bytes between a CFile and typed reads or writes through one buffer, in the single
 * direction that the mode fixes. When storing, the bytes before m_nBufPos wait to be written; when
 * loading, those from m_nBufPos up to m_nBufEnd are still unread. Close flushes and then lets go
 * of the file without closing it, and any later read or write throws. Abort lets go without
 * flushing.
 */
#include <afx.h>

#include <cstring>

// Sizes below 128, zero and negative ones included, become 128, so the copy loops can always
// advance.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<size_t>(nBufSize >= 128 ? nBufSize : 128)) {
    if (m_pFile) m_strFileName = m_pFile->GetFilePath();
}

CArchive::~CArchive() {
    // An exception must not leave a destructor, so a failed flush is swallowed here. Callers who
    // need to know of it call Close themselves.
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    Abort();
}

void CArchive::MustStore() const {
    if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::MustLoad() const {
    if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::Flush() {
    if (!m_pFile) return;
    if (IsStoring()) {
        size_t held = m_nBufPos;
        // Reset before the write: if Write throws, the flush in the destructor does not send the
        // same bytes again.
        m_nBufPos = 0;
        m_pFile->Write(m_buffer.data(), static_cast<UINT>(held));
    } else if (m_nBufEnd > m_nBufPos) {
        // Hands read-ahead back to the file: with 4096 bytes buffered and 100 consumed, the file
        // moves back by 3996, to the place the reader has reached.
        m_pFile->Seek(-static_cast<LONGLONG>(m_nBufEnd - m_nBufPos), CFile::current);
        m_nBufPos = m_nBufEnd = 0;
    }
}

void CArchive::Close() {
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() {
    m_pFile = nullptr;
    m_nBufPos = m_nBufEnd = 0;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    MustStore();
    auto* from = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        // A full buffer is flushed only when more bytes arrive, so the last ones stay here until
        // Flush or Close.
        if (m_nBufPos == m_buffer.size()) Flush();
        size_t n = (std::min)(static_cast<size_t>(nMax), m_buffer.size() - m_nBufPos);
        memcpy(m_buffer.data() + m_nBufPos, from, n);
        m_nBufPos += n;
        from += n;
        nMax -= static_cast<UINT>(n);
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    MustLoad();
    auto* to = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_nBufPos == m_nBufEnd) {
            m_nBufPos = 0;
            m_nBufEnd = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            // The end of the file is no error here: the caller gets a short count, which
            // ReadExactly turns into an exception.
            if (m_nBufEnd == 0) break;
        }
        size_t n = (std::min)(static_cast<size_t>(nMax - done), m_nBufEnd - m_nBufPos);
        memcpy(to + done, m_buffer.data() + m_nBufPos, n);
        m_nBufPos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount) {
    if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

CArchive& CArchive::operator>>(bool& b) {
    BYTE by;
    *this >> by;
    b = by != 0;
    return *this;
}

// Counts that fit a WORD are a WORD; 0xFFFF says a DWORD follows (and, for counts that do
// not fit 32 bits, 0xFFFFFFFF says a 64-bit count follows).
void CArchive::WriteCount(DWORD_PTR dwCount) {
    // 0xFFFE still goes out as one WORD; 0xFFFF itself needs the long form, the WORD 0xFFFF and
    // then the DWORD 0x0000FFFF.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (static_cast<ULONGLONG>(dwCount) < 0xFFFFFFFFull) {
        *this << static_cast<DWORD>(dwCount);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(dwCount);
}

DWORD_PTR CArchive::ReadCount() {
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF) return wCount;
    DWORD dwCount;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFF) return dwCount;
    ULONGLONG qwCount;
    *this >> qwCount;
    // A 32-bit process cannot hold that many of anything: the archive is damaged.
    if (qwCount > static_cast<ULONGLONG>(static_cast<DWORD_PTR>(-1)))
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    return static_cast<DWORD_PTR>(qwCount);
}

UINT CArchive::GetObjectSchema() {
    // The schema can be fetched once per object: a second call returns -1 until ReadObject sets
    // the next one.
    UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}
