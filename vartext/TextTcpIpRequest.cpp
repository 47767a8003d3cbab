// One request of the TCP/IP element: connect, send the command, read one reply, close. The
// socket is published to StopNow under m_socketLock, so that another thread never reaches a
// deleted socket, and the socket's own Stop closes it exactly once.
#include <winsock2.h>

#include "vartext/TextTcpIpPar.h"

#include <memory>
#include <new>
#include <vector>

#include "common/Lang.h"
#include "common/RunLog.h"
#include "vartext/DeviceReply.h"
#include "vartext/transports/WSocket.h"

namespace {

// A failed request leaves the watchdog no reason to wait, and gives the peer a moment to see
// the close before the next connection comes.
constexpr DWORD kFailurePauseMs = 100;

}  // namespace

void TEXT_TCPIP_PAR::SetRequestSocket(CWSocket* socket) {
    std::lock_guard<std::mutex> guard(m_socketLock);
    m_pSocket = socket;
    if (socket) m_bStopped = false;
}

bool TEXT_TCPIP_PAR::WasStopped() {
    std::lock_guard<std::mutex> guard(m_socketLock);
    return m_bStopped;
}

void TEXT_TCPIP_PAR::StopNow(void*) {
    std::lock_guard<std::mutex> guard(m_socketLock);
    if (!m_pSocket) return;
    m_bStopped = true;
    // Stop stays in force for every later call on this socket, so a stop that arrives between
    // the send and the start of the read still ends the read.
    m_pSocket->Stop();
}

int TEXT_TCPIP_PAR::GotoNext() {
    m_csCurrentRec.Empty();
    std::unique_ptr<CWSocket> socket(new (std::nothrow) CWSocket);
    if (!socket) return 0;
    SetRequestSocket(socket.get());
    auto fail = [&] {
        socket->m_bWatchRun = 0;
        Sleep(kFailurePauseMs);
        SetRequestSocket(nullptr);
        socket.reset();
        return 0;
    };

    socket->SetTimeOutTime(static_cast<DWORD>(m_iConnectTimerout), static_cast<DWORD>(m_iSendTimerout),
                           static_cast<DWORD>(m_iReceiveTimerout));
    if (!socket->Connection(static_cast<unsigned long>(m_dwIPAdress), m_nPort)) {
        const bool stopped = WasStopped();
        fail();
        // A stop is the operator's own choice, not a fault of the link.
        if (!stopped) MessageBoxW(nullptr, CLang::Instance()->GetString(L"IDS_TCP_LINK_ERR"), L"", MB_OK);
        return 0;
    }
    CRunLog* log = CRunLog::GetInstance();
    log->WriteLog(L"%s", L"WSocket::Connection succeed!");

    if (socket->SendData(m_csCmd) <= 0) return fail();
    log->WriteLog(L"WSocket::SendData %s succeed!", m_csCmd.GetString());

    std::vector<char> reply(kReceiveBufferBytes);
    const int received = socket->ReadData(reply.data(), kReceiveBufferBytes, m_iReceiveTimerout / 1000);
    if (received <= 0) return fail();
    m_csCurrentRec = DeviceText(std::string_view(reply.data(), static_cast<size_t>(received)));
    log->WriteLog(L"WSocket::ReadData :  %s !", m_csCurrentRec.GetString());

    SetRequestSocket(nullptr);
    socket.reset();
    AddSentStringToVec(m_csCurrentRec);
    return 1;
}
