// OLE automation: driving another program's objects through IDispatch, and automation dates.
#pragma once

#include "afx.h"
#include "daxmfc/OleDispatch.h"
#include "daxmfc/OleDateTime.h"
