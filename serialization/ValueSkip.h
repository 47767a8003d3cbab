// Passing over the value of a stored key that the reading record does not register.
#pragma once

#include "serialization/SriFile.h"

// Moves the read position from the start of a value to the "," or "}" that follows it.
// Where the value's type code gives its length, and that length ends on "," or "}", the value
// is passed over by length, so bytes inside it that look like markers do not end it early;
// nested records are walked entry by entry to a bounded depth. Otherwise the bytes are scanned
// for the first "," or "}" outside balanced braces, and the position stops at the data length
// when there is none. Raw bytes have no code and are scanned; raw bytes that begin with "{"
// cannot be told from a nested record. Does nothing while the status is not SRI_OK.
void SkipValue(SriFile& file);
