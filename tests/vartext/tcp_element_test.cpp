// The TCP/IP element against loopback peers made with plain Winsock: a reply, a silent peer, a
// refused connection with its box, a peer that closes, a stop from another thread at any moment,
// and a long run of requests that leaves no handle behind.
#include "vartext/LoopbackPeer.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "support/HandleCount.h"
#include "support/MessageBoxHook.h"

namespace {

TEXT_TCPIP_PAR ElementFor(int port, const CString& command) {
    TEXT_TCPIP_PAR e;
    e.m_dwIPAdress = static_cast<long>(LoopbackIp());
    e.m_nPort = port;
    e.m_csCmd = command;
    return e;
}

// Reads exactly the command's bytes, then answers.
LoopbackPeer::Serve Answering(size_t commandBytes, std::string answer, std::string* received = nullptr) {
    return [=](SOCKET s) {
        std::string got = ReceiveBytes(s, commandBytes);
        if (received) *received = got;
        SendBytes(s, answer);
    };
}

TEST(TcpElement, TakesThePeersReplyAsItsText) {
    const CString longCommand(std::wstring(9000, L'c').c_str());
    const struct {
        const char* name;
        CString command;
        std::string wire, reply;
        const wchar_t* text;
    } cases[] = {
        {"short", L"GET\u00e9", "GET\xe9", "OK", L"OK"},
        // Longer than the receive buffer, the command still goes out whole.
        {"long command", longCommand, std::string(9000, 'c'), "1", L"1"},
        // A reply that fills the buffer is taken whole and nothing is read past it.
        {"full reply", L"Q", "Q", std::string(8192, 'r'), nullptr},
        {"code page", L"Q", "Q", "\xe9t\xe9", L"\u00e9t\u00e9"},
        {"zero byte", L"Q", "Q", std::string("AB\0CD", 5), L"AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string received;
        TEXT_TCPIP_PAR e;
        {
            LoopbackPeer peer(Answering(c.wire.size(), c.reply, &received));
            e = ElementFor(peer.Port(), c.command);
            ASSERT_EQ(1, e.GotoNext());
        }
        EXPECT_EQ(c.wire, received);
        const CString text = c.text ? CString(c.text) : CString(std::wstring(8192, L'r').c_str());
        EXPECT_EQ(text, e.GetText());
        ASSERT_EQ(1u, e.m_vSentString.size());
        EXPECT_EQ(text, e.m_vSentString[0]);
        EXPECT_EQ(nullptr, e.m_pSocket);
    }
}

TEST(TcpElement, SyncAfterMarkReturnsToTheReplyOfThatMark) {
    int answer = 0;
    LoopbackPeer peer([&](SOCKET s) { ReceiveBytes(s, 1), SendBytes(s, "R" + std::to_string(++answer)); }, 3);
    TEXT_TCPIP_PAR e = ElementFor(peer.Port(), L"?");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"R3", e.GetText());
    e.SyncAfterMark(1);
    EXPECT_EQ(L"R1", e.GetText());
    e.SyncAfterMark(2);
    EXPECT_EQ(L"R2", e.GetText());
}

TEST(TcpElement, SilentOrClosingPeerGivesNoValueAndNoBox) {
    const struct {
        const char* name;
        LoopbackPeer::Serve serve;
        long long atLeastMs, atMostMs;
    } cases[] = {
        // The watchdog counts whole seconds: a limit of 1 s ends after one to two seconds.
        {"silent", [](SOCKET s) { ReceiveBytes(s, 1u << 20); }, 900, 3500},
        {"closes", [](SOCKET s) { ReceiveBytes(s, 3); }, 0, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxHook boxes;
        LoopbackPeer peer(c.serve);
        TEXT_TCPIP_PAR e = ElementFor(peer.Port(), L"GET");
        int result = -1;
        const long long ms = ElapsedMs([&] { result = e.GotoNext(); });
        EXPECT_EQ(0, result);
        EXPECT_GE(ms, c.atLeastMs);
        EXPECT_LE(ms, c.atMostMs);
        EXPECT_TRUE(e.m_csCurrentRec.IsEmpty());
        EXPECT_TRUE(e.m_vSentString.empty());
        EXPECT_EQ(L"GET", e.GetText());
        e.m_csCmd.Empty();
        EXPECT_EQ(L"TCP:Give me string", e.GetText());
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST(TcpElement, EmptyCommandSendsNothingAndGivesNoValue) {
    LoopbackPeer peer([](SOCKET s) { ReceiveBytes(s, 1u << 20); });
    TEXT_TCPIP_PAR e = ElementFor(peer.Port(), L"");
    EXPECT_EQ(0, e.GotoNext());
    EXPECT_EQ(L"TCP:Give me string", e.GetText());
}

TEST(TcpElement, RefusedConnectionIsShownInABox) {
    CString key = L"IDS_TCP_LINK_ERR", text = L"No link to %s (100%)";
    CLang::Instance()->SetString(key, text);
    MessageBoxHook boxes;
    TEXT_TCPIP_PAR e = ElementFor(FreePort(), L"GET");
    e.m_iConnectTimerout = 300;
    EXPECT_EQ(0, e.GotoNext());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"No link to %s (100%)", boxes.Shown()[0].text);
    EXPECT_EQ(L"", boxes.Shown()[0].caption);
    EXPECT_EQ(nullptr, boxes.Shown()[0].owner);
    EXPECT_EQ(nullptr, e.m_pSocket);
}

// A stored port outside 1 to 65535 is no port at all: the element fails as it does for a peer
// that cannot be reached, with its box, and nothing reaches the peer on the port that the
// number would wrap to.
TEST(TcpElement, PortOutsideItsRangeReachesNoPeer) {
    CString key = L"IDS_TCP_LINK_ERR", text = L"No link";
    CLang::Instance()->SetString(key, text);
    std::atomic<int> served{0};
    const LoopbackPeer::Serve answer = Answering(3, "OK");
    LoopbackPeer peer(
        [&](SOCKET s) {
            ++served;
            answer(s);
        },
        6);
    const int p = peer.Port();
    for (int port : {p + 65536, p - 65536, 0, 65536, -1}) {
        SCOPED_TRACE(port);
        MessageBoxHook boxes;
        TEXT_TCPIP_PAR e = ElementFor(port, L"GET");
        e.m_iConnectTimerout = 300;
        EXPECT_EQ(0, e.GotoNext());
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(L"No link", boxes.Shown()[0].text);
        EXPECT_TRUE(e.m_vSentString.empty());
    }
    EXPECT_EQ(0, served.load());
    // The peer is there to be reached on its own port.
    TEXT_TCPIP_PAR e = ElementFor(p, L"GET");
    EXPECT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"OK", e.GetText());
    EXPECT_EQ(1, served.load());
}

// A stop may land before the connection, during it, between the send and the read, inside the
// read or after the request: each time GotoNext ends at once with no value, no box is shown for
// the operator's own stop, and nothing is used after it was deleted.
TEST(TcpElement, StopNowFromAnotherThreadAtAnyMoment) {
    LoopbackPeer peer([](SOCKET s) { ReceiveBytes(s, 1u << 20); }, 1000);
    MessageBoxHook boxes;
    std::mt19937 random(11);
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE(round);
        TEXT_TCPIP_PAR e = ElementFor(peer.Port(), L"GET");
        e.m_iReceiveTimerout = 20000;
        std::atomic<bool> done{false};
        const int delayUs = static_cast<int>(random() % 20000);
        // The operator keeps pressing stop until the mark ends, as a host's stop button does.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            while (!done) {
                e.StopNow(nullptr);
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
        int result = -1;
        const long long ms = ElapsedMs([&] { result = e.GotoNext(); });
        done = true;
        stopper.join();
        EXPECT_EQ(0, result);
        EXPECT_LE(ms, 3000);
        EXPECT_EQ(nullptr, e.m_pSocket);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(TcpElement, HandleCountStaysFlatOverManyRequests) {
    constexpr int kWarmUp = 3, kRequests = 200;
    LoopbackPeer peer(Answering(3, "OK"), kWarmUp + kRequests);
    TEXT_TCPIP_PAR e = ElementFor(peer.Port(), L"GET");
    // The first requests make Winsock's and the run log's lasting handles.
    for (int i = 0; i < kWarmUp; ++i) ASSERT_EQ(1, e.GotoNext());
    Sleep(200);  // the peer closes its end of the last one
    const int before = OpenHandleCount();
    for (int i = 0; i < kRequests; ++i) ASSERT_EQ(1, e.GotoNext()) << i;
    Sleep(200);
    // Wine keeps a couple of handles of its own now and then; a leak would show one a request.
    EXPECT_LE(OpenHandleCount(), before + 2);
}

}  // namespace
