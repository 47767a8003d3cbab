// MFC's collections: the pointer lists.
#pragma once

#include "afx.h"
#include "daxmfc/List.h"
