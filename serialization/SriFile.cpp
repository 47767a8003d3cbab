#include "serialization/SriFile.h"

#include <ostream>

namespace {
// Bytes are handed to the stream in blocks of this size: one stream call per field costs
// more than the field itself.
constexpr std::size_t kPendingLimit = 64 * 1024;
}  // namespace

SriFile::SriFile(std::ostream* out) : m_pOutStream(out) {}

SriFile::SriFile(const void* data, int length)
    : m_nDataLen(length), m_pData(static_cast<const char*>(data)) {}

SriFile::~SriFile() {
    FlushPending();
    delete[] m_pBuffer;
}

void SriFile::WriteAround(const void* bytes, std::size_t count) {
    FlushPending();
    if (m_pending.empty()) m_pending.resize(kPendingLimit);
    if (count > m_pending.size()) {
        if (m_pOutStream)
            m_pOutStream->write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
        return;
    }
    std::memcpy(m_pending.data(), bytes, count);
    m_nPending = count;
}

void SriFile::EndRecord() {
    if (--m_nSaveDepth == 0) FlushPending();
}

void SriFile::FlushPending() {
    if (m_pOutStream && m_nPending > 0)
        m_pOutStream->write(m_pending.data(), static_cast<std::streamsize>(m_nPending));
    m_nPending = 0;
}
