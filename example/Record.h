// A record inside a drawing file: its length, then its bytes in the library's record format.
//
// Shapes and the pen table use these from their Serialize. Loading throws the archive's
// CArchiveException when the bytes end early or the record is damaged; it never allocates
// more than the bytes that are really there.
#pragma once

#include <DaxBase.h>

void StoreRecord(CArchive& ar, SriBase& record);
void LoadRecord(CArchive& ar, SriBase& record);
