#include "drawing/PenPar.h"

#include <memory>
#include <type_traits>
#include <utility>

// Replacing the pen in place below must not be able to fail half-way.
static_assert(std::is_nothrow_move_constructible_v<tagPenPar>);

tagPenPar& tagPenPar::operator=(const tagPenPar& other) {
    if (this == &other) return *this;
    tagPenPar copy(other);
    return *this = std::move(copy);
}

tagPenPar& tagPenPar::operator=(tagPenPar&& other) {
    if (this == &other) return *this;
    // The stored name follows the source's working copy, which is the one the editor has
    // changed. Every other field is the compiler's move, so no list of fields can fall behind.
    std::wstring name(other.csName.GetString());
    std::destroy_at(this);
    std::construct_at(this, std::move(other));
    wstrName = std::move(name);
    return *this;
}
