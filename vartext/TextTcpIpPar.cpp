#include "vartext/TextTcpIpPar.h"

#include "common/Lang.h"

TEXT_TCPIP_PAR::TEXT_TCPIP_PAR(const TEXT_TCPIP_PAR& other) : TEXT_TCPIP_PAR() { Copy(other); }

TEXT_TCPIP_PAR& TEXT_TCPIP_PAR::operator=(const TEXT_TCPIP_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

TEXT_TCPIP_PAR::~TEXT_TCPIP_PAR() = default;

void TEXT_TCPIP_PAR::Copy(const TEXT_TCPIP_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nPort = other.m_nPort;
    m_dwIPAdress = other.m_dwIPAdress;
    m_iConnectTimerout = other.m_iConnectTimerout;
    m_iSendTimerout = other.m_iSendTimerout;
    m_iReceiveTimerout = other.m_iReceiveTimerout;
    m_csCmd = other.m_csCmd;
    m_csCurrentRec = other.m_csCurrentRec;
    m_wstrCmd_TCPIP = other.m_wstrCmd_TCPIP;
    m_wstrCurrentRec_TCPIP = other.m_wstrCurrentRec_TCPIP;
}

TEXT_ELEMENT* TEXT_TCPIP_PAR::Clone() { return CloneOf(*this); }

void TEXT_TCPIP_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wstrCurrentRec_TCPIP = m_csCurrentRec.Std();
    AddProp("m_wstrCmd_TCPIP", &m_wstrCmd_TCPIP);
    AddProp("m_nPort", &m_nPort);
    AddProp("m_dwIPAdress", &m_dwIPAdress);
    AddProp("m_wstrCurrentRec_TCPIP", &m_wstrCurrentRec_TCPIP);
    AddProp("m_iConnectTimerout", &m_iConnectTimerout);
    AddProp("m_iSendTimerout", &m_iSendTimerout);
    AddProp("m_iReceiveTimerout", &m_iReceiveTimerout);
}

CString TEXT_TCPIP_PAR::GetText() {
    if (!m_csCurrentRec.IsEmpty()) return m_csCurrentRec;
    if (!m_csCmd.IsEmpty()) return m_csCmd;
    return L"TCP:Give me string";
}

// The label is a translation, so it is joined to the value rather than used as a format.
CString TEXT_TCPIP_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_TCP") + L":" + m_csCurrentRec;
}

void TEXT_TCPIP_PAR::SyncAfterMark(int n) { m_csCurrentRec = GetSentString(n - 1); }
