// The client half: set-up, connecting with a time-out, sending, closing.
#include <winsock2.h>

#include "vartext/transports/WSocket.h"

#include <algorithm>
#include <string>

#include "common/RunLog.h"
#include "vartext/DeviceReply.h"
#include "vartext/transports/WinsockUse.h"

namespace {

// A stop during a connect is seen within one slice of the wait.
constexpr DWORD kConnectSliceMs = 20;

bool SetTimeoutOption(SOCKET s, int option, DWORD ms) {
    return setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&ms), sizeof ms) == 0;
}

bool SetBlocking(SOCKET s, bool blocking) {
    u_long nonBlocking = blocking ? 0 : 1;
    return ioctlsocket(s, FIONBIO, &nonBlocking) == 0;
}

// 1 writable, 0 not within ms, -1 error.
int WaitWritable(SOCKET s, DWORD ms) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(s, &writable);
    timeval wait{static_cast<long>(ms / 1000), static_cast<long>(ms % 1000 * 1000)};
    int n = select(0, nullptr, &writable, nullptr, &wait);
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

}  // namespace

CWSocket::CWSocket() { StartWinsock(); }

CWSocket::CWSocket(SOCKET s) {
    m_bConnected = IsSockConnected(s);
    if (m_bConnected)
        m_hSocket = s;
    else
        StartWinsock();
}

CWSocket::~CWSocket() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bOwnSocket && m_bConnected && m_hSocket) CloseClientLocked(50);
    }
    if (m_bOwnServer && m_bServerValid && m_hServerSocket) CloseServerSocket();
    if (m_bWsaStarted) WSACleanup();
    if (m_hWatchThread) {
        m_bWatchRun = 0;
        WaitForSingleObject(m_hWatchThread.get(), INFINITE);
    }
}

void CWSocket::StartWinsock() {
    WSADATA data;
    m_nLastError = WSAStartup(MAKEWORD(2, 2), &data);
    m_bWsaStarted = m_nLastError == 0;
}

void CWSocket::operator=(SOCKET s) {
    if (!IsSockConnected(s)) return;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bConnected && m_hSocket) CloseClientLocked(50);
    m_hSocket = s;
    m_bConnected = 1;
    m_bOwnSocket = 0;
}

void CWSocket::SetTimeOutTime(DWORD connectMs, DWORD sendMs, DWORD receiveMs) {
    m_dwConnectTimeout = connectMs;
    m_dwSendTimeout = sendMs;
    m_dwReceiveTimeout = receiveMs;
}

void CWSocket::CloseClientLocked(DWORD pauseMs) {
    if (!m_hSocket) return;
    ShutAndClose(m_hSocket, pauseMs);
    m_hSocket = 0;
    m_bConnected = 0;
}

void CWSocket::Close() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bConnected && m_hSocket) CloseClientLocked(50);
}

void CWSocket::SlopServer() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_hSocket) return;
    int connected = m_bConnected;
    CloseClientLocked(50);
    m_bConnected = connected;
}

void CWSocket::Stop() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_bStopRequested = true;
    m_bWatchRun = 0;
    // A running read is ended by its watchdog, which closes under this lock as well.
    if (!m_bReading) CloseClientLocked(50);
}

int CWSocket::IsSockConnected(SOCKET s) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s, &readable);
    timeval none{0, 0};
    return select(0, &readable, nullptr, nullptr, &none) == 0 ? 1 : 0;
}

SOCKET CWSocket::UsableSocket() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bStopRequested || !m_bConnected || !m_hSocket) {
        m_nLastError = -1;
        return 0;
    }
    return m_hSocket;
}

int CWSocket::Connection(unsigned long ip, int port) {
    SOCKET s = INVALID_SOCKET;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bConnected && m_hSocket) CloseClientLocked(50);
        if (m_bStopRequested) return 0;
        if (!IsTcpPort(port)) {
            m_nLastError = kNoSuchPortError;
            return 0;
        }
        s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (s == INVALID_SOCKET) {
            m_nLastError = WSAGetLastError();
            return 0;
        }
        m_hSocket = s;
    }
    auto fail = [&] {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_hSocket == s) {  // not closed meanwhile by Stop
            closesocket(s);
            m_hSocket = 0;
        }
        return 0;
    };
    if (!SetTimeoutOption(s, SO_SNDTIMEO, m_dwSendTimeout) ||
        !SetTimeoutOption(s, SO_RCVTIMEO, m_dwReceiveTimeout))
        return fail();
    if (!SetBlocking(s, false)) {
        CRunLog::GetInstance()->WriteLog(L"%s", L"WSocket::SettingSocket Fail!");
        return fail();
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(ip);
    peer.sin_port = htons(static_cast<u_short>(port));
    connect(s, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);

    // The wait goes in slices so that a stop from another thread ends it early.
    const ULONGLONG deadline = GetTickCount64() + m_dwConnectTimeout;
    for (;;) {
        ULONGLONG now = GetTickCount64();
        DWORD slice =
            static_cast<DWORD>((std::min)(deadline - (std::min)(now, deadline), ULONGLONG{kConnectSliceMs}));
        int ready = WaitWritable(s, slice);
        if (ready < 0 || m_bStopRequested) return fail();
        if (ready > 0) break;
        if (GetTickCount64() >= deadline) return fail();
    }
    if (!SetBlocking(s, true)) return fail();
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bStopRequested || m_hSocket != s) return 0;
    m_bOwnSocket = 1;
    m_bConnected = 1;
    return 1;
}

int CWSocket::SendData(const char* data, int len) {
    SOCKET s = UsableSocket();
    if (!s) return -1;
    // A blocking send may still take only part of a long buffer: go on until all is sent.
    int sent = 0;
    while (sent < len) {
        int n = send(s, data + sent, len - sent, 0);
        if (n == SOCKET_ERROR) {
            m_nLastError = WSAGetLastError();
            return -1;
        }
        sent += n;
    }
    return sent;
}

int CWSocket::SendData(CString text) {
    const std::string bytes = DeviceBytes(text);
    return SendData(bytes.data(), static_cast<int>(bytes.size()));
}
