// Failure messages show a CString as its text rather than as the bytes of the object.
#pragma once

#include <afx.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const CString& text, std::ostream* out) {
    *out << testing::PrintToString(
        std::wstring(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}
