#include "vartext/transports/OdbcConnectText.h"

CString OdbcConnectValue(const CString& value) {
    if (value.FindOneOf(L";{}=") < 0) return value;
    CString quoted = value;
    quoted.Replace(L"}", L"}}");
    return L"{" + quoted + L"}";
}

CString OdbcConnectText(const CString& dataSource, const CString& user, const CString& password) {
    return L"DSN=" + OdbcConnectValue(dataSource) + L";UID=" + OdbcConnectValue(user) + L";PWD=" +
           OdbcConnectValue(password);
}
