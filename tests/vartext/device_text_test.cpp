// The device elements without a device: the wire bytes of a command, the trimming and the part
// display of a serial reply, the texts the host shows, and copies that share no handle.
#include "vartext/DeviceReply.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <memory>

#include "serialization/RecordFixture.h"
#include "support/HandleCount.h"

namespace {

TEST(DeviceBytes, LowByteOfEveryUnitAndNothingDropped) {
    CString long_command;
    for (int i = 0; i < 9000; ++i) long_command += static_cast<wchar_t>(L'A' + i % 26);
    const struct {
        CString text;
        std::string bytes;
    } cases[] = {
        {L"", ""},
        {L"GET\r\n", "GET\r\n"},
        {L"\u00e9\u4e2d\u0100", std::string("\xe9\x2d\x00", 3)},  // only the low 8 bits go out
        {long_command, std::string(CStringA(long_command).GetString())},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bytes, DeviceBytes(c.text)) << c.text.GetLength();
}

TEST(SerialReply, TrimsLineEndsAndLeadingBlanksButKeepsTrailingTabs) {
    const struct {
        std::string_view reply, kept;
    } cases[] = {
        {"\t 123\t\r\n", "123\t"}, {"ABC", "ABC"},   {"  \r\n\t", ""},
        {"\n\nA B\n ", "A B"},     {"\tx\t", "x\t"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kept, TrimSerialReply(c.reply)) << c.reply;
}

TEST(SerialReply, DeviceTextStopsAtTheFirstZeroByte) {
    EXPECT_EQ(L"AB", DeviceText(std::string_view("AB\0CD", 5)));
    EXPECT_EQ(L"\u00e9", DeviceText("\xe9"));  // the system code page, 1252 here
}

TEST(PartDisplay, CountsPositionsFromTheEnd) {
    const struct {
        const wchar_t* reply;
        int nearer, farther;
        const wchar_t* part;  // null: out of range
    } cases[] = {
        {L"ABCDEFGH", 2, 5, L"DEFG"},
        {L"ABCDEFGH", 1, 3, L"FGH"},
        {L"ABCDEFGH", 1, 20, L"ABCDEFGH"},
        {L"12345678", 1, 4, L"5678"},
        {L"12345678", 8, 8, L"1"},
        {L"12345678", 3, 2, nullptr},
        {L"12345678", 9, 9, nullptr},
        {L"", 1, 1, nullptr},
        // A start below 1 counts as 1, the last character: nothing past the reply is read.
        {L"12345678", 0, 4, L"5678"},
        {L"12345678", -2, 4, L"5678"},
        {L"123\t", 0, 3, L"23\t"},
        {L"12345678", 0, 0, nullptr},
        {L"", 0, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nearer << ".." << c.farther);
        const std::optional<CString> part = PartFromEnd(c.reply, c.nearer, c.farther);
        ASSERT_EQ(c.part != nullptr, part.has_value());
        EXPECT_EQ(c.part ? CString(c.part) : CString(), part.value_or(CString()));
    }
}

TEST(DeviceTexts, ReplyThenCommandThenTheFallBack) {
    // Translations are values: a "%" in them is shown as it stands.
    CString tcpKey = L"IDC_RD_TCP", tcpLabel = L"TCP %s", comKey = L"IDC_RD_COM", comLabel = L"COM %d";
    CLang::Instance()->SetString(tcpKey, tcpLabel);
    CLang::Instance()->SetString(comKey, comLabel);
    const struct {
        const wchar_t *reply, *command;
        const wchar_t *tcpText, *tcpDescription, *comText, *comDescription;
    } cases[] = {
        {L"OK 5%", L"GET", L"OK 5%", L"TCP %s:OK 5%", L"OK 5%", L"COM %d:OK 5%"},
        {L"", L"GET", L"GET", L"TCP %s:", L"GET", L"COM %d:GET"},
        {L"", L"", L"TCP:Give me string", L"TCP %s:", L"", L"COM %d:"},
    };
    for (const auto& c : cases) {
        TEXT_TCPIP_PAR tcp;
        tcp.m_csCurrentRec = c.reply;
        tcp.m_csCmd = c.command;
        EXPECT_EQ(c.tcpText, tcp.GetText());
        EXPECT_EQ(c.tcpDescription, tcp.GetDescription());
        TEXT_COM_PAR com;
        com.m_csCurrentRec = c.reply;
        com.m_csCmd = c.command;
        EXPECT_EQ(c.comText, com.GetText());
        EXPECT_EQ(c.comDescription, com.GetDescription());
    }
}

// The TCP/IP element's stored command is its owner's to keep: the working command is not saved.
TEST(DeviceTexts, TcpCommandIsNotWrittenFromItsWorkingCopy) {
    TEXT_TCPIP_PAR plain, commanded;
    commanded.m_csCmd = L"GET";
    EXPECT_EQ(Save(plain, true), Save(commanded, true));
}

TEST(DeviceCopies, TakeSettingsAndTheCachedReplyButNoPortOrSocket) {
    TEXT_COM_PAR com;
    com.m_nPort = 12;
    com.m_nBaudRate = 19200;
    com.m_check_com_sync = 1;
    com.m_nSyncPort = 12;
    com.m_csSyncRec = L"cached";
    com.m_Comm.m_nBaudRate = 300;
    com.AddSentStringToVec(L"seen");
    TEXT_COM_PAR copy(com);
    EXPECT_EQ(19200, copy.m_nBaudRate);
    EXPECT_EQ(12, copy.m_nSyncPort);
    EXPECT_EQ(L"cached", copy.m_csSyncRec);
    EXPECT_EQ(0, copy.m_Comm.m_nBaudRate);  // the port is set up anew by each request
    EXPECT_TRUE(copy.m_vSentString.empty());
    // A new element has no cached reply, whatever its port.
    EXPECT_EQ(TEXT_COM_PAR::kNoCachedReply, TEXT_COM_PAR().m_nSyncPort);

    TEXT_TCPIP_PAR tcp;
    tcp.m_dwIPAdress = 0x7F000001;
    tcp.m_csCmd = L"GET";
    std::unique_ptr<TEXT_ELEMENT> clone(tcp.Clone());
    auto* tcpClone = dynamic_cast<TEXT_TCPIP_PAR*>(clone.get());
    ASSERT_NE(nullptr, tcpClone);
    EXPECT_EQ(0x7F000001, tcpClone->m_dwIPAdress);
    EXPECT_EQ(L"GET", tcpClone->m_csCmd);
    EXPECT_EQ(nullptr, tcpClone->m_pSocket);
}

// Each serial element holds two events of its own; copies, clones and assignments must neither
// share nor leak them.
TEST(DeviceCopies, HandleCountStaysFlat) {
    TEXT_COM_PAR original;
    const int before = OpenHandleCount();
    for (int i = 0; i < 100; ++i) {
        TEXT_COM_PAR copy(original);
        TEXT_COM_PAR assigned;
        assigned = copy;
        std::unique_ptr<TEXT_ELEMENT> clone(assigned.Clone());
    }
    EXPECT_EQ(before, OpenHandleCount());
}

}  // namespace
