// CStringT: MFC's string, as a value type over std::basic_string.
//
// CString is the wide form (the layer is Unicode only), CStringA the narrow one. Narrow and
// wide texts convert through the system code page, as MFC's do. Format and FormatV follow the
// Microsoft run-time's rules: in a wide format %s takes a wide string and %S a narrow one, and
// %e writes a three-digit exponent. Every member is inline, so a CString passes freely between
// the layer's DLL, the library and a host built with the same toolchain.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

namespace daxmfc {

// Gathers the run-time calls that differ between wide and narrow text, so that CStringT is written
// once for both. The general template has no body, so a string of some other character type does
// not compile.
template <typename Ch>
struct StrTraits;

template <>
struct StrTraits<wchar_t> {
    using Other = char;
    static int Length(const wchar_t* s) { return s ? static_cast<int>(wcslen(s)) : 0; }
    // Counts the characters that the formatted text needs, without the terminator. It uses up
    // args, so a caller that formats afterwards must pass a copy.
    static int FormatLength(const wchar_t* fmt, va_list args) { return _vscwprintf(fmt, args); }
    // size counts the terminator too: with room for one character more than FormatLength reported,
    // the text is written whole and ends in NUL.
    static void FormatInto(wchar_t* out, int size, const wchar_t* fmt, va_list args) {
        _vsnwprintf(out, size, fmt, args);
    }
    static int CompareNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
    static bool IsSpace(wchar_t c) { return iswspace(c) != 0; }
    static void Lower(std::wstring& s) {
        for (auto& c : s) c = static_cast<wchar_t>(towlower(c));
    }
    static void Upper(std::wstring& s) {
        for (auto& c : s) c = static_cast<wchar_t>(towupper(c));
    }
    // Text of the other width, converted through the system code page.
    static std::wstring FromOther(const char* s, int len) {
        if (!s || len <= 0) return {};
        // The first call only counts and the second converts. Since the length is passed
        // explicitly, no terminator is added to the result and NULs inside the text are converted
        // like other characters. A failed count is 0 and gives an empty string.
        int n = MultiByteToWideChar(CP_ACP, 0, s, len, nullptr, 0);
        std::wstring out(static_cast<size_t>(n), L'\0');
        MultiByteToWideChar(CP_ACP, 0, s, len, out.data(), n);
        return out;
    }
};

template <>
struct StrTraits<char> {
    using Other = wchar_t;
    static int Length(const char* s) { return s ? static_cast<int>(strlen(s)) : 0; }
    static int FormatLength(const char* fmt, va_list args) { return _vscprintf(fmt, args); }
    static void FormatInto(char* out, int size, const char* fmt, va_list args) {
        _vsnprintf(out, size, fmt, args);
    }
    static int CompareNoCase(const char* a, const char* b) { return _stricmp(a, b); }
    // The cast is needed where char is signed: a byte above 127 would reach isspace as a negative
    // number, which the function does not accept. The case conversions below cast for the same
    // reason.
    static bool IsSpace(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }
    static void Lower(std::string& s) {
        for (auto& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
    static void Upper(std::string& s) {
        for (auto& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    }
    static std::string FromOther(const wchar_t* s, int len) {
        if (!s || len <= 0) return {};
        // n counts bytes, which can exceed the number of wide characters when the code page uses
        // several bytes for one. Characters that the code page lacks become its default character
        // or a near match, so converting there and back can change a text.
        int n = WideCharToMultiByte(CP_ACP, 0, s, len, nullptr, 0, nullptr, nullptr);
        std::string out(static_cast<size_t>(n), '\0');
        WideCharToMultiByte(CP_ACP, 0, s, len, out.data(), n, nullptr, nullptr);
        return out;
    }
};

}  // namespace daxmfc

// All state is the one std::basic_string, so copying, moving and freeing follow its rules. A null
// pointer is taken as an empty text throughout. The length is stored, so a text may contain NULs,
// but members that take a bare pointer read it only up to its first NUL.
template <typename Ch>
class CStringT {
    using Traits = daxmfc::StrTraits<Ch>;
    using OtherCh = typename Traits::Other;

public:
    using XCHAR = Ch;
    using PCXSTR = const Ch*;
    using PXSTR = Ch*;

    CStringT() = default;
    CStringT(const CStringT&) = default;
    CStringT(CStringT&&) noexcept = default;
    CStringT& operator=(const CStringT&) = default;
    CStringT& operator=(CStringT&&) noexcept = default;

    CStringT(const Ch* text) : m_s(text ? text : Empty_()) {}
    // Takes exactly length characters without looking for a NUL, so text must hold at least that
    // many: L"PART-01" with length 4 gives "PART". A null text or a length of 0 or less gives an
    // empty string.
    CStringT(const Ch* text, int length) : m_s(text ? text : Empty_(), text && length > 0 ? length : 0) {}
    CStringT(Ch ch, int repeat = 1) : m_s(repeat > 0 ? repeat : 0, ch) {}
    CStringT(const OtherCh* text) : m_s(Traits::FromOther(text, daxmfc::StrTraits<OtherCh>::Length(text))) {}
    // Passes the stored length, so NULs inside the other string survive, while the pointer form
    // above stops at the first one.
    CStringT(const CStringT<OtherCh>& other) : m_s(Traits::FromOther(other.GetString(), other.GetLength())) {}
    explicit CStringT(const std::basic_string<Ch>& text) : m_s(text) {}

    CStringT& operator=(const Ch* text) {
        m_s = text ? text : Empty_();
        return *this;
    }
    CStringT& operator=(Ch ch) {
        m_s.assign(1, ch);
        return *this;
    }
    CStringT& operator=(const OtherCh* text) { return *this = CStringT(text); }
    CStringT& operator=(const CStringT<OtherCh>& other) { return *this = CStringT(other); }

    // Access
    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    const Ch* GetString() const { return m_s.c_str(); }
    // Lets the string be passed where a plain pointer is expected. The pointer stays valid only
    // until the string is changed or destroyed.
    operator const Ch*() const { return m_s.c_str(); }
    // at() throws std::out_of_range for a bad index. A negative one becomes a huge size_t and is
    // caught too, and so is an index equal to the length.
    Ch GetAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
    Ch operator[](int i) const { return GetAt(i); }
    void SetAt(int i, Ch ch) { m_s.at(static_cast<size_t>(i)) = ch; }
    const std::basic_string<Ch>& Std() const { return m_s; }

    // Raw buffer: GetBuffer grows to at least minLength characters; ReleaseBuffer(-1) takes the
    // length from the first NUL.
    Ch* GetBuffer(int minLength = 0) {
        // Never shrinks the text. The added characters are NULs and count towards the length until
        // ReleaseBuffer: a text of 3 after GetBuffer(10) reports 10, and ReleaseBuffer() brings it
        // back to 3 if nothing was written.
        if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength));
        return m_s.data();
    }
    Ch* GetBufferSetLength(int length) {
        m_s.resize(static_cast<size_t>(length > 0 ? length : 0));
        return m_s.data();
    }
    void ReleaseBuffer(int newLength = -1) {
        if (newLength < 0) newLength = Traits::Length(m_s.c_str());
        // Can only shorten. Asking for 20 in a buffer of 10 keeps 10, so characters that were
        // never part of the buffer do not enter the text.
        m_s.resize(static_cast<size_t>(std::min(newLength, GetLength())));
    }

    // Concatenation
    CStringT& operator+=(const CStringT& s) {
        m_s += s.m_s;
        return *this;
    }
    CStringT& operator+=(const Ch* s) {
        if (s) m_s += s;
        return *this;
    }
    CStringT& operator+=(Ch ch) {
        m_s += ch;
        return *this;
    }
    CStringT& operator+=(const OtherCh* s) { return *this += CStringT(s); }
    void Append(const Ch* s) { *this += s; }
    void Append(const Ch* s, int length) {
        if (s && length > 0) m_s.append(s, static_cast<size_t>(length));
    }

    friend CStringT operator+(const CStringT& a, const CStringT& b) {
        CStringT r(a);
        r += b;
        return r;
    }
    friend CStringT operator+(const CStringT& a, const Ch* b) {
        CStringT r(a);
        r += b;
        return r;
    }
    friend CStringT operator+(const Ch* a, const CStringT& b) {
        CStringT r(a);
        r += b;
        return r;
    }
    friend CStringT operator+(const CStringT& a, Ch b) {
        CStringT r(a);
        r += b;
        return r;
    }
    friend CStringT operator+(Ch a, const CStringT& b) {
        CStringT r(a);
        r += b;
        return r;
    }

    // Comparison: Compare is by code unit, CompareNoCase through the run-time.
    int Compare(const Ch* s) const {
        // Brings the library's result, of which only the sign is specified, to exactly -1, 0 or 1.
        int c = m_s.compare(s ? s : Empty_());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Both sides are read as NUL-terminated text, so whatever follows a NUL inside this string is
    // not compared.
    int CompareNoCase(const Ch* s) const { return Traits::CompareNoCase(m_s.c_str(), s ? s : Empty_()); }
    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_s == b.m_s; }
    // Goes through Compare, so an empty string equals a null pointer.
    friend bool operator==(const CStringT& a, const Ch* b) { return a.Compare(b) == 0; }
    friend bool operator==(const Ch* a, const CStringT& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, const Ch* b) { return !(a == b); }
    friend bool operator!=(const Ch* a, const CStringT& b) { return !(a == b); }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return b.m_s < a.m_s; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return !(b.m_s < a.m_s); }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return !(a.m_s < b.m_s); }

    // Pieces
    CStringT Mid(int first) const { return Mid(first, GetLength()); }
    CStringT Mid(int first, int count) const {
        // first is clamped before count because the room left for count depends on it. No request
        // throws: on "hello", Mid(3, 10) gives "lo" and Mid(9, 2) gives an empty string.
        first = std::clamp(first, 0, GetLength());
        count = std::clamp(count, 0, GetLength() - first);
        return CStringT(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
    }
    CStringT Left(int count) const { return Mid(0, count); }
    CStringT Right(int count) const {
        count = std::clamp(count, 0, GetLength());
        return Mid(GetLength() - count, count);
    }

    // Searching: -1 when not found.
    int Find(Ch ch, int start = 0) const {
        // A negative start finds nothing; cast to size_t it would otherwise become a huge
        // position.
        return Found(start < 0 ? std::basic_string<Ch>::npos : m_s.find(ch, static_cast<size_t>(start)));
    }
    int Find(const Ch* s, int start = 0) const {
        // A start equal to the length is allowed, and there only an empty s is found.
        if (!s || start < 0 || start > GetLength()) return -1;
        return Found(m_s.find(s, static_cast<size_t>(start)));
    }
    int ReverseFind(Ch ch) const { return Found(m_s.rfind(ch)); }
    int FindOneOf(const Ch* set) const { return set ? Found(m_s.find_first_of(set)) : -1; }

    // Changes in place
    CStringT& MakeLower() {
        Traits::Lower(m_s);
        return *this;
    }
    CStringT& MakeUpper() {
        Traits::Upper(m_s);
        return *this;
    }
    CStringT& TrimLeft() {
        // Counts the leading spaces first and erases them in one go, so the rest of the text moves
        // only once.
        size_t i = 0;
        while (i < m_s.size() && Traits::IsSpace(m_s[i])) ++i;
        m_s.erase(0, i);
        return *this;
    }
    CStringT& TrimRight() {
        size_t n = m_s.size();
        while (n > 0 && Traits::IsSpace(m_s[n - 1])) --n;
        m_s.resize(n);
        return *this;
    }
    CStringT& Trim() { return TrimRight().TrimLeft(); }
    CStringT& TrimLeft(Ch ch) {
        // If the text holds nothing but ch, the search returns npos; min turns that into the full
        // size and everything goes. With '0', "007" becomes "7" and "000" becomes empty.
        m_s.erase(0, std::min(m_s.find_first_not_of(ch), m_s.size()));
        return *this;
    }
    CStringT& TrimRight(Ch ch) {
        size_t p = m_s.find_last_not_of(ch);
        // p is the index of the last character to keep, so the new length is p + 1. Trimming '0'
        // from "1.500" finds p = 2 and leaves "1.5".
        m_s.resize(p == std::basic_string<Ch>::npos ? 0 : p + 1);
        return *this;
    }
    CStringT& Trim(Ch ch) { return TrimRight(ch).TrimLeft(ch); }
    CStringT& TrimLeft(const Ch* set) {
        if (set) m_s.erase(0, std::min(m_s.find_first_not_of(set), m_s.size()));
        return *this;
    }
    CStringT& TrimRight(const Ch* set) {
        if (!set) return *this;
        size_t p = m_s.find_last_not_of(set);
        m_s.resize(p == std::basic_string<Ch>::npos ? 0 : p + 1);
        return *this;
    }
    CStringT& Trim(const Ch* set) { return TrimRight(set).TrimLeft(set); }

    int Replace(Ch from, Ch to) {
        int n = 0;
        for (auto& c : m_s)
            if (c == from) {
                c = to;
                ++n;
            }
        return n;
    }
    int Replace(const Ch* from, const Ch* to) {
        int fromLen = Traits::Length(from);
        // An empty from would match at every position and the loop would not end.
        if (fromLen == 0) return 0;
        // A null to replaces with nothing, which deletes the matches.
        std::basic_string<Ch> with = to ? to : Empty_();
        int n = 0;
        // The search goes on after the inserted text, so a replacement that contains from is not
        // replaced again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
        for (size_t p = m_s.find(from); p != std::basic_string<Ch>::npos;
             p = m_s.find(from, p + with.size())) {
            m_s.replace(p, static_cast<size_t>(fromLen), with);
            ++n;
        }
        return n;
    }
    int Remove(Ch ch) {
        size_t before = m_s.size();
        // std::remove moves the kept characters to the front and erase cuts the leftover tail; the
        // drop in size is the number removed.
        m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
        return static_cast<int>(before - m_s.size());
    }
    int Insert(int index, Ch ch) {
        // An index outside the text inserts at the nearer end. The result is the new length, not
        // the position.
        index = std::clamp(index, 0, GetLength());
        m_s.insert(static_cast<size_t>(index), 1, ch);
        return GetLength();
    }
    int Insert(int index, const Ch* s) {
        index = std::clamp(index, 0, GetLength());
        if (s) m_s.insert(static_cast<size_t>(index), s);
        return GetLength();
    }
    int Delete(int index, int count = 1) {
        if (index < 0) index = 0;
        // Erasing from beyond the end would throw, so such an index changes nothing. A count that
        // reaches past the end is cut by erase itself.
        if (index < GetLength() && count > 0)
            m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
        return GetLength();
    }

    // Splits at any of the token characters, skipping empty tokens; start becomes -1 at the end.
    CStringT Tokenize(const Ch* tokens, int& start) const {
        // With "a,,b" and ",", the first call returns "a" and sets start to 2, the second skips
        // the empty token, returns "b" and sets start to 4, and the third returns an empty string
        // and sets -1. The last token thus arrives with start still not negative, so a loop should
        // test start after each call and before using the token.
        if (start < 0 || start >= GetLength() || !tokens) {
            start = -1;
            return CStringT();
        }
        size_t from = m_s.find_first_not_of(tokens, static_cast<size_t>(start));
        if (from == std::basic_string<Ch>::npos) {
            start = -1;
            return CStringT();
        }
        size_t to = m_s.find_first_of(tokens, from);
        if (to == std::basic_string<Ch>::npos) to = m_s.size();
        // Steps over the one delimiter that ended the token. At the end of the text there is none,
        // so start stays at the length and the next call reports the end.
        start = static_cast<int>(to == m_s.size() ? to : to + 1);
        return CStringT(m_s.substr(from, to - from));
    }

    // printf-style formatting with the Microsoft run-time's rules.
    void Format(const Ch* format, ...) {
        va_list args;
        va_start(args, format);
        FormatV(format, args);
        va_end(args);
    }
    void AppendFormat(const Ch* format, ...) {
        va_list args;
        va_start(args, format);
        AppendFormatV(format, args);
        va_end(args);
    }
    void FormatV(const Ch* format, va_list args) {
        // The old text is gone before the arguments are read, so no argument may point into this
        // string.
        m_s.clear();
        AppendFormatV(format, args);
    }
    void AppendFormatV(const Ch* format, va_list args) {
        if (!format) return;
        va_list counting;
        // Counting uses up a va_list, so it works on a copy and leaves args fresh for the real
        // formatting.
        va_copy(counting, args);
        int n = Traits::FormatLength(format, counting);
        va_end(counting);
        // A negative count is a formatting error. Like an empty result, it leaves the text as it
        // was.
        if (n <= 0) return;
        size_t old = m_s.size();
        // One extra character makes room for the terminator that FormatInto writes, and the last
        // resize drops it again. Appending 2026 with %d gives n = 4: the text grows by 5, then
        // shrinks by 1. The resize can move the buffer, so here too no argument may point into
        // this string.
        m_s.resize(old + static_cast<size_t>(n) + 1);
        Traits::FormatInto(m_s.data() + old, n + 1, format, args);
        m_s.resize(old + static_cast<size_t>(n));
    }

private:
    // An empty text of either width; a literal would have to be "" for one and L"" for the other.
    static const Ch* Empty_() {
        static const Ch empty[1] = {0};
        return empty;
    }
    static int Found(size_t p) { return p == std::basic_string<Ch>::npos ? -1 : static_cast<int>(p); }

    std::basic_string<Ch> m_s;
};

using CStringW = CStringT<wchar_t>;
using CStringA = CStringT<char>;
using CString = CStringW;
