#include "drawing/PenPar.h"

#include <utility>

tagPenPar& tagPenPar::operator=(const tagPenPar& other) {
    if (this == &other) return *this;
    // Every field but the stored name is a plain copy; the stored name follows the source's
    // working copy, which is the one the editor has changed.
    tagPenPar copy(other);
    copy.wstrName = other.csName.GetString();
    *this = std::move(copy);
    return *this;
}
