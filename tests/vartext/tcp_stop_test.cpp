// Stopping a request from another thread at any moment, the one-shot sender with its box, and
// that a long run of requests leaves no handle behind.
#include "vartext/LoopbackPeer.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include "support/HandleCount.h"
#include "support/MessageBoxHook.h"

#include <atomic>
#include <memory>
#include <random>

namespace {

// A peer that takes any number of connections and never answers until told to go.
class SilentPeer {
public:
    SilentPeer() : m_peer([this](SOCKET s) { ReceiveBytes(s, 1u << 20); }, 1000) {}
    int Port() const { return m_peer.Port(); }

private:
    LoopbackPeer m_peer;
};

TEST(TcpStop, StopFromAnotherThreadEndsTheRequestAtAnyMoment) {
    SilentPeer peer;
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        CWSocket client;
        client.SetTimeOutTime(2000, 2000, 30000);
        const int delayUs = static_cast<int>(random() % 30000);
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            client.Stop();
        });
        char buf[64];
        int read = 0;
        long long ms = ElapsedMs([&] {
            if (client.Connection(LoopbackIp(), peer.Port()) == 1)
                read = client.ReadData(buf, sizeof buf, 30);
        });
        stopper.join();
        EXPECT_LE(read, 0);
        EXPECT_LE(ms, 3000);
        EXPECT_EQ(0u, client.GetSocket());
        // Whatever came first, nothing further starts.
        EXPECT_EQ(0, client.Connection(LoopbackIp(), peer.Port()));
        EXPECT_EQ(-1, client.ReadData(buf, sizeof buf, 30));
    }
}

TEST(TcpStop, StopEndsAConnectThatWouldWaitLong) {
    CWSocket client;
    client.SetTimeOutTime(20000, 1000, 1000);
    std::thread stopper([&] {
        Sleep(200);
        client.Stop();
    });
    int result = 1;
    long long ms = ElapsedMs([&] { result = client.Connection(LoopbackIp(), FreePort()); });
    stopper.join();
    EXPECT_EQ(0, result);
    EXPECT_LE(ms, 3000);
}

TEST(TcpStop, ClearingTheWatchSwitchEndsARunningRead) {
    SilentPeer peer;
    CWSocket client;
    client.SetTimeOutTime(2000, 2000, 30000);
    ASSERT_EQ(1, client.Connection(LoopbackIp(), peer.Port()));
    std::thread stopper([&] {
        Sleep(300);
        client.m_bWatchRun = 0;
    });
    char buf[64];
    int read = 0;
    long long ms = ElapsedMs([&] { read = client.ReadData(buf, sizeof buf, 30); });
    stopper.join();
    EXPECT_EQ(-1, read);
    EXPECT_LE(ms, 3000);
}

TEST(TcpSendOnce, SendsTheTextAndClosesWithoutReading) {
    std::string got;
    {
        LoopbackPeer peer([&](SOCKET s) { got = ReceiveBytes(s, 1u << 20); });
        std::wstring port = std::to_wstring(peer.Port());
        std::wstring text(3000, L'x');  // longer than any fixed buffer
        text += L"\u00e9\u4e2d";
        CMyTCPConnect sender;
        EXPECT_TRUE(sender.SendStrByTcpIp(LoopbackIp(), port.data(), 2000, 2000, text.data()));
    }  // the peer has read up to the close
    EXPECT_EQ(std::string(3000, 'x') + "\xe9\x2d", got);
}

TEST(TcpSendOnce, FailedConnectionIsShownInABox) {
    MessageBoxHook boxes(IDOK);
    std::wstring letters = L"abc";  // no number: port 0
    std::wstring text = L"x";
    CMyTCPConnect sender;
    EXPECT_FALSE(sender.SendStrByTcpIp(LoopbackIp(), letters.data(), 300, 300, text.data()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"ZO_VIZ", boxes.Shown()[0].caption);
    // No language file is loaded here, so the text is the key itself.
    EXPECT_EQ(L"ids_tcp_link_err", boxes.Shown()[0].text);
}

// The server's side of a request: one command in, "OK:" and the command out.
void AnswerOk(unsigned long clientSocket, int, char*) {
    const SOCKET s = static_cast<SOCKET>(clientSocket);
    std::string command = ReceiveBytes(s, 4);
    SendBytes(s, "OK:" + command);
    ReceiveBytes(s, 1);  // until the client closes
    closesocket(s);
}

TEST(TcpHandles, TwoHundredRequestsLeaveNoHandleBehind) {
    // Both ends are the class's own, so the server's threads and sockets are counted too.
    const int port = FreePort();
    CWSocket server;
    ASSERT_EQ(1, server.CreateServer(port, 8));
    ASSERT_EQ(1, server.StartServer(AnswerOk));
    auto request = [&] {
        CWSocket client;
        client.SetTimeOutTime(2000, 2000, 5000);
        ASSERT_EQ(1, client.Connection(LoopbackIp(), port));
        ASSERT_EQ(4, client.SendData(CString(L"PING")));
        char buf[8192];
        ASSERT_EQ(7, client.ReadData(buf, sizeof buf, 5));
        EXPECT_EQ("OK:PING", std::string(buf, 7));
    };
    request();  // the first one loads what stays loaded
    Sleep(200);
    const int before = OpenHandleCount();
    for (int i = 0; i < 200; ++i) request();
    Sleep(200);  // the last client thread closes its socket and ends
    EXPECT_LE(OpenHandleCount(), before + 2);
}

}  // namespace
