// The common controls of the MFC layer: image lists, up-down controls, the list view and its header.
#pragma once

#include "afxwin.h"
#include "daxmfc/ImageList.h"
#include "daxmfc/SpinButtonCtrl.h"
#include "daxmfc/HeaderCtrl.h"
#include "daxmfc/ListCtrl.h"
