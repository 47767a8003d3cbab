#include "common/LangFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "common/TextConvert.h"

namespace {

constexpr int kMaxKeyLength = 255;
constexpr size_t kLineChars = 2046;
constexpr int kKeyColumn = 60;

// Saved texts write an apostrophe where the editor keeps this placeholder.
constexpr wchar_t kApostrophePlaceholder[] = L"\u4E02\u4E04";

constexpr const wchar_t* kFileNames[] = {
    L"lang_chs.ini", L"lang_cht.ini", L"lang_en.ini",  L"lang_fra.ini", L"lang_kor.ini",  L"lang_jpn.ini",
    L"lang_uae.ini", L"lang_rus.ini", L"lang_por.ini", L"lang_tha.ini", L"lang_esp.ini",  L"lang_vie.ini",
    L"lang_ger.ini", L"lang_far.ini", L"lang_tur.ini", L"lang_cz.ini",  L"lang_ital.ini", L"lang_pl.ini",
};

}  // namespace

const wchar_t* LangFileName(int lang) {
    return lang >= 0 && lang < static_cast<int>(std::size(kFileNames)) ? kFileNames[lang] : nullptr;
}

std::wstring DecodeLangFile(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        const int length = static_cast<int>(bytes.size() - 3);
        int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, length, nullptr, 0);
        std::wstring text(static_cast<size_t>((std::max)(n, 0)), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, length, text.data(), n);
        return text;
    }
    const size_t start = bytes.compare(0, 2, "\xFF\xFE") == 0 ? 2 : 0;
    std::wstring text((bytes.size() - start) / 2, L'\0');
    memcpy(text.data(), bytes.data() + start, text.size() * sizeof(wchar_t));
    return text;
}

std::vector<CString> SplitLangLines(const std::wstring& text) {
    std::vector<CString> lines;
    std::wstring line;
    auto flush = [&] {
        if (!line.empty()) lines.emplace_back(line);
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        line += text[i];
        if (text[i] == L'\n' || line.size() == kLineChars) flush();
    }
    flush();
    return lines;
}

bool ParseLangLine(const CString& line, LangKeyCase keyCase, CString& key, CString& text) {
    if (line.GetLength() < 2 || line.Left(2) == L"##") return false;
    int equals = line.Find(L'=');
    if (equals < 0 || equals > kMaxKeyLength) return false;
    key = line.Left(equals);
    if (keyCase == LangKeyCase::Lower)
        key.MakeLower();
    else
        key.MakeUpper();
    key.Trim();
    text = line.Mid(equals + 1);
    text.Trim();
    return true;
}

bool ParseAnsiLangLine(const char* line, CString& key, CString& text) {
    if (!line || strstr(line, "##")) return false;
    const char* equals = strchr(line, '=');
    if (!equals || equals - line > kMaxKeyLength) return false;
    std::unique_ptr<wchar_t[]> wideKey(AnsiToWideAlloc(std::string(line, equals).c_str()));
    std::unique_ptr<wchar_t[]> wideText(AnsiToWideAlloc(equals + 1));
    key = wideKey.get();
    key.MakeLower();
    key.Trim();
    text = wideText.get();
    text.Trim();
    return true;
}

std::wstring FormatLangFile(const std::map<CString, CString>& table) {
    std::wstring out = L"\uFEFF[ZOVAZA]\r\n";
    for (const auto& [key, value] : table) {
        CString text = value;
        text.Replace(kApostrophePlaceholder, L"'");
        out += key.Std();
        if (key.GetLength() < kKeyColumn) out.append(static_cast<size_t>(kKeyColumn - key.GetLength()), L' ');
        out += L"=    ";
        out += text.Std();
        out += L"\r\n";
    }
    return out;
}
