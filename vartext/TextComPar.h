// TEXT_COM_PAR: the serial-port element (kind 5). At every mark GotoNext opens the port, sends
// the command and takes the device's reply, or a part of it counted from its end, as the text;
// then it closes the port again. With m_check_com_sync set, a reply already read from the same
// port number is reused instead of asking the device again.
//
// Ownership: the element owns its fields, its history (TEXT_ELEMENT) and its port m_Comm. A copy
// takes every setting and the cached reply, never the port: it opens a port of its own. Reading
// a stored record fills the stored wide strings; the owner copies them back into m_cs*.
//
// Threads: GotoNext runs on the host's marking thread and blocks until the device answers.
// m_Comm.SetStopFlag() may come from any other thread: it ends a read that waits and the
// retries on a port that another program holds; GotoNext then returns 0.
//
// Failure: GotoNext returns 0 with an empty text. A port that cannot be opened is reported by
// posting WM_SHOW_VARTEXT_MSG to the application's main window, never by a box; without a main
// window nothing is posted. Only a real reply is cached.
#pragma once

#include <climits>
#include <string>

#include "vartext/TextElement.h"
#include "vartext/transports/AsnComm.h"

// Posted to the main window with wParam 0 and lParam a CString* made with new: the receiver
// shows the text and deletes the CString.
#define WM_SHOW_VARTEXT_MSG (WM_USER + 230)

class AFX_EXT_CLASS TEXT_COM_PAR : public TEXT_ELEMENT {
public:
    // Enumerators rather than static members: a host that imports the class can use them as it
    // would any constant.
    enum : int {
        kReceiveBufferBytes = 8192,
        kNoCachedReply = INT_MIN,  // m_nSyncPort before the first reply
    };

    TEXT_COM_PAR() = default;
    TEXT_COM_PAR(const TEXT_COM_PAR& other);
    TEXT_COM_PAR& operator=(const TEXT_COM_PAR& other);
    ~TEXT_COM_PAR() override;

    void AddAllProp(bool bForRead) override;
    TEXT_ELEMENT* Clone() override;
    CString GetText() override;         // the last reply; the command when there is none
    CString GetDescription() override;  // the label of "IDC_RD_COM", ":" and GetText's value
    // 1 with the reply (or its part) as the text and in the history, 0 without a value.
    int GotoNext() override;
    // The text becomes history entry n - 1: the reply fetched before mark n.
    void SyncAfterMark(int n) override;
    // Every field but the port, whose settings GotoNext sets anew each time.
    virtual void Copy(const TEXT_COM_PAR& other);
    using TEXT_ELEMENT::Copy;

    // A thread procedure for the host. param points to two pointers: a record whose third 32-bit
    // field is an open port handle (INVALID_HANDLE_VALUE while there is none; the first two are
    // not used), and a buffer of at least 8192 bytes. Polls the port every 500 ms and ends, with
    // exit code 0, once bytes have come: the buffer then holds them, ended by a 0 byte.
    static unsigned SecondThreadFunc(void* param);

    int m_nPort = 0;  // 1 is COM1
    int m_nBaudRate = 0;
    int m_nByteSize = 0;
    int m_nParity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int m_nStopBits = 0;  // 0 one, 1 one and a half, 2 two
    CString m_csCmd;
    std::wstring m_wstrCmd;
    CString m_csCurrentRec;
    std::wstring m_wstrCurrentRec_TXTCOM;
    int m_check_part_show = 0;
    int m_part_show_start = 0;  // nearer end of the part, counted from the reply's end: 1 (or less) = last
    int m_part_show_end = 0;    // farther end of the part, counted the same way
    int m_check_com_sync = 0;
    int m_bCheckAddLineFeed = 0;
    CAsnComm m_Comm;
    int m_nSyncPort = kNoCachedReply;  // port of the cached reply
    CString m_csSyncRec;

private:
    // 1 with the device's reply in m_csCurrentRec, 0 when there is none.
    int ReadFromDevice();
    // Opens m_Comm, retrying a busy port until the stop flag is set. 1 open, 0 reported.
    int OpenPort();
    void PostPortMessage(const wchar_t* langKey);
};
