/*
 * Resets a variant to null; a date is the one value deleted first.
 */
#include <afxdb.h>

void CDBVariant::Clear() {
    if (m_dwType == DBVT_DATE) delete m_pdate;
    m_dwType = DBVT_NULL;
}
