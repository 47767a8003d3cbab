// The common controls of the MFC layer: image lists, up-down controls.
#pragma once

#include "afxwin.h"
#include "daxmfc/ImageList.h"
#include "daxmfc/SpinButtonCtrl.h"
