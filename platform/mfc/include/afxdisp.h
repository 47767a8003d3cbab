// OLE automation: driving another program's objects through IDispatch.
#pragma once

#include "afx.h"
#include "daxmfc/OleDispatch.h"
