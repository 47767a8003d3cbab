// A TCP peer on the loopback address for the socket tests, written with plain Winsock so that
// it shares nothing with the code under test. Each accepted connection is handed, in order, to
// the test's function on the peer's own thread; the connection is closed when that returns.
#pragma once

#include <winsock2.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

inline unsigned long LoopbackIp() { return 0x7F000001; }  // 127.0.0.1, host byte order

// Holds one Winsock use for the test's own sockets.
struct TestWinsock {
    TestWinsock() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~TestWinsock() { WSACleanup(); }
};

// A socket bound to the loopback address on a port of the system's choice, given in port.
inline SOCKET BindLoopback(int& port) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(LoopbackIp());
    bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local);
    int length = sizeof local;
    getsockname(s, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    return s;
}

// A port on which nothing listens: bound once, then closed.
inline int FreePort() {
    TestWinsock winsock;
    int port = 0;
    closesocket(BindLoopback(port));
    return port;
}

// Reads until n bytes came or the peer closed; what came.
inline std::string ReceiveBytes(SOCKET s, size_t n) {
    std::string got;
    char chunk[4096];
    while (got.size() < n) {
        int r = recv(s, chunk, static_cast<int>((std::min)(sizeof chunk, n - got.size())), 0);
        if (r <= 0) break;
        got.append(chunk, static_cast<size_t>(r));
    }
    return got;
}

inline bool SendBytes(SOCKET s, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int r = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (r <= 0) return false;
        sent += static_cast<size_t>(r);
    }
    return true;
}

class LoopbackPeer {
public:
    using Serve = std::function<void(SOCKET)>;

    // Accepts `connections` clients one after the other.
    explicit LoopbackPeer(Serve serve, int connections = 1) : m_serve(std::move(serve)) {
        m_listening = BindLoopback(m_port);
        listen(m_listening, 16);
        m_thread = std::thread([this, connections] {
            for (int i = 0; i < connections; ++i) {
                SOCKET client = accept(m_listening, nullptr, nullptr);
                if (client == INVALID_SOCKET) return;
                m_serve(client);
                closesocket(client);
            }
        });
    }
    ~LoopbackPeer() {
        closesocket(m_listening);  // ends an accept that still waits
        m_thread.join();
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return m_port; }

private:
    TestWinsock m_winsock;
    Serve m_serve;
    SOCKET m_listening = INVALID_SOCKET;
    int m_port = 0;
    std::thread m_thread;
};

// Milliseconds that fn took.
template <typename Fn>
long long ElapsedMs(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}
