// The skip filter of the counter: wildcard patterns, one a line, and the skip value that a
// matching pattern gives. Plain logic; any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vartext/SerialCounter.h"

namespace counter {

// One pattern, matched against the whole text: '?' stands for one character, '*' for one or
// more, and every other character keeps its ECMAScript regular-expression meaning. A pattern
// of plain characters needs no regular expression; one that does not compile matches nothing.
class Wildcard {
public:
    explicit Wildcard(std::wstring pattern);
    Wildcard(Wildcard&&) noexcept;
    Wildcard& operator=(Wildcard&&) noexcept;
    ~Wildcard();

    bool Matches(const std::wstring& text) const;
    const std::wstring& Pattern() const { return m_pattern; }

private:
    struct Regex;
    std::wstring m_pattern;
    std::vector<int> m_plain;        // the tokens of a plain pattern
    std::unique_ptr<Regex> m_regex;  // null for a plain pattern
    bool m_compiled = true;
};

// The patterns of a filter text: pieces between carriage returns and line feeds, each trimmed
// of white space; the list ends at the first piece that is blank once trimmed.
std::vector<std::wstring> SplitPatterns(const std::wstring& filterText);
std::vector<Wildcard> CompilePatterns(const std::wstring& filterText);
// The first pattern that matches the text, or null.
const Wildcard* FirstMatch(const std::vector<Wildcard>& patterns, const std::wstring& text);

// How far a value that `pattern` matched moves on: digit 1 at the last fixed position of the
// pattern, counted from the right of the width (see SkipValue.cpp); for decimal counters with
// an increment above 1, raised to a multiple of the increment.
std::wstring SkipValue(const Settings& settings, const std::wstring& pattern, std::size_t width);

}  // namespace counter
