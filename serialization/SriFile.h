// SriFile: the stream that records are saved to and read from.
//
// The host creates and owns a SriFile and passes it to SriBase::Save and SriBase::Read; one
// file serves the whole tree of records of one outer call. For saving it names an output
// stream that the host owns; for reading, a block of bytes that the host owns and keeps alive
// while reading. The library never changes those bytes or the pointer to them: it only
// advances m_nReadPos.
//
// Failure is reported through m_nStatus only. Once it is not SRI_OK, every read step does
// nothing, on this record and on every other one read from the same file, until the host
// sets it back. Saving never fails on its own: errors of the output stream are not looked at.
//
// A SriFile must not be used by two threads at once.
#pragma once

#include <afx.h>

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <vector>

// Values of SriFile::m_nStatus.
enum SriStatus : int {
    SRI_OK = 0,
    SRI_NO_BEGIN = 2,         // a record did not begin with "{"
    SRI_NO_SEPARATOR = 4,     // two entries were not separated by ","
    SRI_PAST_END = 6,         // a value would have run past the data length
    SRI_NEGATIVE_LENGTH = 7,  // a stored string length was below zero
    SRI_BAD_TIME = 8,         // a stored time of day cannot be today's date at that time
    SRI_NO_MEMORY = 9,        // a stored count is more than memory can hold
    SRI_BAD_KIND = 10,        // a stored variable-text element has no kind of 0 to 11
};

class AFX_EXT_CLASS SriFile {
public:
    SriFile() = default;
    // For saving: every byte goes to `out`, which must outlive the Save calls.
    explicit SriFile(std::ostream* out);
    // For reading: `length` bytes at `data`, read from position 0.
    SriFile(const void* data, int length);
    ~SriFile();
    SriFile(const SriFile&) = delete;
    SriFile& operator=(const SriFile&) = delete;

    // Appends bytes to the output. They reach m_pOutStream by the end of the outermost Save
    // at the latest; without a stream they are dropped.
    void Write(const void* bytes, std::size_t count) {
        if (count == 0) return;
        // Most writes are a few bytes: copied inline, they cost less than any call.
        if (count <= m_pending.size() - m_nPending) {
            std::memcpy(m_pending.data() + m_nPending, bytes, count);
            m_nPending += count;
        } else {
            WriteAround(bytes, count);
        }
    }

    std::ostream* m_pOutStream = nullptr;  // not owned
    int m_nStatus = SRI_OK;
    // Text scratch of the string readers, allocated with new[]; whoever replaces it frees the
    // old one with delete[], and the destructor frees the last.
    char* m_pBuffer = nullptr;
    int m_nBufferSize = 0;
    int m_nDataLen = 0;
    const char* m_pData = nullptr;  // not owned
    int m_nReadPos = 0;

private:
    friend class SriBase;
    void BeginRecord() { ++m_nSaveDepth; }
    void EndRecord();
    void FlushPending();
    void WriteAround(const void* bytes, std::size_t count);

    std::vector<char> m_pending;  // written bytes not yet handed to the stream
    std::size_t m_nPending = 0;
    int m_nSaveDepth = 0;
};
