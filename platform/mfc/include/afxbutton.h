// Owner-drawn buttons drawn in overridable steps.
#pragma once

#include "afxwin.h"
#include "daxmfc/MFCButton.h"
