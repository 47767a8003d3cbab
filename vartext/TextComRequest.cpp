// One request of the serial-port element: open the port, send the command, wait for the reply,
// close; then the cache and the part display.
#include "vartext/TextComPar.h"

#include <cwchar>
#include <memory>
#include <vector>

#include "common/Lang.h"
#include "drawing/MainWindow.h"
#include "vartext/DeviceReply.h"

void TEXT_COM_PAR::PostPortMessage(const wchar_t* langKey) {
    const HWND target = MainWindowHandle();
    if (!target) return;
    wchar_t prefix[32];
    _snwprintf(prefix, std::size(prefix), L"[COM%d] ", m_nPort);
    // The translation is appended, never used as a format: it may hold a percent sign.
    auto text = std::make_unique<CString>(prefix);
    *text += CLang::Instance()->GetString(langKey);
    if (PostMessageW(target, WM_SHOW_VARTEXT_MSG, 0, reinterpret_cast<LPARAM>(text.get()))) text.release();
}

int TEXT_COM_PAR::OpenPort() {
    bool busyReported = false;
    // A port that another program holds is tried again until the operator stops: the device
    // may be free a moment later, and the mark must not go out without its value.
    while (!m_Comm.Open(m_nPort, m_nBaudRate)) {
        switch (GetLastError()) {
            case ERROR_FILE_NOT_FOUND:
                PostPortMessage(L"IDS_OPEN_COM_NOTEXIST");
                return 0;
            case ERROR_ACCESS_DENIED:
                if (!busyReported) PostPortMessage(L"IDS_OPEN_COM_ENGROSS");
                busyReported = true;
                if (m_Comm.m_bStop) return 0;
                break;
            default:
                PostPortMessage(L"IDS_OPEN_COM_ERR");
                return 0;
        }
    }
    return 1;
}

int TEXT_COM_PAR::ReadFromDevice() {
    m_Comm.PreOpenSetupQueue(kReceiveBufferBytes, kReceiveBufferBytes);
    m_Comm.SetParameter(m_nByteSize, m_nParity, m_nStopBits);
    m_Comm.m_bStop = 0;
    if (!OpenPort()) return 0;

    std::string command = DeviceBytes(m_csCmd);
    if (m_bCheckAddLineFeed) command += '\n';
    m_Comm.SendData(command.data(), static_cast<unsigned long>(command.size()));
    std::vector<char> reply(kReceiveBufferBytes);
    const unsigned long received = m_Comm.ReadData(reply.data(), kReceiveBufferBytes, -1);
    m_Comm.Close();
    if (received == 0) return 0;
    m_csCurrentRec = DeviceText(TrimSerialReply(std::string_view(reply.data(), received)));
    return 1;
}

int TEXT_COM_PAR::GotoNext() {
    int result = 0;
    if (m_check_com_sync && m_nSyncPort != kNoCachedReply && m_nSyncPort == m_nPort) {
        m_csCurrentRec = m_csSyncRec;
        result = 1;
    } else {
        m_csCurrentRec.Empty();
        result = ReadFromDevice();
        // Only a reply is worth reusing: a failure cached here would pass for a value later.
        if (result) {
            m_nSyncPort = m_nPort;
            m_csSyncRec = m_csCurrentRec;
        }
    }
    if (result && m_check_part_show) {
        std::optional<CString> part = PartFromEnd(m_csCurrentRec, m_part_show_start, m_part_show_end);
        m_csCurrentRec = part.value_or(CString());
        result = part ? 1 : 0;
    }
    if (!result) {
        m_csCurrentRec.Empty();
        return 0;
    }
    AddSentStringToVec(m_csCurrentRec);
    return 1;
}
