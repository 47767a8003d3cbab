/*
 * Shows the text, waits for the box to close, then exits.
 */
#include "common/FailAllocation.h"

void FailAllocation(const wchar_t* text) {
    MessageBoxW(nullptr, text, L"error", MB_OK);
    ExitProcess(1);
}
