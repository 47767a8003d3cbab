/*
 * Takes the peer port's number from an environment variable and opens that port for blocking reads
 * and writes; without the variable the handle stays empty and Ok() is false.
 */
#include "SerialPeer.h"

#include <cstdlib>

SerialPeer::SerialPeer(int port) {
    const std::string variable = "DAX_SERIAL_PEER_COM" + std::to_string(port);
    const char* peer = std::getenv(variable.c_str());
    if (!peer) return;
    // Port numbers from 10 up open only with this device prefix.
    m_name = L"\\\\.\\COM" + std::to_wstring(std::atoi(peer));
    m_file.reset(
        CreateFileW(m_name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

void SerialPeer::Write(std::string_view bytes) {
    DWORD written = 0;
    WriteFile(m_file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::string SerialPeer::Read(size_t count, DWORD timeoutMs) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadTotalTimeoutConstant = timeoutMs;
    SetCommTimeouts(m_file.get(), &timeouts);
    std::string bytes(count, '\0');
    DWORD got = 0;
    size_t total = 0;
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    // A read that times out succeeds with 0 bytes, which ends the loop and keeps what came before.
    while (total < count && GetTickCount64() < end &&
           ReadFile(m_file.get(), bytes.data() + total, static_cast<DWORD>(count - total), &got, nullptr) &&
           got) {
        total += got;
    }
    bytes.resize(total);
    return bytes;
}

void SerialPeer::Drain() {
    while (!Read(4096, 30).empty()) {
    }
}
