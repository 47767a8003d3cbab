#include "vartext/TextComPar.h"

#include "common/Lang.h"

TEXT_COM_PAR::TEXT_COM_PAR(const TEXT_COM_PAR& other) : TEXT_COM_PAR() { Copy(other); }

TEXT_COM_PAR& TEXT_COM_PAR::operator=(const TEXT_COM_PAR& other) {
    if (this != &other) Copy(other);
    return *this;
}

// The port is closed by m_Comm's own destructor when a read was left open.
TEXT_COM_PAR::~TEXT_COM_PAR() = default;

void TEXT_COM_PAR::Copy(const TEXT_COM_PAR& other) {
    TEXT_ELEMENT::Copy(other);
    m_nPort = other.m_nPort;
    m_nBaudRate = other.m_nBaudRate;
    m_nByteSize = other.m_nByteSize;
    m_nParity = other.m_nParity;
    m_nStopBits = other.m_nStopBits;
    m_csCmd = other.m_csCmd;
    m_wstrCmd = other.m_wstrCmd;
    m_csCurrentRec = other.m_csCurrentRec;
    m_wstrCurrentRec_TXTCOM = other.m_wstrCurrentRec_TXTCOM;
    m_check_part_show = other.m_check_part_show;
    m_part_show_start = other.m_part_show_start;
    m_part_show_end = other.m_part_show_end;
    m_check_com_sync = other.m_check_com_sync;
    m_bCheckAddLineFeed = other.m_bCheckAddLineFeed;
    m_nSyncPort = other.m_nSyncPort;
    m_csSyncRec = other.m_csSyncRec;
}

TEXT_ELEMENT* TEXT_COM_PAR::Clone() { return CloneOf(*this); }

void TEXT_COM_PAR::AddAllProp(bool bForRead) {
    TEXT_ELEMENT::AddAllProp(bForRead);
    m_wstrCmd = m_csCmd.Std();
    m_wstrCurrentRec_TXTCOM = m_csCurrentRec.Std();
    AddProp("m_nPort", &m_nPort);
    AddProp("m_nBaudRate", &m_nBaudRate);
    AddProp("m_nByteSize", &m_nByteSize);
    AddProp("m_nParity", &m_nParity);
    AddProp("m_nStopBits", &m_nStopBits);
    AddProp("m_wstrCmd", &m_wstrCmd);
    AddProp("m_wstrCurrentRec_TXTCOM", &m_wstrCurrentRec_TXTCOM);
    AddProp("m_check_part_show", &m_check_part_show);
    AddProp("m_part_show_start", &m_part_show_start);
    AddProp("m_part_show_end", &m_part_show_end);
    AddProp("m_check_com_sync", &m_check_com_sync);
    AddProp("m_bCheckAddLineFeed", &m_bCheckAddLineFeed);
}

CString TEXT_COM_PAR::GetText() { return m_csCurrentRec.IsEmpty() ? m_csCmd : m_csCurrentRec; }

// The label is a translation, so it is joined to the value rather than used as a format.
CString TEXT_COM_PAR::GetDescription() {
    return CLang::Instance()->GetString(L"IDC_RD_COM") + L":" + GetText();
}

void TEXT_COM_PAR::SyncAfterMark(int n) { m_csCurrentRec = GetSentString(n - 1); }
