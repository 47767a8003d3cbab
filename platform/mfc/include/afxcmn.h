// The common controls of the MFC layer: image lists.
#pragma once

#include "afxwin.h"
#include "daxmfc/ImageList.h"
