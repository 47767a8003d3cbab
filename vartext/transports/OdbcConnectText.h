// The connect text of a data source, with each value quoted where it must be, so that a name,
// user or password holding ";", "{", "}" or "=" stays one value and adds no attribute.
// Plain logic; any thread.
#pragma once

#include <afx.h>

// The value as it stands when it holds none of ";{}=", else in braces with each "}" doubled.
CString OdbcConnectValue(const CString& value);
// "DSN=...;UID=...;PWD=..." with each value passed through OdbcConnectValue.
CString OdbcConnectText(const CString& dataSource, const CString& user, const CString& password);
