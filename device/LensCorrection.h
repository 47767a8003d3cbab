// Reading a lens correction file: a few global values in [CalCoefs] and seven correction grids,
// [Cal3] to [Cal65] and [Cal25], with the per-line tables in [Cal3]. Internal to the library.
//
// The caller opens the file and discards it afterwards without writing it back; this reader only
// reads through the object. It needs the set's LEN_WORKSIZE already read: two defaults derive
// from it. A missing file gives every key its default; a missing, empty or malformed point ends
// the points of its grid, which then keeps the rest of its fields as they were. No failure is
// reported. Threads: the caller's; no lock.
#pragma once

#include "common/IniFile.h"
#include "device/LensPar.h"

// Fills lens from the file; always returns true.
bool ReadLensCorrection(CIniFile& file, tagLensPar& lens);
