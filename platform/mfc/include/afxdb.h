// The ODBC classes of the MFC layer: connections, result sets and their exceptions.
#pragma once

#include "afx.h"
#include "daxmfc/DBException.h"
#include "daxmfc/Database.h"
#include "daxmfc/DBVariant.h"
#include "daxmfc/Recordset.h"
