#include "drawing/BaseShape.h"

#include "drawing/FillRecords.h"

// A shape without a fill of its own answers the default fill set.
FILLED_PARS CBaseShape::GetFillParam() { return FILLED_PARS(); }
