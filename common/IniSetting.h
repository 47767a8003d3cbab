// Settings as tables: each row names a stored key, the field of a record that it fills and the
// default. Readers and writers walk the same table, so a key, its field and its default sit on
// one line and reading and writing cannot drift apart.
//
//   constexpr Setting<tagRedPar> kRedLight[] = {
//       {L"OUTLINETYPE", &tagRedPar::OUTLINETYPE, 3},         // GetInt
//       {L"REDLIGHTSPEED", &tagRedPar::REDLIGHTSPEED, 3000.0f} // GetFloat
//   };
//   ReadSettings(ini, section, redPar, kRedLight);
//
// The type of the default picks the accessor of CIniFile: an int reads with GetInt, a float with
// GetFloat, a text with GetString. The field's type then decides how the value is narrowed:
// an integer keeps its low 16 or 8 bits in a narrower field, a float is truncated toward zero,
// a text becomes a number with _wtof (or, for an unsigned long, with a 64-bit decimal
// conversion kept in 32 bits). A combination that has no rule does not compile.
//
// Writing follows the field: a text field as its text, a floating field with SetFloat, an
// integer field with SetInt, or as "%u" text when the row's default is a text. A fixed array
// of characters is read cut to its size. A row's rules (setting::Rule) say where it departs.
#pragma once

#include <afx.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>

#include "common/IniFile.h"

namespace setting {

template <typename T>
concept NarrowInt = std::same_as<T, unsigned short> || std::same_as<T, unsigned char>;
template <typename T>
concept IntField = std::same_as<T, int> || std::same_as<T, unsigned int> || NarrowInt<T>;

// A text of fixed size inside a record, such as wchar_t ENTRY[64].
template <typename T>
concept FixedText = std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, wchar_t>;

// How a row departs from the plain rule of its types; rules combine with |.
enum Rule : unsigned {
    kPlain = 0,
    kFlag = 1,         // written as 1 when the field is not 0, else 0
    kNotRead = 2,      // never read: each load sets the default; written as the field then holds
    kFloatInFile = 4,  // an integer field written with SetFloat, as it is read
};

// Which default may fill which field.
template <typename Field, typename Default>
concept Fills = (std::same_as<Default, int> &&
                 (IntField<Field> || std::same_as<Field, bool> || std::floating_point<Field>)) ||
                (std::same_as<Default, float> && (IntField<Field> || std::floating_point<Field>)) ||
                (std::same_as<Default, const wchar_t*> &&
                 (std::same_as<Field, CString> || std::same_as<Field, std::wstring> ||
                  std::same_as<Field, double> || std::same_as<Field, unsigned long> || FixedText<Field>));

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
    else if constexpr (std::same_as<Field, unsigned long>)
        field = static_cast<unsigned long>(_wtoi64(text));  // the low 32 bits
    else if constexpr (std::same_as<Field, std::wstring>)
        field.assign(text.GetString(), static_cast<size_t>(text.GetLength()));
    else if constexpr (FixedText<Field>) {
        // An over-long text is cut to the array, which always keeps its terminating zero.
        constexpr int room = static_cast<int>(std::extent_v<Field>) - 1;
        const int length = (std::min)(text.GetLength(), room);
        wmemcpy(field, text.GetString(), static_cast<size_t>(length));
        field[length] = L'\0';
    } else
        field = text;
}

}  // namespace setting

template <typename Record>
struct Setting {
    using Field = std::variant<int Record::*, unsigned int Record::*, unsigned short Record::*,
                               unsigned char Record::*, bool Record::*, unsigned long Record::*,
                               float Record::*, double Record::*, CString Record::*, std::wstring Record::*,
                               wchar_t (Record::*)[64], wchar_t (Record::*)[100]>;
    using Default = std::variant<int, float, const wchar_t*>;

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
                if (row.rules & setting::kNotRead) {
                    if constexpr (std::same_as<Default, const wchar_t*>)
                        setting::Store(target, CString(fallback));
                    else
                        setting::Store(target, fallback);
                } else if constexpr (std::same_as<Default, int>)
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

// Writes one row under the key given; the value reaches the disk when `ini` is saved.
template <typename Record>
void WriteSetting(CIniFile& ini, const CString& section, const CString& key, const Record& record,
                  const Setting<Record>& row) {
    const bool asText = std::holds_alternative<const wchar_t*>(row.value);
    std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            using Field = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::same_as<Field, CString>) {
                ini.SetString(section, key, value);
            } else if constexpr (std::same_as<Field, std::wstring>) {
                ini.SetString(section, key, CString(value.c_str()));
            } else if constexpr (setting::FixedText<Field>) {
                ini.SetString(section, key, CString(value));
            } else if constexpr (std::floating_point<Field>) {
                ini.SetFloat(section, key, static_cast<float>(value));
            } else if (row.rules & setting::kFloatInFile) {
                ini.SetFloat(section, key, static_cast<float>(value));
            } else if (row.rules & setting::kFlag) {
                ini.SetInt(section, key, value != 0 ? 1 : 0);
            } else if (asText) {
                CString text;
                text.Format(L"%u", static_cast<unsigned>(value));
                ini.SetString(section, key, text);
            } else {
                ini.SetInt(section, key, static_cast<int>(value));
            }
        },
        row.field);
}

template <typename Record, std::size_t N>
void WriteSettings(CIniFile& ini, const CString& section, const Record& record,
                   const Setting<Record> (&table)[N], const CString& keySuffix = CString()) {
    for (const Setting<Record>& row : table)
        WriteSetting(ini, section, CString(row.key) + keySuffix, record, row);
}

// The row of `table` that fills `member`, or null.
template <typename Record, typename F, std::size_t N>
const Setting<Record>* RowOf(const Setting<Record> (&table)[N], F Record::*member) {
    for (const Setting<Record>& row : table)
        if (row.field == typename Setting<Record>::Field(member)) return &row;
    return nullptr;
}
