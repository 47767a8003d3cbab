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

// Shutdown of receiving, a pause so that the peer sees the shutdown before the close, close.
inline void ShutAndClose(SOCKET s, DWORD pauseMs) {
    shutdown(s, SD_RECEIVE);
    Sleep(pauseMs);
    closesocket(s);
}
