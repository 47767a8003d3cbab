// Overlapped reads and writes on an open serial port, and the stop flag that ends a read.
#include "vartext/transports/AsnComm.h"

namespace {

// Waits until the system no longer touches the operation's buffer. Another thread may signal
// the event (a stop) while the operation still runs, so completion is checked, not assumed.
void WaitUntilDone(OVERLAPPED& ov) {
    while (!HasOverlappedIoCompleted(&ov)) {
        ResetEvent(ov.hEvent);
        if (HasOverlappedIoCompleted(&ov)) break;
        WaitForSingleObject(ov.hEvent, INFINITE);
    }
}

}  // namespace

int CAsnComm::SendData(const void* data, unsigned long size) {
    if (!m_bOpen || !m_hComm) return 0;
    m_ovWrite = OVERLAPPED{};
    m_ovWrite.hEvent = m_writeEvent.get();
    DWORD written = 0;
    if (!WriteFile(m_hComm.get(), data, size, &written, &m_ovWrite)) {
        if (GetLastError() != ERROR_IO_PENDING) return 0;
        if (!GetOverlappedResult(m_hComm.get(), &m_ovWrite, &written, TRUE)) return 0;
    }
    return written == size ? 1 : 0;
}

unsigned long CAsnComm::ReadData(void* buf, unsigned long size, int timeout) {
    if (!m_bOpen || !m_hComm || m_bStop) return 0;
    m_ovRead = OVERLAPPED{};
    m_ovRead.hEvent = m_readEvent.get();
    DWORD read = 0;
    if (ReadFile(m_hComm.get(), buf, size, &read, &m_ovRead)) return read;
    if (GetLastError() != ERROR_IO_PENDING) return 0;

    // Starting the read reset the event, so a stop that came just before it would be lost
    // without this second look at the flag. A stop after it signals the event.
    const DWORD limit = timeout < 0 ? INFINITE : static_cast<DWORD>(timeout);
    if (!m_bStop && WaitForSingleObject(m_ovRead.hEvent, limit) == WAIT_OBJECT_0 && !m_bStop &&
        GetOverlappedResult(m_hComm.get(), &m_ovRead, &read, FALSE)) {
        return read;
    }
    if (!HasOverlappedIoCompleted(&m_ovRead)) {
        CancelIo(m_hComm.get());
        WaitUntilDone(m_ovRead);
    }
    return 0;
}

void CAsnComm::SetStopFlag() {
    m_bStop = 1;
    SetEvent(m_readEvent.get());
}
