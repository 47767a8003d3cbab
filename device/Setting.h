// Settings as tables: each row names a stored key, the field of a record that it fills and the
// default. Reading and writing walk the same table, so a key, its field and its default sit on
// one line and cannot drift apart.
//
//   constexpr Setting<tagRedPar> kRedLight[] = {
//       {L"OUTLINETYPE", &tagRedPar::OUTLINETYPE, 3},         // GetInt, SetInt
//       {L"REDLIGHTSPEED", &tagRedPar::REDLIGHTSPEED, 3000.0f} // GetFloat, SetFloat
//   };
//   ReadSettings(ini, section, redPar, kRedLight);
//   WriteSettings(ini, section, redPar, kRedLight);
//
// The type of the default picks the accessor of CIniFile: an int reads with GetInt, a float with
// GetFloat, a text with GetString, a ColourText as the decimal text of a COLORREF. The field's
// type then decides how the value is narrowed: an integer keeps its low 16 or 8 bits in a
// narrower field, a float is truncated toward zero, a text becomes a number with _wtof, and a
// fixed array of characters is cut to its size. Writing goes back through the same accessor. A
// combination that has no rule does not compile.
#pragma once

#include <afx.h>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <algorithm>
#include <cwchar>
#include <string>
#include <type_traits>
#include <variant>

#include "common/IniFile.h"

namespace setting {

template <typename T>
concept NarrowInt = std::same_as<T, unsigned short> || std::same_as<T, unsigned char>;
template <typename T>
concept IntField = std::same_as<T, int> || std::same_as<T, unsigned> || NarrowInt<T>;
// A text of fixed size inside a record, such as wchar_t ENTRY[64].
template <typename T>
concept FixedText = std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, wchar_t>;

// A colour, stored as the decimal text of its unsigned COLORREF ("%u").
struct ColourText {
    unsigned long value;
};

// How a row departs from the plain rule of its types; rules combine with |.
enum Rule : unsigned {
    kPlain = 0,
    kFlag = 1,     // written as 1 when the field is not 0, else 0
    kNotRead = 2,  // never read: each load sets the default; written as the field then holds
};

// Which default may fill which field.
template <typename Field, typename Default>
concept Fills = (std::same_as<Default, int> &&
                 (IntField<Field> || std::same_as<Field, bool> || std::floating_point<Field>)) ||
                (std::same_as<Default, float> && (IntField<Field> || std::floating_point<Field>)) ||
                (std::same_as<Default, const wchar_t*> &&
                 (std::same_as<Field, CString> || std::same_as<Field, std::wstring> ||
                  std::same_as<Field, double> || FixedText<Field>)) ||
                (std::same_as<Default, ColourText> && std::same_as<Field, unsigned long>);

// Truncates toward zero. Values beyond the range of int, and NaN, would make the conversion
// undefined, so they are pinned to the nearest end of the range (NaN to 0) first.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

template <typename Field>
void Store(Field& field, int value) {
    if constexpr (std::same_as<Field, bool>)
        field = value != 0;
    else if constexpr (NarrowInt<Field>)
        field = static_cast<Field>(static_cast<unsigned>(value));  // the low bits
    else
        field = static_cast<Field>(value);
}

template <typename Field>
void Store(Field& field, float value) {
    if constexpr (IntField<Field>)
        Store(field, TruncateToInt(value));
    else
        field = value;  // a double field carries single precision only
}

template <typename Field>
void Store(Field& field, const CString& text) {
    if constexpr (std::same_as<Field, double>)
        field = _wtof(text);
    else if constexpr (FixedText<Field>) {
        // An over-long text is cut to the array, which always keeps its terminating zero.
        constexpr int room = static_cast<int>(std::extent_v<Field>) - 1;
        const int length = (std::min)(text.GetLength(), room);
        wmemcpy(field, text.GetString(), static_cast<size_t>(length));
        field[length] = L'\0';
    } else if constexpr (std::same_as<Field, std::wstring>)
        field.assign(text.GetString(), static_cast<size_t>(text.GetLength()));
    else
        field = text;
}

// The decimal text of a colour, and back: the text is read as a signed 64-bit number and its
// low 32 bits kept, so "-1" is 4294967295 and text that is no number is 0.
inline CString ColourToText(unsigned long colour) {
    CString text;
    text.Format(L"%u", static_cast<unsigned>(colour));
    return text;
}
inline unsigned long ColourFromText(const CString& text) {
    return static_cast<unsigned long>(static_cast<unsigned long long>(_wtoi64(text)) & 0xFFFFFFFFu);
}
inline unsigned long ReadColour(CIniFile& ini, const CString& section, const CString& key,
                                unsigned long fallback) {
    return ColourFromText(ini.GetString(section, key, ColourToText(fallback)));
}

// The text that a field is written as, through the accessor that its default names.
template <typename Field>
CString AsText(const Field& field) {
    if constexpr (std::same_as<Field, std::wstring>)
        return CString(field.c_str(), static_cast<int>(field.size()));
    else if constexpr (std::same_as<Field, double>) {
        CString text;
        text.Format(L"%.17g", field);
        return text;
    } else
        return CString(field);
}

}  // namespace setting

using setting::ColourText;

template <typename Record>
struct Setting {
    using Field = std::variant<int Record::*, unsigned Record::*, unsigned short Record::*,
                               unsigned char Record::*, bool Record::*, float Record::*, double Record::*,
                               unsigned long Record::*, CString Record::*, std::wstring Record::*,
                               wchar_t (Record::*)[64], wchar_t (Record::*)[100]>;
    using Default = std::variant<int, float, const wchar_t*, ColourText>;

    template <typename F, typename D>
    requires setting::Fills<F, std::decay_t<D>>
    constexpr Setting(const wchar_t* storedKey, F Record::*member, D defaultValue,
                      unsigned rules = setting::kPlain)
        : key(storedKey), field(member), value(std::decay_t<D>(defaultValue)), rules(rules) {}

    const wchar_t* key;
    Field field;
    Default value;
    unsigned rules;  // setting::Rule values
};

// An indexed key: the stem followed by the index in decimal, "LEN_XT" and 3 giving LEN_XT3.
inline CString IndexedKey(const wchar_t* stem, int index) {
    CString key;
    key.Format(L"%s%d", stem, index);
    return key;
}

// Reads one row, under the key given (the row's own key with an index appended, for example).
template <typename Record>
void ReadSetting(CIniFile& ini, const CString& section, const CString& key, Record& record,
                 const Setting<Record>& row) {
    std::visit(
        [&](auto member, auto fallback) {
            auto& target = record.*member;
            using Field = std::remove_reference_t<decltype(target)>;
            using Default = decltype(fallback);
            if constexpr (setting::Fills<Field, Default>) {
                if constexpr (std::same_as<Default, ColourText>)
                    target = row.rules & setting::kNotRead
                                 ? fallback.value
                                 : setting::ReadColour(ini, section, key, fallback.value);
                else if (row.rules & setting::kNotRead)
                    setting::Store(target, fallback);
                else if constexpr (std::same_as<Default, int>)
                    setting::Store(target, ini.GetInt(section, key, fallback));
                else if constexpr (std::same_as<Default, float>)
                    setting::Store(target, ini.GetFloat(section, key, fallback));
                else
                    setting::Store(target, ini.GetString(section, key, fallback));
            }
        },
        row.field, row.value);
}

// Reads every row in table order; keySuffix is appended to each key (an axis number, say).
template <typename Record, std::size_t N>
void ReadSettings(CIniFile& ini, const CString& section, Record& record, const Setting<Record> (&table)[N],
                  const CString& keySuffix = CString()) {
    for (const Setting<Record>& row : table)
        ReadSetting(ini, section, CString(row.key) + keySuffix, record, row);
}

// Writes one row under the key given, through the accessor that its default names.
template <typename Record>
void WriteSetting(CIniFile& ini, const CString& section, const CString& key, const Record& record,
                  const Setting<Record>& row) {
    std::visit(
        [&](auto member, auto fallback) {
            const auto& source = record.*member;
            using Field = std::remove_cvref_t<decltype(source)>;
            using Default = decltype(fallback);
            if constexpr (setting::Fills<Field, Default>) {
                if constexpr (std::same_as<Default, ColourText>)
                    ini.SetString(section, key, setting::ColourToText(source));
                else if constexpr (std::same_as<Default, const wchar_t*>)
                    ini.SetString(section, key, setting::AsText(source));
                else if constexpr (std::same_as<Default, float>)
                    ini.SetFloat(section, key, static_cast<float>(source));
                else if (row.rules & setting::kFlag)
                    ini.SetInt(section, key, source != 0 ? 1 : 0);
                else if constexpr (std::floating_point<Field>)
                    ini.SetInt(section, key, setting::TruncateToInt(source));
                else
                    ini.SetInt(section, key, static_cast<int>(source));
            }
        },
        row.field, row.value);
}

template <typename Record, std::size_t N>
void WriteSettings(CIniFile& ini, const CString& section, const Record& record,
                   const Setting<Record> (&table)[N], const CString& keySuffix = CString()) {
    for (const Setting<Record>& row : table)
        WriteSetting(ini, section, CString(row.key) + keySuffix, record, row);
}
