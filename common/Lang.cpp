#include "common/Lang.h"

#include <cstdio>
#include <memory>

#include "common/EventLock.h"
#include "common/FileBytes.h"
#include "common/LangFile.h"
#include "common/ModuleFolder.h"
#include "platform/win/UniqueHandle.h"

namespace {

// One read takes at most this many characters; a longer line is read as several.
constexpr int kLineChars = 2046;

bool IsLanguage(int lang) { return lang >= 0 && lang < CLang::kLanguageCount; }

// Fills table from a language file; false when it cannot be read, table untouched.
bool LoadTable(const wchar_t* path, LangKeyCase keyCase, std::map<CString, CString>& table) {
    // Shared, as a text stream opens it: a translator's editor or another reader may hold it.
    std::string bytes;
    if (!ReadWholeFile(path, bytes, FILE_SHARE_READ | FILE_SHARE_WRITE)) return false;
    table.clear();
    CString key, text;
    for (const CString& line : SplitLangLines(DecodeLangFile(bytes))) {
        if (ParseLangLine(line, keyCase, key, text)) table[key] = text;
    }
    return true;
}

CString Lookup(std::map<CString, CString>& table, const CString& key) {
    const CString& text = table[key];  // a missing key is added with an empty text
    return text.IsEmpty() ? key : text;
}

}  // namespace

CLang* CLang::Instance() {
    static CLang instance;
    return &instance;
}

CLang::CLang() : m_hLock(CreateEventLock()) {}

CLang::CLang(const CLang& other) : m_hLock(CreateEventLock()) {
    EventLock lock(other.m_hLock);
    m_mapCurrent = other.m_mapCurrent;
    std::copy(std::begin(other.m_mapLangs), std::end(other.m_mapLangs), std::begin(m_mapLangs));
}

CLang& CLang::operator=(const CLang& other) {
    if (this == &other) return *this;
    CLang copy(other);  // never both locks at once, so two crossing assignments cannot deadlock
    EventLock lock(m_hLock);
    m_mapCurrent.swap(copy.m_mapCurrent);
    for (int i = 0; i < kLanguageCount; ++i) m_mapLangs[i].swap(copy.m_mapLangs[i]);
    return *this;
}

CLang::~CLang() {
    if (m_hLock) CloseHandle(m_hLock);
}

CString CLang::GetString(const wchar_t* key) {
    if (!key) return CString();
    CString lower(key);
    lower.MakeLower();
    EventLock lock(m_hLock);
    return Lookup(m_mapCurrent, lower);
}

CString CLang::GetString(const int& lang, const wchar_t* key) {
    if (!key) return CString();
    if (!IsLanguage(lang)) return CString(key);
    EventLock lock(m_hLock);
    return Lookup(m_mapLangs[lang], CString(key));
}

void CLang::SetString(const int& lang, CString& key, CString& text) {
    if (!IsLanguage(lang)) return;
    EventLock lock(m_hLock);
    m_mapLangs[lang][key] = text;
}

void CLang::SetString(CString& key, CString& text) {
    CString lower = key;
    lower.MakeLower();
    EventLock lock(m_hLock);
    m_mapCurrent[lower] = text;
}

int CLang::LoadLangIni(wchar_t* path) {
    if (!path) return -1;
    EventLock lock(m_hLock);
    return LoadTable(path, LangKeyCase::Lower, m_mapCurrent) ? 0 : -1;
}

int CLang::LoadLangIni(const int& lang, wchar_t* path) {
    if (!path || !IsLanguage(lang)) return -1;
    EventLock lock(m_hLock);
    return LoadTable(path, LangKeyCase::Upper, m_mapLangs[lang]) ? 0 : -1;
}

int CLang::LoadAllLangIni(const CString& list) {
    const CString folder = CString(ExecutableFolder().c_str()) + L"\\lang\\";
    int start = 0;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        CString name = list.Tokenize(L"|", start);  // empty tokens are skipped
        if (start < 0) break;
        CString path = folder + name;
        LoadLangIni(lang, path.GetBuffer());  // takes the lock once per file
    }
    return 0;
}

bool CLang::SaveLangIni(const int& lang, const CString& folder) {
    const wchar_t* name = LangFileName(lang);
    if (!name) return false;
    std::wstring content;
    {
        EventLock lock(m_hLock);
        content = FormatLangFile(m_mapLangs[lang]);
    }
    const std::string_view bytes(reinterpret_cast<const char*>(content.data()),
                                 content.size() * sizeof(wchar_t));
    return WriteFileReplacing(folder + L"\\" + name, bytes);
}

int CLang::AnsiLoad(wchar_t* path) {
    if (!path) return -1;
    EventLock lock(m_hLock);
    UniqueStdFile file(_wfopen(path, L"r"));
    if (!file) return -1;
    m_mapCurrent.clear();
    char buffer[kLineChars + 1];
    CString key, text;
    while (fgets(buffer, kLineChars + 1, file.get())) {
        if (ParseAnsiLangLine(buffer, key, text)) m_mapCurrent[key] = text;
    }
    return 0;
}
