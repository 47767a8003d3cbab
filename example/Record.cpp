/*
 * Both functions pass through a memory buffer: storing has to know the byte count before it writes
 * the bytes, and loading hands the record reader one complete block.
 */
#include "Record.h"

#include <sstream>
#include <string>
#include <vector>

void StoreRecord(CArchive& ar, SriBase& record) {
    std::ostringstream bytes;
    {
        SriFile file(&bytes);
        record.Save(true, &file);
    }
    const std::string data = bytes.str();
    ar << static_cast<DWORD>(data.size());
    ar.Write(data.data(), static_cast<UINT>(data.size()));
}

void LoadRecord(CArchive& ar, SriBase& record) {
    DWORD length = 0;
    ar >> length;
    // The length comes from the file: grow the buffer only as bytes actually arrive.
    std::vector<char> data;
    constexpr DWORD kChunk = 64 * 1024;
    while (data.size() < length) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes; a false length fails at the
        // first short read, with at most one chunk allocated beyond the data.
        const DWORD want = (std::min)(kChunk, static_cast<DWORD>(length - data.size()));
        const std::size_t at = data.size();
        data.resize(at + want);
        if (ar.Read(data.data() + at, want) != want) AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    SriFile file(data.data(), static_cast<int>(data.size()));
    record.Read(true, &file);
    if (file.m_nStatus != SRI_OK) AfxThrowArchiveException(CArchiveException::genericException);
}
