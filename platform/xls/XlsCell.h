// One cell of a worksheet, as the workbook reader hands it out: a small value that is valid while
// the XlsWorkbook it came from is alive and not loaded again (its text points into the workbook).
//
// Plain standard C++: the parser and its cells also build natively, for fuzzing.
#pragma once

#include <cstdint>
#include <string_view>

enum class XlsCellType : std::uint8_t {
    Undefined,  // no cell, a blank cell or an error value
    Integer,    // a whole number stored as an integer, or a boolean (1 or 0)
    Double,     // any other number
    String,     // 8-bit text: never given by this reader, whose files hold text as UTF-16 only
    WString,    // text
    Formula,    // a formula with its cached result, see XlsFormulaResult
};

// What a formula's cached result is. A number keeps its full double value.
enum class XlsFormulaResult : std::uint8_t { None, Number, String, Boolean, Error };

class XlsCell {
public:
    XlsCell() = default;
    XlsCell(XlsCellType type, XlsFormulaResult result, double number, std::wstring_view text)
        : m_type(type), m_result(result), m_number(number), m_text(text) {}

    XlsCellType Type() const { return m_type; }
    // Formula cells only; None for every other type.
    XlsFormulaResult FormulaResult() const { return m_result; }

    // An integer or double cell, a formula's number or boolean: the value. Anything else: 0.
    double GetDouble() const { return m_number; }
    // GetDouble() truncated toward zero and held within the range of int (NaN gives 0).
    int GetInteger() const;
    // A text cell, or a formula's text result; empty for anything else.
    std::wstring_view GetWString() const { return m_text; }

private:
    XlsCellType m_type = XlsCellType::Undefined;
    XlsFormulaResult m_result = XlsFormulaResult::None;
    double m_number = 0.0;
    std::wstring_view m_text;
};
