// The place of a virtual member function in its class's table of virtual functions. A host
// built against the library calls virtual operations through these places, so tests pin them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Under the Itanium ABI that MinGW follows, a pointer to a virtual member function holds one
// plus the byte offset of its slot.
template <class F>
std::ptrdiff_t SlotOf(F function) {
    struct {
        std::uintptr_t ptr;
        std::ptrdiff_t adjust;
    } raw;
    static_assert(sizeof function == sizeof raw);
    std::memcpy(&raw, &function, sizeof raw);
    EXPECT_EQ(1u, raw.ptr & 1) << "not virtual";
    return static_cast<std::ptrdiff_t>((raw.ptr - 1) / sizeof(void*));
}
