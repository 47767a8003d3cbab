// What an extension DLL's DllMain needs: the extension-module record and its library links.
#pragma once

#include "afxwin.h"
