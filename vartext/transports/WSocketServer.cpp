// The server half: a listening socket, an accept thread, and one thread per client that runs
// the host's callback. The threads take copies of what they need, never this object.
#include <winsock2.h>

#include "vartext/transports/WSocket.h"

#include <cstdio>
#include <memory>

#include "vartext/transports/WinsockUse.h"

namespace {

struct AcceptStart {
    SOCKET listening;
    int port;
    TCP_SERVER_CALLBACK callback;
};

struct ClientStart {
    SOCKET client;
    int port;
    char ip[32];
    TCP_SERVER_CALLBACK callback;
};

void FormatAddress(const sockaddr_in& peer, char* out, size_t room) {
    const auto* b = reinterpret_cast<const unsigned char*>(&peer.sin_addr.s_addr);
    snprintf(out, room, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

}  // namespace

void CWSocket::CloseServerSocket() {
    ShutAndClose(m_hServerSocket, 50);
    m_hServerSocket = 0;
    m_bServerValid = 0;
}

int CWSocket::CreateServer(int port, int backlog) {
    if (m_bServerValid && m_hServerSocket) CloseServerSocket();
    if (!IsTcpPort(port)) {
        m_nLastError = kNoSuchPortError;
        return 0;
    }
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
        m_nLastError = WSAGetLastError();
        return 0;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(static_cast<u_short>(port));
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 || listen(s, backlog) != 0) {
        m_nLastError = WSAGetLastError();
        closesocket(s);
        return 0;
    }
    m_hServerSocket = s;
    m_nServerPort = port;
    m_bServerValid = 1;
    m_bOwnServer = 1;
    return 1;
}

SOCKET CWSocket::Listen(char* ip) {
    if (!m_bServerValid || !m_hServerSocket) return INVALID_SOCKET;
    sockaddr_in peer{};
    int length = sizeof peer;
    SOCKET client = accept(m_hServerSocket, reinterpret_cast<sockaddr*>(&peer), &length);
    if (client == INVALID_SOCKET) {
        m_nLastError = WSAGetLastError();
        return INVALID_SOCKET;
    }
    if (ip) FormatAddress(peer, ip, 16);
    return client;
}

int CWSocket::StartServer(TCP_SERVER_CALLBACK callback) {
    if (!m_bServerValid || !m_hServerSocket) return -1;
    auto start = std::make_unique<AcceptStart>(AcceptStart{m_hServerSocket, m_nServerPort, callback});
    m_hServerThread.reset(CreateThread(nullptr, 0, ServerProc, start.get(), 0, nullptr));
    if (!m_hServerThread) {
        m_nLastError = static_cast<int>(GetLastError());
        return 0;
    }
    start.release();  // the thread frees it
    return 1;
}

int CWSocket::StopServer() {
    if (m_bServerValid && m_hServerSocket) CloseServerSocket();
    return 1;
}

void CWSocket::CloseServer() { StopServer(); }

DWORD WINAPI CWSocket::ServerProc(void* param) {
    if (!param) return static_cast<DWORD>(-1);
    const AcceptStart start = *std::unique_ptr<AcceptStart>(static_cast<AcceptStart*>(param));
    // Its own use of Winsock: the object that started the thread may end its use first.
    WinsockUse winsock;
    for (;;) {
        sockaddr_in peer{};
        int length = sizeof peer;
        SOCKET client = accept(start.listening, reinterpret_cast<sockaddr*>(&peer), &length);
        if (client == INVALID_SOCKET) return 0;  // the listening socket was closed
        auto record = std::make_unique<ClientStart>(ClientStart{client, start.port, {}, start.callback});
        FormatAddress(peer, record->ip, sizeof record->ip);
        UniqueKernelHandle thread(CreateThread(nullptr, 0, DealProc, record.get(), 0, nullptr));
        if (thread)
            record.release();  // the thread frees it
        else
            closesocket(client);  // nobody else will ever own it
    }
}

DWORD WINAPI CWSocket::DealProc(void* param) {
    if (!param) return static_cast<DWORD>(-1);
    ClientStart client = *std::unique_ptr<ClientStart>(static_cast<ClientStart*>(param));
    WinsockUse winsock;
    // Nothing may leave a thread procedure; a failing callback ends only this client's thread.
    try {
        client.callback(static_cast<unsigned long>(client.client), client.port, client.ip);
    } catch (...) {
        return static_cast<DWORD>(-1);
    }
    return 0;
}
