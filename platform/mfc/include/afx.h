// The core of the MFC layer: strings, CObject and run-time classes, exceptions, files and
// archives.
//
// Includes Windows the way MFC does, so that library and host code see the same declarations.
#pragma once

#include <windows.h>

#include "afxmfcapi.h"
#include "afxstr.h"
#include "daxmfc/Object.h"
#include "daxmfc/Exception.h"
#include "daxmfc/File.h"
#include "daxmfc/MemFile.h"
#include "daxmfc/Archive.h"
