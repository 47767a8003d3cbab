// TEXT_TCPIP_PAR: the TCP/IP element (kind 4). At every mark GotoNext connects to a peer, sends
// the command and takes the peer's one reply as the text, then closes again.
//
// Ownership: the element owns its fields and its history (TEXT_ELEMENT). It holds a socket
// only while GotoNext runs; m_pSocket is null otherwise, and copies never take it. The owner
// keeps the stored command "m_wstrCmd_TCPIP" in step with m_csCmd itself; the stored current
// text is written from m_csCurrentRec. After a Read the owner copies the stored texts back.
//
// Threads: GotoNext runs on the host's marking thread and blocks for up to the connect and
// receive time-outs. StopNow may come from any other thread at any moment: it ends the request
// in progress (GotoNext then returns 0 without a box) and does nothing when none is running.
//
// Failure: GotoNext returns 0 and leaves the text empty. Only a connection that fails (refused,
// timed out, or a port outside 1 to 65535) is shown, by a box with the language text of
// "IDS_TCP_LINK_ERR"; failed sends and reads are written to the run log alone.
#pragma once

#include <mutex>
#include <string>

#include "vartext/TextElement.h"

class CWSocket;

class AFX_EXT_CLASS TEXT_TCPIP_PAR : public TEXT_ELEMENT {
public:
    enum : int { kReceiveBufferBytes = 8192 };

    TEXT_TCPIP_PAR() = default;
    TEXT_TCPIP_PAR(const TEXT_TCPIP_PAR& other);
    TEXT_TCPIP_PAR& operator=(const TEXT_TCPIP_PAR& other);
    ~TEXT_TCPIP_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    // The last reply; the command when there is none; "TCP:Give me string" when both are empty.
    CString GetText() override;
    // The label of "IDC_RD_TCP", ":" and the last reply.
    CString GetDescription() override;
    // 1 with the peer's reply as the text (and in the history), 0 without a value.
    int GotoNext() override;
    // The text becomes history entry n - 1: the reply fetched before mark n.
    void SyncAfterMark(int n) override;
    // Every field but m_pSocket.
    virtual void Copy(const TEXT_TCPIP_PAR& other);
    using TEXT_ELEMENT::Copy;

    // Ends the request in progress, from any thread. The argument is not used.
    void StopNow(void* unused);

    int m_nPort = 0;
    long m_dwIPAdress = 0;  // IPv4, host byte order: 127.0.0.1 is 0x7F000001
    long m_iConnectTimerout = 1000;
    long m_iSendTimerout = 1000;
    long m_iReceiveTimerout = 1000;  // ms; the reply's watchdog counts it in whole seconds
    CString m_csCmd;
    CString m_csCurrentRec;
    std::wstring m_wstrCmd_TCPIP;
    std::wstring m_wstrCurrentRec_TCPIP;
    CWSocket* m_pSocket = nullptr;  // the request in progress; guarded by m_socketLock

private:
    // Publishes or withdraws the request's socket; a withdrawn socket is StopNow's no longer.
    void SetRequestSocket(CWSocket* socket);
    bool WasStopped();

    std::mutex m_socketLock;
    bool m_bStopped = false;  // StopNow ended the current request; guarded by m_socketLock
};
