// The TCP client against loopback peers made here: replies of every size around the buffer,
// long commands, silent and closing peers, refused connections and time-outs.
#include "vartext/LoopbackPeer.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

std::unique_ptr<CWSocket> Connected(int port, DWORD receiveMs = 10000) {
    auto s = std::make_unique<CWSocket>();
    s->SetTimeOutTime(2000, 2000, receiveMs);
    EXPECT_EQ(1, s->Connection(LoopbackIp(), port));
    return s;
}

TEST(TcpClient, ReplyOfEverySizeAroundTheBufferStaysInsideIt) {
    for (size_t size : {size_t{1}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{20000}}) {
        SCOPED_TRACE(size);
        const std::string reply = Pattern(size);
        std::string command;
        LoopbackPeer peer([&](SOCKET s) {
            command = ReceiveBytes(s, 3);
            SendBytes(s, reply);
            ReceiveBytes(s, 1);  // hold the line open until the client closes
        });
        auto client = Connected(peer.Port());
        EXPECT_EQ(3, client->SendData("GET", 3));

        std::vector<char> buf(8192 + 64, '#');
        int n = client->ReadData(buf.data(), 8192, 5);
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 8192);
        EXPECT_EQ(reply.substr(0, static_cast<size_t>(n)), std::string(buf.data(), static_cast<size_t>(n)));
        EXPECT_EQ(std::string(64, '#'), std::string(buf.data() + 8192, 64));
        client->Close();
        EXPECT_EQ(0u, client->GetSocket());
        client.reset();
        EXPECT_EQ("GET", command);
    }
}

TEST(TcpClient, TextsAreSentWholeAsLowBytes) {
    struct Case {
        CString text;
        std::string bytes;
    };
    const std::string longText = Pattern(5000);
    const Case cases[] = {
        {L"AB\u00e9\u4e2d", "AB\xe9\x2d"},
        {CString(std::wstring(longText.begin(), longText.end()).c_str()), longText},
        {L"", ""},
    };
    for (const Case& c : cases) {
        std::string got;
        {
            LoopbackPeer peer([&](SOCKET s) { got = ReceiveBytes(s, 1u << 20); });
            auto client = Connected(peer.Port());
            EXPECT_EQ(static_cast<int>(c.bytes.size()), client->SendData(c.text));
        }  // the client's close ends the peer's read, and the peer ends with it
        EXPECT_EQ(c.bytes, got);
    }
}

TEST(TcpClient, SilentPeerIsCutByTheWatchdog) {
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    LoopbackPeer peer([&](SOCKET) { WaitForSingleObject(done, 20000); });
    auto client = Connected(peer.Port(), 20000);
    char buf[8192];
    int n = 0;
    long long ms = ElapsedMs([&] { n = client->ReadData(buf, sizeof buf, 1); });
    EXPECT_EQ(-1, n);
    EXPECT_GE(ms, 900);
    EXPECT_LE(ms, 4000);
    // The watchdog closed the socket: nothing more goes through it.
    EXPECT_EQ(-1, client->SendData("x", 1));
    EXPECT_EQ(-1, client->GetError());
    SetEvent(done);
    client.reset();
    CloseHandle(done);
}

TEST(TcpClient, PeerThatClosesGivesZero) {
    LoopbackPeer peer([](SOCKET) {});
    auto client = Connected(peer.Port());
    char buf[16];
    EXPECT_EQ(0, client->ReadData(buf, sizeof buf, 5));
}

TEST(TcpClient, WithoutConnectionNothingIsSentOrRead) {
    CWSocket client;
    char buf[16];
    EXPECT_EQ(-1, client.SendData("x", 1));
    EXPECT_EQ(-1, client.GetError());
    EXPECT_EQ(-1, client.ReadData(buf, sizeof buf, 1));
    EXPECT_EQ(-1, client.GetError());
    client.Close();  // nothing to close
}

TEST(TcpClient, RefusedConnectionFailsWithinItsTimeOut) {
    const int port = FreePort();
    for (DWORD timeout : {DWORD{0}, DWORD{300}, DWORD{1500}}) {
        SCOPED_TRACE(timeout);
        CWSocket client;
        client.SetTimeOutTime(timeout, 1000, 1000);
        int result = 1;
        long long ms = ElapsedMs([&] { result = client.Connection(LoopbackIp(), port); });
        EXPECT_EQ(0, result);
        EXPECT_EQ(0u, client.GetSocket());
        EXPECT_LE(ms, static_cast<long long>(timeout) + 1500);
    }
}

TEST(TcpClient, SocketStateIsReadFromTheSocket) {
    LoopbackPeer peer([](SOCKET s) {
        SendBytes(s, "data");
        ReceiveBytes(s, 1);
    });
    auto client = Connected(peer.Port());
    const SOCKET s = client->GetSocket();
    Sleep(200);  // let the data arrive
    EXPECT_EQ(0, client->IsSockConnected(s));
    {
        CWSocket adopted(s);  // unread data: not taken
        EXPECT_EQ(0u, adopted.GetSocket());
    }
    char buf[16];
    EXPECT_EQ(4, client->ReadData(buf, sizeof buf, 2));
    EXPECT_EQ(1, client->IsSockConnected(s));
    {
        CWSocket adopted(s);  // taken, never closed by the adopter
        EXPECT_EQ(s, adopted.GetSocket());
    }
    EXPECT_EQ(1, client->SendData("x", 1));  // the peer ends on this byte and closes
    Sleep(200);
    EXPECT_EQ(0, client->IsSockConnected(s));
}

}  // namespace
