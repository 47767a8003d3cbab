// The connect text of a data source, with a value quoted only where the text needs it, so that
// a name, user or password holding ";" stays one value and adds no attribute. Drivers take a
// value in braces back out of them only for some keys (a user name in braces reaches the server
// braces and all), so a value that can stand plain does.
// Plain logic; any thread.
#pragma once

#include <afx.h>

// The value as it stands, unless it holds ";" or begins with "{" or a space: then in braces,
// with each "}" doubled.
CString OdbcConnectValue(const CString& value);
// "DSN=...;UID=...;PWD=..." with each value passed through OdbcConnectValue.
CString OdbcConnectText(const CString& dataSource, const CString& user, const CString& password);
