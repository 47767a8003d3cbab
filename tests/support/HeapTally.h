// The bytes that the library holds on the C heap, for figures of memory per object.
//
// Every allocation of the library goes through the C run-time's malloc, calloc, realloc and
// free, called from DaxBase.dll, DaxMfc.dll and libstdc++-6.dll (operator new and the
// containers). Install patches those imports of the three modules to count the _msize of what
// they allocate and free; Bytes is the running sum. Only what is allocated after Install counts,
// so install before making the objects that are measured. The patch stays for the life of the
// process. Any thread may allocate; the sum is atomic.
#pragma once

#include <cstdint>

namespace heap_tally {

// True when the imports of all three modules were found and patched.
bool Install();
std::int64_t Bytes();

}  // namespace heap_tally
