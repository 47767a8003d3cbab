// The threaded server: several clients at once, each on its own thread in the host's callback,
// and the listening socket's life.
#include "vartext/LoopbackPeer.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

constexpr int kClients = 5;

// What the callback saw; the callback is a plain function, so its state is here.
std::atomic<int> g_inside{0};
std::atomic<int> g_mostInside{0};
std::mutex g_seenLock;
std::vector<std::string> g_seenIps;
std::vector<int> g_seenPorts;

// Echoes one byte after waiting until every client is inside at the same time.
void EchoWhenAllArrived(unsigned long clientSocket, int port, char* ip) {
    const SOCKET s = static_cast<SOCKET>(clientSocket);
    int now = ++g_inside;
    int most = g_mostInside;
    while (now > most && !g_mostInside.compare_exchange_weak(most, now)) {
    }
    {
        std::lock_guard<std::mutex> guard(g_seenLock);
        g_seenIps.push_back(ip);
        g_seenPorts.push_back(port);
    }
    for (int i = 0; i < 5000 && g_mostInside < kClients; ++i) Sleep(1);
    std::string got = ReceiveBytes(s, 1);
    SendBytes(s, got);
    --g_inside;
    closesocket(s);  // the callback owns the socket
}

void Throws(unsigned long clientSocket, int, char*) {
    closesocket(static_cast<SOCKET>(clientSocket));
    throw 1;
}

TEST(TcpServer, SeveralClientsAreServedAtOnce) {
    const int port = FreePort();
    CWSocket server;
    ASSERT_EQ(1, server.CreateServer(port, 8));
    ASSERT_EQ(1, server.StartServer(EchoWhenAllArrived));

    std::vector<std::unique_ptr<CWSocket>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<CWSocket>());
        clients.back()->SetTimeOutTime(2000, 2000, 10000);
        ASSERT_EQ(1, clients.back()->Connection(LoopbackIp(), port));
        char c = static_cast<char>('0' + i);
        ASSERT_EQ(1, clients.back()->SendData(&c, 1));
    }
    for (int i = 0; i < kClients; ++i) {
        char c = 0;
        EXPECT_EQ(1, clients[i]->ReadData(&c, 1, 8));
        EXPECT_EQ('0' + i, c);
    }
    EXPECT_EQ(kClients, g_mostInside.load());
    std::lock_guard<std::mutex> guard(g_seenLock);
    EXPECT_EQ(std::vector<std::string>(kClients, "127.0.0.1"), g_seenIps);
    EXPECT_EQ(std::vector<int>(kClients, port), g_seenPorts);
}

TEST(TcpServer, StoppedServerTakesNoMoreClients) {
    const int port = FreePort();
    CWSocket server;
    ASSERT_EQ(1, server.CreateServer(port, 4));
    ASSERT_EQ(1, server.StartServer(Throws));  // a throwing callback ends only its own thread
    CWSocket first;
    EXPECT_EQ(1, first.Connection(LoopbackIp(), port));
    EXPECT_EQ(1, server.StopServer());
    EXPECT_EQ(0u, server.GetServerSocket());
    CWSocket late;
    late.SetTimeOutTime(500, 500, 500);
    EXPECT_EQ(0, late.Connection(LoopbackIp(), port));
}

TEST(TcpServer, ListeningSocketLife) {
    CWSocket server;
    char ip[16] = "unchanged";
    EXPECT_EQ(INVALID_SOCKET, server.Listen(ip));
    EXPECT_EQ(-1, server.StartServer(Throws));
    EXPECT_EQ(1, server.StopServer());

    const int port = FreePort();
    ASSERT_EQ(1, server.CreateServer(port, 4));
    // The second one closes the first, or the port would still be taken.
    ASSERT_EQ(1, server.CreateServer(port, 4));
    EXPECT_NE(0u, server.GetServerSocket());

    CWSocket client;
    ASSERT_EQ(1, client.Connection(LoopbackIp(), port));
    SOCKET accepted = server.Listen(ip);
    ASSERT_NE(INVALID_SOCKET, accepted);
    EXPECT_STREQ("127.0.0.1", ip);
    closesocket(accepted);

    CWSocket other;
    EXPECT_EQ(0, other.CreateServer(port, 4));  // taken by the first server
    EXPECT_NE(0, other.GetError());
}

// A port outside 1 to 65535 is refused, whatever port the number would wrap to: nothing listens.
TEST(TcpServer, RefusesAPortOutsideItsRange) {
    const int port = FreePort();
    for (int outside : {port + 65536, port - 65536, 0, 65536, -1}) {
        SCOPED_TRACE(outside);
        CWSocket server;
        EXPECT_EQ(0, server.CreateServer(outside, 4));
        EXPECT_EQ(WSAEADDRNOTAVAIL, server.GetError());
        EXPECT_EQ(0u, server.GetServerSocket());
        EXPECT_EQ(-1, server.StartServer(Throws));
        CWSocket client;
        client.SetTimeOutTime(300, 300, 300);
        EXPECT_EQ(0, client.Connection(LoopbackIp(), port));
    }
}

}  // namespace
