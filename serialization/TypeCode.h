// The 4-byte code written ahead of a typed value. A reader of a registered field never looks
// at it (the field decides the width); only the skip of an unregistered value uses it to find
// the value's length. Code 0 serves six integer widths.
#pragma once

#include <cstdint>

enum class TypeCode : std::int32_t {
    Int = 0,  // bool, unsigned char, short, unsigned short, int, unsigned int
    Float = 1,
    Double = 2,
    Long = 3,
    String = 4,
    Wstring = 5,
    Rect = 6,
    RectF = 7,
    Point = 8,
    PointF = 9,
    PointVV = 10,
    PointFVV = 11,
    TagPointF = 13,
    TagPointFVV = 14,
    DoubleVV = 17,
    FloatVV = 18,
    IntVV = 19,
    LongVV = 20,
    ShapeModifyV = 22,
    Bezier4PointFV = 23,
    ShapeFillerV = 24,
    FontsCharV = 25,
    LongV = 26,
    DoubleV = 27,
    SplitRuleV = 28,
    ByteVV = 29,
    ByteV = 30,
    TextElementV = 32,
    TagPointFV = 33,
    Uuid = 34,
    WstringV = 35,
    ULong = 36,
    ULongV = 37,
    ULongVV = 38,
    IntV = 39,
    FloatV = 49,
    ULongLong = 50,
    Time = 55,
    TimeV = 56,
    UuidV = 57,
    PltLineV = 58,
};
