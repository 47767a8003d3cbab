#include "vartext/transports/OdbcConnectText.h"

CString OdbcConnectValue(const CString& value) {
    // A value runs to the next ";", and only a brace or a space at its start changes how it is
    // read: "=" and braces further in are plain characters.
    const bool plain = value.Find(L';') < 0 && (value.IsEmpty() || (value[0] != L'{' && value[0] != L' '));
    if (plain) return value;
    CString quoted = value;
    quoted.Replace(L"}", L"}}");
    return L"{" + quoted + L"}";
}

CString OdbcConnectText(const CString& dataSource, const CString& user, const CString& password) {
    return L"DSN=" + OdbcConnectValue(dataSource) + L";UID=" + OdbcConnectValue(user) + L";PWD=" +
           OdbcConnectValue(password);
}
