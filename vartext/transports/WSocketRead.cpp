// Reading one reply under a watchdog thread that closes the socket when the limit has passed.
#include <winsock2.h>

#include "vartext/transports/WSocket.h"

#include <ctime>

#include "vartext/transports/WinsockUse.h"

int CWSocket::ReadData(char* buf, int size, int seconds) {
    SOCKET s = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopRequested || !m_bConnected || !m_hSocket) {
            m_nLastError = -1;
            return -1;
        }
        s = m_hSocket;
        m_hWatchSocket = s;
        m_nWatchSeconds = seconds;
        m_bReadDone = 0;
        m_bWatchDone = 0;
        m_pWatchConnected = &m_bConnected;
        m_bWatchRun = 1;
        m_hWatchThread.reset(CreateThread(nullptr, 0, TimeoutControl, this, 0, nullptr));
        if (!m_hWatchThread) {
            m_nLastError = static_cast<int>(GetLastError());
            return -1;
        }
        m_bReading = true;
    }
    int n = recv(s, buf, size, 0);
    if (n == SOCKET_ERROR) m_nLastError = WSAGetLastError();
    m_bReadDone = 1;
    WaitForSingleObject(m_hWatchThread.get(), INFINITE);
    m_hWatchThread.reset();

    std::lock_guard<std::mutex> guard(m_lock);
    m_bReading = false;
    // A stop that came after the watchdog had finished still closes the socket.
    if (m_bStopRequested) CloseClientLocked(50);
    return n;
}

DWORD WINAPI CWSocket::TimeoutControl(void* param) {
    auto* self = static_cast<CWSocket*>(param);
    const time_t start = time(nullptr);
    while (self->m_bWatchRun) {
        if (self->m_bReadDone) {
            self->m_bWatchDone = 1;
            return 0;
        }
        // Whole seconds, as the limit is given: a limit of 1 ends after one to two seconds.
        if (time(nullptr) - start > self->m_nWatchSeconds) break;
        Sleep(1);
    }
    {
        std::lock_guard<std::mutex> guard(self->m_lock);
        // Closed already (by Stop or Close) when the handle no longer matches: never twice.
        if (!self->m_bReadDone && self->m_hWatchSocket && self->m_hSocket == self->m_hWatchSocket) {
            *self->m_pWatchConnected = 0;
            ShutAndClose(self->m_hWatchSocket, 5);
            self->m_hSocket = 0;
        }
    }
    self->m_bWatchDone = 1;
    return 0;
}
