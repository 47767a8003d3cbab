// The dialect's text: parsing a whole file into sections, and composing it back.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/IniFile.h"
#include "common/IniSorted.h"

namespace {

using Entry = tagIniSection::Entry;

std::wstring_view Trim(std::wstring_view s) {
    size_t first = 0, last = s.size();
    while (first < last && iswspace(s[first])) ++first;
    while (last > first && iswspace(s[last - 1])) --last;
    return s.substr(first, last - first);
}

CString Text(std::wstring_view s) { return CString(s.data(), static_cast<int>(s.size())); }

CString Lower(std::wstring_view s) {
    CString lower = Text(s);
    lower.MakeLower();
    return lower;
}

// The key is the first non-blank piece between "=" signs. The value is the whole rest of the line
// after the "=" that ends the key, so a value may itself hold "=".
struct EntryParts {
    std::wstring_view key, value;
};
EntryParts SplitEntry(std::wstring_view line) {
    for (size_t from = 0;;) {
        const size_t eq = line.find(L'=', from);
        const std::wstring_view key = Trim(line.substr(from, eq - from));
        if (!key.empty()) return {key, eq == line.npos ? std::wstring_view{} : Trim(line.substr(eq + 1))};
        if (eq == line.npos) return {};
        from = eq + 1;
    }
}

// Collects the sections in the order read and sorts them once at the end: inserting each in its
// sorted place would cost a move of all that follow it, quadratic for a file in descending order.
class SectionReader {
public:
    explicit SectionReader(std::vector<tagIniSection>& sections) : m_sections(sections) {}

    // Returns true for "[FileEnd]".
    bool Header(std::wstring_view name) {
        if (m_name.CompareNoCase(Text(name)) != 0) {
            if (!m_name.IsEmpty()) Flush();
            m_name = Text(name);
        }
        return m_name.CompareNoCase(L"FileEnd") == 0;
    }
    void Add(std::wstring_view key, std::wstring_view value) {
        m_entries.push_back({Lower(key), {Text(key), Text(value)}});
    }
    void Finish() {
        if (!m_entries.empty()) Flush();
        // A section name seen again later is dropped: the first one read wins.
        KeepFirstOfEachName(m_sections, &tagIniSection::lowerName);
    }

private:
    void Flush() {
        // The first entry of a key wins, with its spelling and value.
        KeepFirstOfEachName(m_entries, &Entry::lowerKey);
        m_sections.push_back(tagIniSection{Lower(m_name.Std()), m_name, std::move(m_entries)});
        m_entries.clear();
    }

    std::vector<tagIniSection>& m_sections;
    CString m_name;
    std::vector<Entry> m_entries;
};

}  // namespace

int CIniFile::ParseText(const CString& text) {
    m_mapSections.clear();
    SectionReader reader(m_mapSections);
    int result = 0;
    const std::wstring_view all = text.Std();
    // Files written elsewhere may end their lines with LF alone.
    const std::wstring_view lineEnd = all.find(L"\r\n") != all.npos ? L"\r\n" : L"\n";
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find(lineEnd, from);
        if (end == all.npos) end = all.size();
        const std::wstring_view line = Trim(all.substr(from, end - from));
        from = end + lineEnd.size();
        if (line.empty()) continue;

        const EntryParts parts = SplitEntry(line);
        const bool hasEquals = line.find(L'=') != line.npos;
        if (!parts.value.empty()) {
            reader.Add(parts.key, parts.value);
        } else if (line.front() == L'[' && line.find(L']') == line.size() - 1) {
            if (reader.Header(line.substr(1, line.size() - 2))) result = 1;
        } else if (hasEquals && !parts.key.empty()) {
            reader.Add(parts.key, {});
        }
    }
    reader.Finish();
    return result;
}

CString CIniFile::ComposeText() const {
    CString text;
    if (m_mapSections.empty()) return text;
    auto appendEntries = [&text](const tagIniSection& section) {
        for (const Entry& entry : section.mapKeys)
            text += entry.kv.strKey + L"=" + entry.kv.strValue + L"\r\n";
    };
    // The first line is the FileBegin header, so that section's entries follow it at once: under
    // a second FileBegin header in sorted place, the next load would drop them.
    text = L"[FileBegin]\r\n";
    const auto isBegin = [](const tagIniSection& section) { return section.lowerName == L"filebegin"; };
    for (const tagIniSection& section : m_mapSections)
        if (isBegin(section)) appendEntries(section);
    for (const tagIniSection& section : m_mapSections) {
        if (section.mapKeys.empty() || isBegin(section) || section.lowerName.IsEmpty()) continue;
        text += L"[" + section.strSectionName + L"]\r\n";
        appendEntries(section);
    }
    text += L"[FileEnd]\r\n";
    // Entries under a nameless header join the next header at the next load, so the nameless
    // section goes after the end marker, the one place where no header follows it. A reader
    // still takes the file as complete: it has seen "[FileEnd]".
    const tagIniSection& first = m_mapSections.front();  // the nameless one sorts first
    if (first.lowerName.IsEmpty() && !first.mapKeys.empty()) {
        text += L"[]\r\n";
        appendEntries(first);
    }
    return text;
}

namespace {

bool HasLineBreak(std::wstring_view text) { return text.find_first_of(L"\r\n") != text.npos; }

// The text as the next load sees it: written in the system code page and read back. Only text
// beyond ASCII can change on the way, where the code page puts a near character in place of one
// it lacks (a full-width "=" may come back as "=").
CString AsReadBack(const CString& text) {
    const std::wstring_view wide = text.Std();
    if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x80; })) return text;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    const int back = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    CString readBack;
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, readBack.GetBufferSetLength(back), back);
    return readBack;
}

}  // namespace

bool CIniFile::HoldsAsOneEntry(const CString& section, const CString& key, const CString& value) {
    const CString name = AsReadBack(section), keyText = AsReadBack(key);
    const std::wstring_view k = keyText.Std();
    // A line break starts another line; the first "]" ends a header, and a line with "=" is an
    // entry before it is a header; a key ends at its first "=" and is trimmed.
    return !HasLineBreak(name.Std()) && name.FindOneOf(L"]=") < 0 && !k.empty() && !HasLineBreak(k) &&
           k.find(L'=') == k.npos && Trim(k).size() == k.size() && !HasLineBreak(AsReadBack(value).Std());
}
