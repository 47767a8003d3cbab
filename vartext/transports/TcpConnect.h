// CMyTCPConnect: sends one text to a TCP peer and closes again. It has no state, so any
// thread may call. A failed connection is shown to the user ("IDS_TCP_LINK_ERR"); no reply
// is read.
#pragma once

#include <afx.h>

class AFX_EXT_CLASS CMyTCPConnect {
public:
    CMyTCPConnect() = default;
    CMyTCPConnect& operator=(const CMyTCPConnect&) { return *this; }

    // True when every byte of the text (the low 8 bits of each UTF-16 unit) was sent.
    bool SendStrByTcpIp(unsigned long ip, wchar_t* portText, unsigned long connectTimeout,
                        unsigned long receiveTimeout, wchar_t* text);
};
