// CDBVariant: one column value fetched by CRecordset::GetFieldValue.
//
// The object owns the storage of a date; Clear frees it and makes the value NULL.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include "afxmfcapi.h"

enum : DWORD { DBVT_NULL = 0, DBVT_LONG = 4, DBVT_DATE = 7 };

class DAXMFC_API CDBVariant {
public:
    CDBVariant() = default;
    ~CDBVariant() { Clear(); }
    CDBVariant(const CDBVariant&) = delete;
    CDBVariant& operator=(const CDBVariant&) = delete;

    void Clear();

    DWORD m_dwType = DBVT_NULL;
    union {
        long m_lVal = 0;
        TIMESTAMP_STRUCT* m_pdate;
    };
};
