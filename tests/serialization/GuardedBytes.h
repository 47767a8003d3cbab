// Bytes placed so that they end exactly where a no-access page begins: a read of even one
// byte past their end faults at once instead of passing unnoticed.
#pragma once

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "serialization/SriFile.h"

class GuardedBytes {
public:
    explicit GuardedBytes(std::size_t capacity) {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        m_page = info.dwPageSize;
        m_usable = (capacity + m_page - 1) / m_page * m_page;
        m_base = static_cast<char*>(
            VirtualAlloc(nullptr, m_usable + m_page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        if (!m_base || !VirtualProtect(m_base + m_usable, m_page, PAGE_NOACCESS, &old))
            throw std::runtime_error("no guard page");
    }
    ~GuardedBytes() { VirtualFree(m_base, 0, MEM_RELEASE); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    // Copies `bytes` against the guard page and returns where they begin.
    const char* Place(const std::string& bytes) {
        if (bytes.size() > m_usable) throw std::length_error("GuardedBytes too small");
        char* at = m_base + m_usable - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }
    const char* End() const { return m_base + m_usable; }

private:
    char* m_base = nullptr;
    std::size_t m_page = 0;
    std::size_t m_usable = 0;
};

// A read of damaged data ends in one of the library's named statuses, never in another value.
inline bool IsNamedStatus(int status) {
    switch (status) {
        case SRI_OK:
        case SRI_NO_BEGIN:
        case SRI_NO_SEPARATOR:
        case SRI_PAST_END:
        case SRI_NEGATIVE_LENGTH:
        case SRI_BAD_TIME:
        case SRI_NO_MEMORY:
        case SRI_BAD_KIND:
            return true;
        default:
            return false;
    }
}
