// The device end of a serial line: the other COM port of a pseudo-terminal pair that
// scripts/test.sh joins to com3 and com12 (DAX_SERIAL_PEER_COM3 and DAX_SERIAL_PEER_COM12
// name it). Plain blocking Win32 I/O with its own time-outs, apart from the code under test.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win/UniqueHandle.h"

class SerialPeer {
public:
    // Opens the device end of the library's port `port`; Ok() tells whether that worked.
    explicit SerialPeer(int port);

    bool Ok() const { return static_cast<bool>(m_file); }
    const std::wstring& Name() const { return m_name; }
    void Write(std::string_view bytes);
    // What arrives within timeoutMs, up to count bytes.
    std::string Read(size_t count, DWORD timeoutMs);
    // Reads and drops whatever an earlier case left on the line.
    void Drain();

private:
    std::wstring m_name;
    UniqueFile m_file;
};
