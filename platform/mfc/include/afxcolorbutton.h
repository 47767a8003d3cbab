// The colour button.
#pragma once

#include "afxbutton.h"
#include "daxmfc/GlobalData.h"
#include "daxmfc/MFCColorButton.h"
