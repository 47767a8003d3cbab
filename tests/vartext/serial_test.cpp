// The serial transport on real ports: com3 and com12 are pseudo-terminals whose other ends the
// tests play as the device, com4 cannot be opened (as a port that another program holds) and
// com7 does not exist.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "SerialPeer.h"
#include "support/MessageBoxHook.h"
#include "vartext/transports/AsnComm.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows what the port was opened with.
class TestComm : public CAsnComm {
public:
    HANDLE Port() const { return m_hComm.get(); }
    using CAsnComm::GetPartiBit;
};

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::string Text(const char* buf, unsigned long size) { return std::string(buf, size); }

class Serial : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.Ok()) << "no device end for com3: run the suite through scripts/test.sh";
        comm.SetParameter(8, 0, 0);
        ASSERT_EQ(1, comm.Open(3, 9600));
        peer.Drain();
    }

    SerialPeer peer{3};
    TestComm comm;
    char buf[8192] = {};
};

TEST(SerialOpen, OpensByNumberAndReportsWhyNot) {
    struct Case {
        int port, baud, opened;
        DWORD error;
    };
    const Case cases[] = {
        {3, 9600, 1, 0},
        {12, 9600, 1, 0},  // through the device namespace
        {7, 9600, 0, ERROR_FILE_NOT_FOUND},
        {4, 9600, 0, ERROR_ACCESS_DENIED},
        {3, 0, 0, ERROR_INVALID_PARAMETER},
        {3, -9600, 0, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "COM" << c.port << " at " << c.baud);
        CAsnComm comm;
        comm.SetParameter(8, 0, 0);
        SetLastError(0);
        EXPECT_EQ(c.opened, comm.Open(c.port, c.baud));
        EXPECT_EQ(c.opened, comm.GetOpenState());
        if (!c.opened) {
            EXPECT_EQ(c.error, GetLastError());
            continue;
        }
        // The bytes reach the device end of this very port.
        SerialPeer peer(c.port);
        ASSERT_TRUE(peer.Ok());
        peer.Drain();
        EXPECT_EQ(1, comm.SendData("ping", 4));
        EXPECT_EQ("ping", peer.Read(4, 2000));
    }
}

TEST(SerialOpen, TimeoutsFollowTheBaudRate) {
    struct Case {
        int baud;
        DWORD interval, perByte;
        bool lineKeepsRate;  // a pseudo-terminal keeps only the rates that Unix terminals know
    };
    const Case cases[] = {
        {300, 69, 49, true},  // 14400 / 300 = 48
        {9600, 22, 2, true}, {14400, 22, 2, false}, {19200, 21, 1, true}, {115200, 21, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        TestComm comm;
        comm.SetParameter(8, 0, 0);
        ASSERT_EQ(1, comm.Open(3, c.baud));
        COMMTIMEOUTS t{};
        ASSERT_TRUE(GetCommTimeouts(comm.Port(), &t));
        EXPECT_EQ(c.interval, t.ReadIntervalTimeout);
        EXPECT_EQ(0u, t.ReadTotalTimeoutMultiplier);
        EXPECT_EQ(0u, t.ReadTotalTimeoutConstant);
        EXPECT_EQ(c.perByte, t.WriteTotalTimeoutMultiplier);
        EXPECT_EQ(20u, t.WriteTotalTimeoutConstant);
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        ASSERT_TRUE(GetCommState(comm.Port(), &dcb));
        if (c.lineKeepsRate) {
            EXPECT_EQ(static_cast<DWORD>(c.baud), dcb.BaudRate);
        }
    }
}

TEST_F(Serial, OpenOnAnOpenPortChangesNothingAndCloseIsIdempotent) {
    const HANDLE port = comm.Port();
    EXPECT_EQ(1, comm.Open(12, 4800));
    EXPECT_EQ(port, comm.Port());
    EXPECT_EQ(9600, comm.m_nBaudRate);

    comm.Close();
    EXPECT_EQ(0, comm.GetOpenState());
    comm.Close();
    EXPECT_EQ(0, comm.SendData("x", 1));
    EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, 50));
    EXPECT_EQ(0, comm.SetupQueue(1024, 1024));
    EXPECT_EQ(0, comm.ResetParity('n'));
    // Closed for real: another object can open the port again.
    CAsnComm again;
    again.SetParameter(8, 0, 0);
    EXPECT_EQ(1, again.Open(3, 9600));
}

TEST_F(Serial, QueueSizesAreStoredAndApplied) {
    EXPECT_EQ(1, comm.SetupQueue(8192, 4096));
    EXPECT_EQ(8192u, comm.m_dwInQueue);
    EXPECT_EQ(4096u, comm.m_dwOutQueue);
}

TEST(SerialSettings, ParityCodesHaveLetters) {
    TestComm comm;
    const std::pair<int, char> cases[] = {{0, 'n'}, {1, 'o'}, {2, 'e'}, {3, 'm'},
                                          {4, 's'}, {5, 'n'}, {-1, 'n'}};
    for (auto [code, letter] : cases) EXPECT_EQ(letter, comm.GetPartiBit(code)) << code;
}

TEST(SerialSettings, RefusedLineSettingsShowABoxAndLeaveThePortOpen) {
    MessageBoxHook boxes;
    CAsnComm comm;
    comm.SetParameter(8, 0, 7);  // no such stop-bits code
    EXPECT_EQ(1, comm.Open(3, 9600));
    EXPECT_EQ(1, comm.GetOpenState());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(L"The parameter is incorrect", boxes.Shown()[0].text);
}

TEST_F(Serial, ReplyEndsOnceTheLineIsQuiet) {
    // At 110 bit/s the line may pause 14400 / 110 + 21 = 151 ms within a reply: room enough
    // for a slow machine to relay the second half late.
    comm.Close();
    ASSERT_EQ(1, comm.Open(3, 110));
    std::thread device([&] {
        if (peer.Read(4, 5000) != "ID?\r") return;
        peer.Write("OK ");
        Sleep(5);
        peer.Write("42\r\n");
    });
    EXPECT_EQ(1, comm.SendData("ID?\r", 4));
    const unsigned long got = comm.ReadData(buf, sizeof buf, -1);
    device.join();
    EXPECT_EQ("OK 42\r\n", Text(buf, got));
}

TEST_F(Serial, APauseLongerThanTheIntervalEndsTheRead) {
    std::thread device([&] {
        peer.Write("AB");
        Sleep(300);
        peer.Write("CD");
    });
    const unsigned long first = comm.ReadData(buf, sizeof buf, -1);
    EXPECT_EQ("AB", Text(buf, first));
    const unsigned long second = comm.ReadData(buf, sizeof buf, 2000);
    device.join();
    EXPECT_EQ("CD", Text(buf, second));
}

TEST_F(Serial, AFullBufferIsNeverWrittenPast) {
    std::string reply;
    for (int i = 0; i < 40; ++i) reply += static_cast<char>('A' + i % 26);
    peer.Write(reply);
    char small[32];
    memset(small, 0x5A, sizeof small);
    const unsigned long got = comm.ReadData(small, 16, 2000);
    EXPECT_EQ(reply.substr(0, 16), Text(small, got));
    for (size_t i = 16; i < sizeof small; ++i) EXPECT_EQ(0x5A, small[i]) << i;
    // The rest stays on the line for the next read.
    const unsigned long rest = comm.ReadData(buf, sizeof buf, 2000);
    EXPECT_EQ(reply.substr(16), Text(buf, rest));
}

TEST_F(Serial, ASilentLineTimesOutAndTheNextReadWorks) {
    const auto start = Clock::now();
    EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, 100));
    const long long waited = MsSince(start);
    EXPECT_GE(waited, 90);
    EXPECT_LT(waited, 3000);

    peer.Write("late");
    const unsigned long got = comm.ReadData(buf, sizeof buf, 2000);
    EXPECT_EQ("late", Text(buf, got));
}

TEST_F(Serial, ALongCommandGoesOutWhole) {
    std::string command(20000, '\0');
    for (size_t i = 0; i < command.size(); ++i) command[i] = static_cast<char>('0' + i % 10);
    std::string received;
    std::thread device([&] { received = peer.Read(command.size(), 20000); });
    EXPECT_EQ(1, comm.SendData(command.data(), static_cast<unsigned long>(command.size())));
    device.join();
    EXPECT_EQ(command.size(), received.size());
    EXPECT_TRUE(received == command);
}

TEST_F(Serial, StopEndsAReadWithoutLimitAndHoldsUntilCleared) {
    std::thread stopper([&] {
        Sleep(200);
        comm.SetStopFlag();
    });
    const auto start = Clock::now();
    EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, -1));
    EXPECT_LT(MsSince(start), 3000);
    stopper.join();

    // Until its owner clears the flag, no read waits, even with a reply on the line.
    peer.Write("reply");
    Sleep(100);
    EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, -1));
    comm.m_bStop = 0;
    const unsigned long got = comm.ReadData(buf, sizeof buf, 2000);
    EXPECT_EQ("reply", Text(buf, got));
}

// A stop may come at any moment around the start of the read: before it, while the read is
// being started, or once it waits. None of them may be lost, or the marking thread hangs.
TEST_F(Serial, AStopAtAnyMomentEndsTheRead) {
    int lost = 0;
    for (int round = 0; round < 200; ++round) {
        comm.m_bStop = 0;
        std::atomic<bool> returned{false};
        bool rescued = false;
        std::thread stopper([&, round] {
            const auto until = Clock::now() + std::chrono::microseconds(round % 20 * 25);
            while (Clock::now() < until) {
            }
            comm.SetStopFlag();
            // A lost stop leaves the read waiting: a byte frees it, and the round counts.
            for (int i = 0; i < 300 && !returned; ++i) Sleep(10);
            if (!returned) {
                rescued = true;
                peer.Write("!");
            }
        });
        EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, -1));
        returned = true;
        stopper.join();
        if (rescued) {
            ++lost;
            peer.Drain();
        }
    }
    EXPECT_EQ(0, lost);
}

// Stops from another thread while the port is opened and closed again and again never touch
// a closed handle: the process's handle count stays where it was.
TEST(SerialStop, StopsDuringOpenAndCloseLeaveNoHandleBehind) {
    CAsnComm comm;
    comm.SetParameter(8, 0, 0);
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        while (!done) comm.SetStopFlag();
    });
    DWORD before = 0, after = 0;
    GetProcessHandleCount(GetCurrentProcess(), &before);
    char buf[16];
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(1, comm.Open(3, 9600));
        EXPECT_EQ(0u, comm.ReadData(buf, sizeof buf, -1));
        comm.Close();
    }
    GetProcessHandleCount(GetCurrentProcess(), &after);
    done = true;
    stopper.join();
    EXPECT_EQ(before, after);
}

TEST_F(Serial, CopiesTakeTheSettingsButNoHandle) {
    comm.PreOpenSetupQueue(8192, 8192);
    DWORD before = 0, after = 0;
    GetProcessHandleCount(GetCurrentProcess(), &before);
    for (int i = 0; i < 50; ++i) {
        TestComm copy(comm);
        EXPECT_EQ(0, copy.GetOpenState());
        EXPECT_EQ(INVALID_HANDLE_VALUE, copy.Port());
        EXPECT_EQ(8192u, copy.m_dwInQueue);
        EXPECT_EQ(9600, copy.m_nBaudRate);
        CAsnComm assigned;
        assigned = comm;
        EXPECT_EQ(8, assigned.m_nByteSize);
        // A stop of the copy is its own.
        copy.SetStopFlag();
        EXPECT_EQ(0, comm.m_bStop.load());
    }
    GetProcessHandleCount(GetCurrentProcess(), &after);
    EXPECT_EQ(before, after);
    // The copies are gone and the original's port still works.
    EXPECT_EQ(1, comm.SendData("still", 5));
    EXPECT_EQ("still", peer.Read(5, 2000));
}

}  // namespace
