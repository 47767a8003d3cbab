// MFC's collection templates: the typed pointer list.
#pragma once

#include "afxcoll.h"
#include "daxmfc/TypedPtrList.h"
