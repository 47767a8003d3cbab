// CAsnComm: one serial port opened for overlapped I/O, with its line settings, queue sizes and
// time-outs, a write that waits for its completion and a read that waits for a reply.
//
// The object owns the port handle and its two manual-reset events. The events live as long as
// the object, not as long as the port: SetStopFlag may then signal the read event at any moment,
// even while another thread opens or closes the port. A copy takes the settings only and starts
// closed with events of its own, so that no handle is ever closed twice.
//
// Threads: SetStopFlag may be called from any thread while the object exists; everything else
// runs on the owner's thread. The stop flag stays set until the owner clears it (m_bStop = 0).
// Failure: results, never exceptions. A failed Open leaves the system's last error for the
// caller (2: no such port, 5: in use); only refused line settings show a box of their own.
#pragma once

#include <afxmfcapi.h>
#include <windows.h>

#include <atomic>

#include "platform/win/UniqueHandle.h"

class AFX_EXT_CLASS CAsnComm {
public:
    CAsnComm();
    CAsnComm(const CAsnComm& other);
    CAsnComm& operator=(const CAsnComm& other);
    ~CAsnComm();

    void Close();
    void SetParameter(int byteSize, int parity, int stopBits);
    // Queue sizes for the next Open.
    void PreOpenSetupQueue(unsigned long in, unsigned long out);
    // Stores the sizes and applies them to the open port. 0 without a port or when refused.
    int SetupQueue(unsigned long in, unsigned long out);
    // Port 1 to 9 is "COMn", port 10 and above the device namespace's "\\.\COMn". 1 when open
    // (also when it already was: nothing changes then), 0 when it failed.
    int Open(int port, int baudRate);
    // Writes m_nBaudRate, m_nStopBits, this parity and m_nByteSize into the port's settings,
    // keeping the rest as the driver has it. 1 when the settings can be read back afterwards.
    int ResetParity(char parityLetter);
    // 1 when every byte went out, else 0. Waits for the write without a time-out; the port's
    // write time-outs bound it.
    int SendData(const void* data, unsigned long size);
    // Bytes read into buf (never more than size), or 0 on a time-out, a stop or a failure.
    // timeout in ms, -1 without limit. A read ends once bytes have arrived and the line has
    // then been quiet for 14400 / baud + 21 ms, or when size bytes have arrived.
    unsigned long ReadData(void* buf, unsigned long size, int timeout);
    // Ends a waiting ReadData, and makes the next ones return 0 until the flag is cleared.
    void SetStopFlag();
    int GetOpenState() const { return m_bOpen; }

    std::atomic<int> m_bStop{0};

protected:
    // Parity code to its letter: 1 'o', 2 'e', 3 'm', 4 's', anything else 'n'.
    char GetPartiBit(int parity);

    UniqueFile m_hComm;
    int m_bOpen = 0;
    UniqueKernelHandle m_readEvent;
    UniqueKernelHandle m_writeEvent;
    OVERLAPPED m_ovRead{};
    OVERLAPPED m_ovWrite{};

public:
    unsigned long m_dwInQueue = 512;
    unsigned long m_dwOutQueue = 512;
    int m_nByteSize = 0;
    int m_nParity = 0;
    int m_nStopBits = 0;
    int m_nBaudRate = 0;

private:
    void CopySettings(const CAsnComm& other);
};
