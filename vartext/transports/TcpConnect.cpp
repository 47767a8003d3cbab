// Sending one text to a TCP peer and closing again.
#include <winsock2.h>

#include "vartext/transports/TcpConnect.h"

#include <cwchar>
#include <memory>
#include <new>

#include "common/Lang.h"
#include "vartext/transports/WSocket.h"

bool CMyTCPConnect::SendStrByTcpIp(unsigned long ip, wchar_t* portText, unsigned long connectTimeout,
                                   unsigned long receiveTimeout, wchar_t* text) {
    std::unique_ptr<CWSocket> socket(new (std::nothrow) CWSocket);
    if (!socket) return false;
    socket->SetTimeOutTime(connectTimeout, 1000, receiveTimeout);
    const int port = portText ? static_cast<int>(wcstol(portText, nullptr, 10)) : 0;
    auto finish = [&socket] {
        socket->m_bWatchRun = 0;
        Sleep(100);
        socket.reset();
    };
    if (!socket->Connection(ip, port)) {
        finish();
        CString message = CLang::Instance()->GetString(L"IDS_TCP_LINK_ERR");
        MessageBoxW(GetForegroundWindow(), message, L"ZO_VIZ", MB_OK);
        return false;
    }
    const CString whole(text ? text : L"");
    const int sent = socket->SendData(whole);
    finish();
    return sent == whole.GetLength();
}
