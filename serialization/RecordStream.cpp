#include "serialization/RecordStream.h"

bool TakeLength(SriFile& f, std::size_t unitBytes, std::int32_t& length) {
    std::int32_t n = 0;
    if (!TakeBytes(f, &n, sizeof n)) return false;
    if (n < 0) {
        f.m_nStatus = SRI_NEGATIVE_LENGTH;
        return false;
    }
    if (!HasBytes(f, std::int64_t{n} * static_cast<std::int64_t>(unitBytes))) return false;
    length = n;
    return true;
}
