#include <algorithm>
#include <cwctype>
#include <regex>

#include "vartext/SkipFilter.h"

namespace counter {
namespace {

constexpr wchar_t kRegexSyntax[] = L"^$\\.+()[]{}|";

bool IsPlain(const std::wstring& pattern) {
    return pattern.find_first_of(kRegexSyntax) == std::wstring::npos;
}

// A plain pattern as tokens: a character, any one character, or a run of any length. '*' is
// one character and then a run.
constexpr int kAny = -1;
constexpr int kAnyRun = -2;

std::vector<int> PlainTokens(const std::wstring& pattern) {
    std::vector<int> tokens;
    for (wchar_t c : pattern) {
        if (c == L'*') tokens.push_back(kAny);
        tokens.push_back(c == L'*' ? kAnyRun : c == L'?' ? kAny : static_cast<int>(c));
    }
    return tokens;
}

// The two-pointer walk that falls back to the last run when a character fails: linear in
// practice, without the backtracking of a regular expression.
bool PlainMatch(const std::vector<int>& tokens, const std::wstring& text) {
    std::size_t p = 0, t = 0, runP = std::wstring::npos, runT = 0;
    while (t < text.size()) {
        if (p < tokens.size() && tokens[p] == kAnyRun) {
            runP = p++;
            runT = t;
        } else if (p < tokens.size() && (tokens[p] == kAny || tokens[p] == static_cast<int>(text[t]))) {
            ++p;
            ++t;
        } else if (runP != std::wstring::npos) {
            p = runP + 1;
            t = ++runT;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p] == kAnyRun) ++p;
    return p == tokens.size();
}

}  // namespace

struct Wildcard::Regex {
    std::wregex expression;
};

Wildcard::Wildcard(std::wstring pattern) : m_pattern(std::move(pattern)) {
    if (IsPlain(m_pattern)) {
        m_plain = PlainTokens(m_pattern);
        return;
    }
    std::wstring expression;
    for (wchar_t c : m_pattern) {
        if (c == L'?')
            expression += L".{1}";
        else if (c == L'*')
            expression += L".{1,}";
        else
            expression += c;
    }
    try {
        m_regex = std::make_unique<Regex>(Regex{std::wregex(expression)});
    } catch (const std::regex_error&) {
        m_compiled = false;
    }
}

Wildcard::Wildcard(Wildcard&&) noexcept = default;
Wildcard& Wildcard::operator=(Wildcard&&) noexcept = default;
Wildcard::~Wildcard() = default;

bool Wildcard::Matches(const std::wstring& text) const {
    if (!m_compiled) return false;
    if (!m_regex) return PlainMatch(m_plain, text);
    try {
        return std::regex_match(text, m_regex->expression);
    } catch (const std::regex_error&) {  // too complex to finish: treated as no match
        return false;
    }
}

std::vector<std::wstring> SplitPatterns(const std::wstring& filterText) {
    std::vector<std::wstring> patterns;
    auto blank = [](wchar_t c) { return std::iswspace(c) != 0; };
    for (std::size_t from = 0; from < filterText.size();) {
        std::size_t end = (std::min)(filterText.find_first_of(L"\r\n", from), filterText.size());
        if (end > from) {
            std::wstring piece = filterText.substr(from, end - from);
            piece.erase(piece.begin(), std::find_if_not(piece.begin(), piece.end(), blank));
            piece.erase(std::find_if_not(piece.rbegin(), piece.rend(), blank).base(), piece.end());
            if (piece.empty()) break;
            patterns.push_back(std::move(piece));
        }
        from = end + 1;
    }
    return patterns;
}

std::vector<Wildcard> CompilePatterns(const std::wstring& filterText) {
    std::vector<Wildcard> patterns;
    for (std::wstring& pattern : SplitPatterns(filterText)) patterns.emplace_back(std::move(pattern));
    return patterns;
}

const Wildcard* FirstMatch(const std::vector<Wildcard>& patterns, const std::wstring& text) {
    for (const Wildcard& pattern : patterns)
        if (pattern.Matches(text)) return &pattern;
    return nullptr;
}

}  // namespace counter
