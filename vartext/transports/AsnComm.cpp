// Opening, closing and the line settings of a serial port.
#include "vartext/transports/AsnComm.h"

#include <afxwin.h>

#include <cwchar>

namespace {

// Manual-reset and not signalled: an overlapped operation sets it when it completes.
HANDLE NewIoEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

}  // namespace

CAsnComm::CAsnComm() : m_readEvent(NewIoEvent()), m_writeEvent(NewIoEvent()) {}

CAsnComm::CAsnComm(const CAsnComm& other) : CAsnComm() { CopySettings(other); }

CAsnComm& CAsnComm::operator=(const CAsnComm& other) {
    if (this != &other) CopySettings(other);
    return *this;
}

CAsnComm::~CAsnComm() { Close(); }

void CAsnComm::CopySettings(const CAsnComm& other) {
    m_dwInQueue = other.m_dwInQueue;
    m_dwOutQueue = other.m_dwOutQueue;
    m_nByteSize = other.m_nByteSize;
    m_nParity = other.m_nParity;
    m_nStopBits = other.m_nStopBits;
    m_nBaudRate = other.m_nBaudRate;
}

void CAsnComm::Close() {
    if (!m_bOpen) return;
    m_hComm.reset();
    m_bOpen = 0;
}

void CAsnComm::SetParameter(int byteSize, int parity, int stopBits) {
    m_nByteSize = byteSize;
    m_nParity = parity;
    m_nStopBits = stopBits;
}

void CAsnComm::PreOpenSetupQueue(unsigned long in, unsigned long out) {
    m_dwInQueue = in;
    m_dwOutQueue = out;
}

int CAsnComm::SetupQueue(unsigned long in, unsigned long out) {
    if (!m_hComm) return 0;
    PreOpenSetupQueue(in, out);
    return SetupComm(m_hComm.get(), in, out) ? 1 : 0;
}

char CAsnComm::GetPartiBit(int parity) {
    switch (parity) {
        case 1:
            return 'o';
        case 2:
            return 'e';
        case 3:
            return 'm';
        case 4:
            return 's';
        default:
            return 'n';
    }
}

int CAsnComm::Open(int port, int baudRate) {
    if (m_bOpen) return 1;
    m_nBaudRate = baudRate;
    if (baudRate <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    wchar_t name[32];
    _snwprintf(name, std::size(name), port >= 10 ? L"\\\\.\\COM%d" : L"COM%d", port);
    wchar_t mode[64];
    _snwprintf(mode, std::size(mode), L"%d,%c,%d,%d", baudRate, GetPartiBit(m_nParity), m_nByteSize, 1);

    m_hComm.reset(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OVERLAPPED, nullptr));
    if (!m_hComm) return 0;

    // The interval time-out is what ends a reply: the line has been quiet for the time of
    // about 14400 bits, plus a margin for the system's scheduling.
    const DWORD quiet = static_cast<DWORD>(14400 / baudRate);
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = quiet + 21;
    timeouts.WriteTotalTimeoutMultiplier = quiet + 1;
    timeouts.WriteTotalTimeoutConstant = 20;
    DCB parsed{};
    parsed.DCBlength = sizeof parsed;
    const bool ready = m_readEvent && m_writeEvent && SetCommTimeouts(m_hComm.get(), &timeouts) &&
                       BuildCommDCBW(mode, &parsed) && SetupComm(m_hComm.get(), m_dwInQueue, m_dwOutQueue);
    if (!ready) {
        const DWORD error = GetLastError();
        m_hComm.reset();
        SetLastError(error);
        return 0;
    }
    m_bOpen = 1;
    // The port is usable with the driver's own line settings even when these are refused.
    ResetParity(GetPartiBit(m_nParity));
    return 1;
}

int CAsnComm::ResetParity(char parityLetter) {
    if (!m_hComm) return 0;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_hComm.get(), &dcb)) return 0;
    switch (parityLetter) {
        case 'e':
        case 'E':
            dcb.Parity = EVENPARITY;
            break;
        case 'm':
        case 'M':
            dcb.Parity = MARKPARITY;
            break;
        case 'o':
        case 'O':
            dcb.Parity = ODDPARITY;
            break;
        case 's':
        case 'S':
            dcb.Parity = SPACEPARITY;
            break;
        default:
            dcb.Parity = NOPARITY;
            break;
    }
    dcb.BaudRate = static_cast<DWORD>(m_nBaudRate);
    dcb.StopBits = static_cast<BYTE>(m_nStopBits);
    dcb.ByteSize = static_cast<BYTE>(m_nByteSize);
    if (!SetCommState(m_hComm.get(), &dcb)) AfxMessageBox(L"The parameter is incorrect", MB_OK);
    return GetCommState(m_hComm.get(), &dcb) ? 1 : 0;
}
