#include "device/DevPar.h"

tagDevPar tagDevPar::operator=(tagDevPar& other) {
    if (&other != this) {
        Info = other.Info;
        nEnabled = other.nEnabled;
        nValue1 = other.nValue1;
        nValue2 = other.nValue2;
        nValue3 = other.nValue3;
        csText1 = other.csText1;
        csText3 = other.csText3;
    }
    return *this;
}
