// The extended frame classes.
#pragma once

#include "afxwin.h"
#include "daxmfc/MDIFrameWndEx.h"
