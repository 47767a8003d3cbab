// MFC's collections: the pointer lists and the string array.
#pragma once

#include "afx.h"
#include "daxmfc/List.h"
#include "daxmfc/StringArray.h"
