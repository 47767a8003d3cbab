// One use of Winsock 2.2, ended when it leaves scope. The system counts uses, so each object
// or thread that needs sockets holds its own and none ends another's.
#pragma once

#include <winsock2.h>

class WinsockUse {
public:
    WinsockUse() {
        WSADATA data;
        m_error = WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~WinsockUse() {
        if (m_error == 0) WSACleanup();
    }
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;

private:
    int m_error;  // 0 when started: only then is there a use to end
};

// A TCP port is a 16-bit number other than 0. Any other int would wrap to some port that was
// never asked for, and reach whatever peer listens there.
inline bool IsTcpPort(int port) { return port >= 1 && port <= 65535; }

// What a port outside that range fails with: the address is not valid in its context.
constexpr int kNoSuchPortError = WSAEADDRNOTAVAIL;

// Shutdown of receiving, a pause so that the peer sees the shutdown before the close, close.
inline void ShutAndClose(SOCKET s, DWORD pauseMs) {
    shutdown(s, SD_RECEIVE);
    Sleep(pauseMs);
    closesocket(s);
}
