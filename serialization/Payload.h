// How one value of a field type is laid out after its type code, and how it is taken back.
//
// Payload<T>::Write appends the value's bytes. Payload<T>::Read takes them at the read
// position into `value` and returns true; on failure it returns false with the file's status
// set and `value` untouched. The property templates (SriProperties.h) build single values,
// and vectors of them, from these.
#pragma once

#include "serialization/RecordStream.h"

#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <string>
#include <type_traits>

class CTime;

// Plain values (integers, floats, GUID, tagPOINTF) are stored in their in-memory,
// little-endian form.
template <class T>
struct Payload {
    static_assert(std::is_trivially_copyable_v<T>, "give this field type a Payload of its own");
    static void Write(SriFile& f, const T& value) { f.Write(&value, sizeof value); }
    static bool Read(SriFile& f, T& value) { return TakeBytes(f, &value, sizeof value); }
};

// A bool is stored as the int 0 or 1; any other stored int reads as true.
template <>
struct Payload<bool> {
    static void Write(SriFile& f, const bool& value) { WriteInt32(f, value ? 1 : 0); }
    static bool Read(SriFile& f, bool& value) {
        std::int32_t stored = 0;
        if (!TakeBytes(f, &stored, sizeof stored)) return false;
        value = stored != 0;
        return true;
    }
};

// Types whose members are stored one after the other, in the order given.
template <class T, auto... Members>
struct MemberwisePayload {
    static constexpr std::size_t kBytes = (sizeof(std::declval<T&>().*Members) + ...);
    static void Write(SriFile& f, const T& value) {
        (f.Write(&(value.*Members), sizeof(value.*Members)), ...);
    }
    static bool Read(SriFile& f, T& value) {
        const char* at = TakeSpan(f, kBytes);
        if (!at) return false;
        ((std::memcpy(&(value.*Members), at, sizeof(value.*Members)), at += sizeof(value.*Members)), ...);
        return true;
    }
};

template <>
struct Payload<Gdiplus::Point> : MemberwisePayload<Gdiplus::Point, &Gdiplus::Point::X, &Gdiplus::Point::Y> {};
template <>
struct Payload<Gdiplus::PointF>
    : MemberwisePayload<Gdiplus::PointF, &Gdiplus::PointF::X, &Gdiplus::PointF::Y> {};
template <>
struct Payload<Gdiplus::Rect> : MemberwisePayload<Gdiplus::Rect, &Gdiplus::Rect::X, &Gdiplus::Rect::Y,
                                                  &Gdiplus::Rect::Width, &Gdiplus::Rect::Height> {};
template <>
struct Payload<Gdiplus::RectF> : MemberwisePayload<Gdiplus::RectF, &Gdiplus::RectF::X, &Gdiplus::RectF::Y,
                                                   &Gdiplus::RectF::Width, &Gdiplus::RectF::Height> {};

// Strings: an int32 length in characters, then the characters, no terminator. Reading cuts the
// text at its first zero character.
template <>
struct Payload<std::string> {
    static void Write(SriFile& f, const std::string& value);
    static bool Read(SriFile& f, std::string& value);
};
template <>
struct Payload<std::wstring> {
    static void Write(SriFile& f, const std::wstring& value);
    static bool Read(SriFile& f, std::wstring& value);
};

// A time of day: hour, minute and second in local time, three int32. Reading gives today's
// local date at that time; an impossible time sets SRI_BAD_TIME.
template <>
struct Payload<CTime> {
    static void Write(SriFile& f, const CTime& value);
    static bool Read(SriFile& f, CTime& value);
};
