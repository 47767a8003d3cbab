// The serial-port element on the pseudo-terminal pairs that scripts/test.sh joins (com3 and
// com12, whose other ends the tests play as the device), on com4 that cannot be opened as a
// port another program holds, and on com7 that does not exist. A real window is the main
// window that receives the element's posted messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <DaxBase.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SerialPeer.h"

namespace {

template <typename Fn>
long long ElapsedMs(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

TEXT_COM_PAR ElementFor(int port, const wchar_t* command) {
    TEXT_COM_PAR e;
    e.m_nPort = port;
    e.m_nBaudRate = 9600;
    e.m_nByteSize = 8;
    e.m_csCmd = command;
    return e;
}

// An application whose main window is a plain window of this thread, and the texts that were
// posted to it.
class MainWindow {
public:
    MainWindow() {
        m_wnd.Attach(CreateWindowExW(0, L"STATIC", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                     nullptr));
        m_app.m_pMainWnd = &m_wnd;
    }
    ~MainWindow() {
        m_app.m_pMainWnd = nullptr;
        DestroyWindow(m_wnd.Detach());
    }
    // Every WM_SHOW_VARTEXT_MSG waiting in the queue, taking ownership of its text as a receiver
    // must.
    std::vector<std::wstring> Posted() {
        std::vector<std::wstring> texts;
        MSG msg;
        while (PeekMessageW(&msg, m_wnd.m_hWnd, WM_SHOW_VARTEXT_MSG, WM_SHOW_VARTEXT_MSG, PM_REMOVE)) {
            EXPECT_EQ(0u, msg.wParam);
            std::unique_ptr<CString> text(reinterpret_cast<CString*>(msg.lParam));
            texts.push_back(text->GetString());
        }
        return texts;
    }

private:
    CWinApp m_app;
    CWnd m_wnd;
};

void SetLang(const wchar_t* key, const wchar_t* text) {
    CString k = key, t = text;
    CLang::Instance()->SetString(k, t);
}

// Sets the element's stop flag from another thread, again and again until told to finish, as a
// host's stop button does: a stop set before GotoNext clears the flag would otherwise be lost.
class Stopper {
public:
    Stopper(TEXT_COM_PAR& e, DWORD afterMs)
        : m_thread([this, &e, afterMs] {
              Sleep(afterMs);
              while (!m_done) {
                  e.m_Comm.SetStopFlag();
                  Sleep(20);
              }
          }) {}
    ~Stopper() {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// The device end: reads the command, then answers.
class Device {
public:
    Device(int port, size_t commandBytes, std::string answer) : m_peer(port) {
        EXPECT_TRUE(m_peer.Ok()) << "no device end: run the suite through scripts/test.sh";
        m_peer.Drain();
        m_thread = std::thread([this, commandBytes, answer] {
            m_command = m_peer.Read(commandBytes, 5000);
            if (!answer.empty()) m_peer.Write(answer);
        });
    }
    ~Device() { Join(); }
    const std::string& Command() {
        Join();
        return m_command;
    }
    SerialPeer& Peer() { return m_peer; }

private:
    void Join() {
        if (m_thread.joinable()) m_thread.join();
    }
    SerialPeer m_peer;
    std::string m_command;
    std::thread m_thread;
};

TEST(SerialElement, TakesTheTrimmedReply) {
    const struct {
        int port;
        int lineFeed;
        const wchar_t* command;
        std::string wire, answer;
        const wchar_t* text;
    } cases[] = {
        {3, 1, L"READ", "READ\n", "\t 123\t\r\n", L"123\t"},
        {12, 0, L"R\u00e9", "R\xe9", "\xe9t\xe9\r\n", L"\u00e9t\u00e9"},  // through the device namespace
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        MainWindow main;
        TEXT_COM_PAR e = ElementFor(c.port, c.command);
        e.m_bCheckAddLineFeed = c.lineFeed;
        Device device(c.port, c.wire.size(), c.answer);
        ASSERT_EQ(1, e.GotoNext());
        EXPECT_EQ(c.wire, device.Command());
        EXPECT_EQ(c.text, e.GetText());
        ASSERT_EQ(1u, e.m_vSentString.size());
        EXPECT_EQ(c.text, e.m_vSentString[0]);
        EXPECT_EQ(0, e.m_Comm.GetOpenState());  // closed again after each mark
        EXPECT_TRUE(main.Posted().empty());
    }
}

TEST(SerialElement, ReusesACachedReplyOnlyForTheSamePort) {
    TEXT_COM_PAR e = ElementFor(3, L"Q");
    e.m_check_com_sync = 1;
    {
        Device device(3, 1, "A1");
        ASSERT_EQ(1, e.GotoNext());
    }
    SerialPeer peer(3);
    ASSERT_EQ(1, e.GotoNext());
    EXPECT_EQ(L"A1", e.GetText());
    EXPECT_EQ("", peer.Read(1, 300));  // the device was not asked again
    EXPECT_EQ(2u, e.m_vSentString.size());
    e.SyncAfterMark(1);
    EXPECT_EQ(L"A1", e.GetText());

    // Another port is asked anew; the copy carries the cache along.
    TEXT_COM_PAR copy(e);
    copy.m_nPort = 12;
    Device other(12, 1, "B2");
    ASSERT_EQ(1, copy.GotoNext());
    EXPECT_EQ(L"B2", copy.GetText());
}

TEST(SerialElement, PortsThatCannotBeOpenedArePostedToTheMainWindow) {
    SetLang(L"IDS_OPEN_COM_NOTEXIST", L"no such port %s");
    SetLang(L"IDS_OPEN_COM_ENGROSS", L"port in use 100%");
    MainWindow main;

    // A failure is never cached: with the cache on, the second mark tries again and fails again.
    TEXT_COM_PAR missing = ElementFor(7, L"Q");
    missing.m_check_com_sync = 1;
    EXPECT_EQ(0, missing.GotoNext());
    EXPECT_EQ(0, missing.GotoNext());
    EXPECT_EQ((std::vector<std::wstring>{L"[COM7] no such port %s", L"[COM7] no such port %s"}),
              main.Posted());
    EXPECT_TRUE(missing.m_vSentString.empty());

    // A busy port is tried again until the stop flag comes, and reported once.
    TEXT_COM_PAR busy = ElementFor(4, L"Q");
    int result = -1;
    long long ms = 0;
    {
        Stopper stop(busy, 300);
        ms = ElapsedMs([&] { result = busy.GotoNext(); });
    }
    EXPECT_EQ(0, result);
    EXPECT_GE(ms, 250);
    EXPECT_EQ(std::vector<std::wstring>{L"[COM4] port in use 100%"}, main.Posted());
    EXPECT_TRUE(busy.GetText() == L"Q" && busy.m_vSentString.empty());
}

TEST(SerialElement, WithoutAMainWindowNothingIsPosted) {
    TEXT_COM_PAR missing = ElementFor(7, L"Q");
    EXPECT_EQ(0, missing.GotoNext());
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_SHOW_VARTEXT_MSG, WM_SHOW_VARTEXT_MSG, PM_REMOVE));
}

TEST(SerialElement, SilentLineIsEndedByTheStopFlag) {
    TEXT_COM_PAR e = ElementFor(3, L"Q");
    Device device(3, 1, "");
    int result = -1;
    long long ms = 0;
    {
        Stopper stop(e, 300);
        ms = ElapsedMs([&] { result = e.GotoNext(); });
    }
    EXPECT_EQ(0, result);
    EXPECT_GE(ms, 250);
    EXPECT_LE(ms, 5000);
    EXPECT_TRUE(e.m_csCurrentRec.IsEmpty());
    EXPECT_TRUE(e.m_vSentString.empty());
    EXPECT_EQ("Q", device.Command());
}

// The part display keeps characters counted from the end of the reply, enters what it kept in
// the history (one string a mark, as SyncAfterMark expects), and never makes a value of a failed
// read. A start below 1, as a new element has, counts as the last character.
TEST(SerialElement, PartDisplay) {
    const struct {
        int port, nearer, farther;
        std::string reply;
        int result;
        const wchar_t* text;
    } cases[] = {
        {3, 1, 4, "12345678\r\n", 1, L"5678"},
        {3, 2, 5, "12345678\r\n", 1, L"4567"},
        {3, 3, 2, "12345678\r\n", 0, L""},
        {3, 0, 4, "12345678\r\n", 1, L"5678"},
        {3, 0, 3, "\t 123\t\r\n", 1, L"23\t"},
        {7, 0, 0, "", 0, L""},
        {7, 1, 1, "", 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "COM" << c.port << " " << c.nearer << ".." << c.farther);
        TEXT_COM_PAR e = ElementFor(c.port, L"Q");
        e.m_check_part_show = 1;
        e.m_part_show_start = c.nearer;
        e.m_part_show_end = c.farther;
        std::unique_ptr<Device> device;
        if (c.port == 3) device = std::make_unique<Device>(3, 1, c.reply);
        EXPECT_EQ(c.result, e.GotoNext());
        EXPECT_EQ(c.text, e.m_csCurrentRec);
        EXPECT_EQ(c.result ? 1u : 0u, e.m_vSentString.size());
        if (c.result) {
            EXPECT_EQ(c.text, e.GetSentString(0));
        }
    }
}

// The host's polling thread on a port that it opened itself, without overlapped I/O.
TEST(SerialElement, SecondThreadHandsOverWhatArrived) {
    SerialPeer peer(3);
    ASSERT_TRUE(peer.Ok());
    peer.Drain();
    HANDLE port = CreateFileW(L"COM3", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, port);
    // The record's third 32-bit field holds the handle; it starts without one.
    std::int32_t record[3] = {7, 7, -1};
    std::vector<char> buffer(8192, 'x');
    void* args[2] = {record, buffer.data()};
    std::thread reader([&] { EXPECT_EQ(0u, TEXT_COM_PAR::SecondThreadFunc(args)); });
    Sleep(600);
    std::atomic_ref<std::int32_t>(record[2]).store(
        static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(port)));
    peer.Write("hello");
    reader.join();
    EXPECT_STREQ("hello", buffer.data());
    CloseHandle(port);
}

}  // namespace
