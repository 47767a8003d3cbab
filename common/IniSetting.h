// Settings as tables: one row per key of a configuration section, binding the key to a field of
// a record. Reading and writing walk the same table, so the two cannot drift apart.
//
//   constexpr Setting<tagRedPar> kRedLight[] = {
//       {L"OUTLINETYPE", &tagRedPar::OUTLINETYPE, 3},
//       {L"REDLIGHTSPEED", &tagRedPar::REDLIGHTSPEED, 3000.0f},
//   };
//   ReadSettings(ini, L"REDPAR", kRedLight, redPar);
//
// An integer field is written with SetInt and read with GetInt, a float or double field with
// SetFloat and GetFloat (a double carries single precision through the file). A row may say
// otherwise with its IniForm. A missing key reads as the row's default; reading never fails.
// Internal to the library.
#pragma once

#include "common/IniFile.h"

#include <cstdlib>
#include <span>
#include <type_traits>
#include <variant>

enum class IniForm {
    Natural,      // by the field's type, as above
    ReadAsFloat,  // an integer written with SetInt, read with GetFloat and truncated
    DecimalText,  // an unsigned integer written as "%u" text, read back as a 64-bit number
};

template <class Record>
struct Setting {
    using Field = std::variant<int Record::*, unsigned int Record::*, unsigned char Record::*,
                               unsigned long Record::*, float Record::*, double Record::*>;

    template <class T>
    constexpr Setting(const wchar_t* name, T Record::*member, double fallback, IniForm how = IniForm::Natural)
        : key(name), field(member), defaultValue(fallback), form(how) {}

    const wchar_t* key;
    Field field;
    double defaultValue;
    IniForm form;
};

// The row of `table` that binds `member`; null when none does.
template <class Record, class T>
const Setting<Record>* RowOf(std::span<const Setting<Record>> table, T Record::*member) {
    for (const auto& row : table)
        if (row.field == typename Setting<Record>::Field(member)) return &row;
    return nullptr;
}

// Reads one row into `record`; `suffix` is appended to the key.
template <class Record>
void ReadSetting(CIniFile& ini, const CString& section, const Setting<Record>& row, Record& record,
                 const CString& suffix = CString()) {
    const CString key = row.key + suffix;
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using T = std::remove_reference_t<decltype(value)>;
            if (std::is_floating_point_v<T> || row.form == IniForm::ReadAsFloat) {
                value = static_cast<T>(ini.GetFloat(section, key, static_cast<float>(row.defaultValue)));
            } else if (row.form == IniForm::DecimalText) {
                CString fallback;
                fallback.Format(L"%u", static_cast<unsigned>(row.defaultValue));
                value = static_cast<T>(_wtoi64(ini.GetString(section, key, fallback)));
            } else {
                // A narrow field keeps the low bits of what the file holds.
                value = static_cast<T>(ini.GetInt(section, key, static_cast<int>(row.defaultValue)));
            }
        },
        row.field);
}

template <class Record>
void WriteSetting(CIniFile& ini, const CString& section, const Setting<Record>& row, const Record& record,
                  const CString& suffix = CString()) {
    const CString key = row.key + suffix;
    std::visit(
        [&](auto member) {
            const auto value = record.*member;
            using T = std::remove_const_t<decltype(value)>;
            if (std::is_floating_point_v<T>) {
                ini.SetFloat(section, key, static_cast<float>(value));
            } else if (row.form == IniForm::DecimalText) {
                CString text;
                text.Format(L"%u", static_cast<unsigned>(value));
                ini.SetString(section, key, text);
            } else {
                ini.SetInt(section, key, static_cast<int>(value));
            }
        },
        row.field);
}

template <class Record>
void ReadSettings(CIniFile& ini, const CString& section, std::span<const Setting<Record>> table,
                  Record& record, const CString& suffix = CString()) {
    for (const auto& row : table) ReadSetting(ini, section, row, record, suffix);
}

template <class Record>
void WriteSettings(CIniFile& ini, const CString& section, std::span<const Setting<Record>> table,
                   const Record& record, const CString& suffix = CString()) {
    for (const auto& row : table) WriteSetting(ini, section, row, record, suffix);
}
