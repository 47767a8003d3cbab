// CWSocket: a TCP client and server over Winsock 2.2.
//
// Client: Connection() connects to an IPv4 address (host byte order, first dotted number in the
// top byte) within the connect time-out; SendData() sends whole; ReadData() makes one receive
// that a watchdog thread ends, by closing the socket, once the limit in whole seconds has passed.
// Server: CreateServer() listens on a port; StartServer() accepts on a thread of its own and
// hands each client to the host's callback on one more thread. The callback owns the client
// socket; the server threads use only copied values, never this object.
//
// Threads: one owner thread drives the object. Stop() may come from any thread at any moment:
// it ends a connect, send or read in progress and every later one, and the socket is closed
// once. Failure is a result (0 or -1) with the Winsock code in GetError(); nothing is shown.
// A port outside 1 to 65535 is never cut to 16 bits: Connection and CreateServer fail on it
// with WSAEADDRNOTAVAIL, before any socket is made.
#pragma once

// SOCKET comes from whichever Winsock header the includer has; windows.h brings the old one
// unless WIN32_LEAN_AND_MEAN, and the new one must not follow it.
#ifndef _WINSOCKAPI_
#include <winsock2.h>
#endif

#include <afx.h>

#include <atomic>
#include <mutex>

#include "platform/win/UniqueHandle.h"

// Called on a client's own thread with (client socket, listening port, peer's dotted address).
typedef void (*TCP_SERVER_CALLBACK)(unsigned long clientSocket, int port, char* ip);

class AFX_EXT_CLASS CWSocket {
public:
    CWSocket();
    // Adopts s, without owning it, when it is connected and has nothing unread.
    CWSocket(SOCKET s);
    virtual ~CWSocket();
    CWSocket(const CWSocket&) = delete;
    CWSocket& operator=(const CWSocket&) = delete;

    // Adopts s, without owning it, when it is connected; a connected socket is closed first.
    void operator=(SOCKET s);

    // Milliseconds; they apply to the next Connection.
    void SetTimeOutTime(DWORD connectMs, DWORD sendMs, DWORD receiveMs);
    // 1 connected, 0 failed.
    int Connection(unsigned long ip, int port);
    // Bytes sent (all of them), or -1.
    int SendData(const char* data, int len);
    // Sends the low 8 bits of each UTF-16 unit, without a terminator.
    int SendData(CString text);
    // Bytes received, 0 when the peer closed, -1 on failure or time-out. Not terminated.
    int ReadData(char* buf, int size, int seconds);
    void Close();
    // Closes the client socket, leaving the connected flag as it is.
    void SlopServer();
    // Ends, from any thread, what is in progress and what would follow: the client socket is
    // closed (at once, or by the running read's watchdog) and later Connection, SendData and
    // ReadData calls fail. A new request takes a new object.
    void Stop();

    // 1 when s is open with nothing waiting to be read, else 0.
    int IsSockConnected(SOCKET s);
    int GetError() const { return m_nLastError; }
    SOCKET GetSocket() const { return m_hSocket; }

    // 1 listening, 0 failed.
    int CreateServer(int port, int backlog);
    // One blocking accept; ip, when given, receives the peer's dotted address (16 bytes).
    SOCKET Listen(char* ip);
    // 1 started, 0 the thread did not start, -1 no listening socket.
    int StartServer(TCP_SERVER_CALLBACK callback);
    int StopServer();
    void CloseServer();
    SOCKET GetServerSocket() const { return m_hServerSocket; }

    // The watchdog watches while this is nonzero; clearing it ends a read at once.
    std::atomic<int> m_bWatchRun{1};

protected:
    static DWORD WINAPI TimeoutControl(void* self);
    static DWORD WINAPI ServerProc(void* start);
    static DWORD WINAPI DealProc(void* client);

    int m_nLastError = 0;
    UniqueKernelHandle m_hWatchThread;
    SOCKET m_hSocket = 0;  // 0: none
    std::atomic<int> m_bConnected{0};
    int m_bOwnSocket = 0;
    SOCKET m_hServerSocket = 0;
    int m_bServerValid = 0;
    int m_nServerPort = -1;
    int m_bOwnServer = 0;
    int m_bWsaStarted = 0;
    UniqueKernelHandle m_hServerThread;
    DWORD m_dwConnectTimeout = 1000;
    DWORD m_dwSendTimeout = 1000;
    DWORD m_dwReceiveTimeout = 2000;
    int m_nWatchSeconds = 0;
    SOCKET m_hWatchSocket = 0;
    std::atomic<int>* m_pWatchConnected = &m_bConnected;
    std::atomic<int> m_bReadDone{0};
    std::atomic<int> m_bWatchDone{0};

private:
    void StartWinsock();
    // Callers hold m_lock. Closes the client socket, if any, and forgets it.
    void CloseClientLocked(DWORD pauseMs);
    void CloseServerSocket();
    // The client socket when it may be used, else 0 with m_nLastError = -1.
    SOCKET UsableSocket();

    // Guards m_hSocket, the connected flag and the stop request, so that a close from another
    // thread and the owner's own use never see a half-closed socket.
    std::mutex m_lock;
    std::atomic<bool> m_bStopRequested{false};
    bool m_bReading = false;  // a watchdog is running or about to
};
