#include "serialization/SriFile.h"

#include <ostream>

namespace {
// Bytes are handed to the stream in blocks of about this size: one stream call per field
// costs more than the field itself.
constexpr std::size_t kPendingLimit = 64 * 1024;
}  // namespace

SriFile::SriFile(std::ostream* out) : m_pOutStream(out) {}

SriFile::SriFile(const void* data, int length)
    : m_nDataLen(length), m_pData(static_cast<const char*>(data)) {}

SriFile::~SriFile() {
    FlushPending();
    delete[] m_pBuffer;
}

void SriFile::Write(const void* bytes, std::size_t count) {
    m_pending.append(static_cast<const char*>(bytes), count);
    if (m_pending.size() >= kPendingLimit) FlushPending();
}

void SriFile::EndRecord() {
    if (--m_nSaveDepth == 0) FlushPending();
}

void SriFile::FlushPending() {
    if (m_pOutStream && !m_pending.empty())
        m_pOutStream->write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}
