// Stands in for the barcode library in the tests: the one function the library calls, with
// hints of its own that say nothing about any real symbology.
#include <windows.h>

extern "C" __declspec(dllexport) const char* __stdcall BCGetRatioHint(int symbology) {
    switch (symbology) {
        case 1:
            return "1B2B3B4B1S2S3S4S";
        case 2:
            return "1B";
        case 3:
            return "";
        case 4:
            return "3B 1S 4S";  // no "1B": the text starts with a separator
        case 16:
            return "1B2S";
        default:
            return nullptr;
    }
}
