// Typed reads and writes: on the sections in memory once loaded, else on the file through the
// private-profile functions.
#include "common/IniFile.h"
#include "common/IniSorted.h"

#include <cfloat>
#include <cmath>

namespace {

using Entry = tagIniSection::Entry;

// The private-profile functions fill a buffer of this size, so values are read cut to 255.
constexpr int kProfileBuffer = 256;

// Narrowing a double beyond the float range is undefined: such a value becomes infinity, as the
// hardware would make it.
float TextToFloat(const wchar_t* text) {
    const double value = _wtof(text);
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

}  // namespace

const tagIniKeyValue* CIniFile::FindEntry(CString section, CString key) {
    tagIniSection* found = FindSorted(m_mapSections, section.MakeLower(), &tagIniSection::lowerName);
    Entry* entry = found ? FindSorted(found->mapKeys, key.MakeLower(), &Entry::lowerKey) : nullptr;
    return entry ? &entry->kv : nullptr;
}

CString CIniFile::GetString(CString section, CString key, CString defaultText) {
    if (!m_bLoaded) {
        wchar_t buffer[kProfileBuffer] = {};
        DWORD n = GetPrivateProfileStringW(section, key, defaultText, buffer, kProfileBuffer, m_strPath);
        return n > 0 ? CString(buffer, static_cast<int>(n)) : defaultText;
    }
    const tagIniKeyValue* entry = FindEntry(std::move(section), std::move(key));
    return entry ? entry->strValue : defaultText;
}

int CIniFile::GetInt(CString section, CString key, int defaultValue) {
    if (!m_bLoaded) return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, m_strPath));
    const tagIniKeyValue* entry = FindEntry(std::move(section), std::move(key));
    return entry ? _wtoi(entry->strValue) : defaultValue;
}

float CIniFile::GetFloat(CString section, CString key, float defaultValue) {
    if (!m_bLoaded) {
        wchar_t buffer[kProfileBuffer] = {};
        DWORD n = GetPrivateProfileStringW(section, key, L"", buffer, kProfileBuffer, m_strPath);
        return n > 0 ? TextToFloat(buffer) : defaultValue;
    }
    const tagIniKeyValue* entry = FindEntry(std::move(section), std::move(key));
    return entry ? TextToFloat(entry->strValue) : defaultValue;
}

bool CIniFile::SetString(CString section, CString key, CString value) {
    if (!HoldsAsOneEntry(section, key, value)) return false;
    if (!m_bLoaded) return WritePrivateProfileStringW(section, key, value, m_strPath) != FALSE;
    CString lowerName = section;
    lowerName.MakeLower();
    CString lowerKey = key;
    lowerKey.MakeLower();
    auto place = PlaceOf(m_mapSections, lowerName, &tagIniSection::lowerName);
    if (place == m_mapSections.end() || place->lowerName != lowerName)
        place = m_mapSections.insert(place, tagIniSection{lowerName, section, {}});
    std::vector<Entry>& entries = place->mapKeys;
    auto at = PlaceOf(entries, lowerKey, &Entry::lowerKey);
    if (at != entries.end() && at->lowerKey == lowerKey)
        at->kv.strValue = value;  // the key keeps the spelling it was first given
    else
        entries.insert(at, Entry{lowerKey, {key, value}});
    return true;
}

bool CIniFile::SetInt(CString section, CString key, int value) {
    CString text;
    text.Format(L"%d", value);
    return SetString(section, key, text);
}

bool CIniFile::SetFloat(CString section, CString key, float value) {
    CString text;
    text.Format(L"%e", static_cast<double>(value));
    return SetString(section, key, text);
}
