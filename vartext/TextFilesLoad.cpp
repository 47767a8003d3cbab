// Loading the lines of the file-line element from a text file or a spreadsheet column.
#include "vartext/TextFilesPar.h"

#include "common/SplitStringEx.h"
#include "platform/xls/XlsWorkbook.h"
#include "vartext/TextFileDecoder.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kCellEnd[] = L"E$X";
constexpr ULONGLONG kLargestTextFile = 256ull << 20;

bool FileExists(const CString& name) {
    const DWORD attributes = GetFileAttributesW(name);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The whole file; throws a CFileException* when it cannot be opened or read.
std::string ReadBytes(const CString& name) {
    CFile file(name, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
    const ULONGLONG length = file.GetLength();
    if (length > kLargestTextFile) AfxThrowFileException(CFileException::genericException, -1, name);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const UINT got = file.Read(bytes.data() + done, static_cast<UINT>(bytes.size() - done));
        if (got == 0) break;  // the file shrank while we read it
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

CString IntegerText(int value) { return CString(std::to_wstring(value)); }

// Twelve decimals, then without trailing zeros or a trailing point: 2.5, 3, 0.125.
CString NumberText(double value) {
    if (!std::isfinite(value)) return L"0";
    wchar_t buffer[400];  // the widest double in fixed notation has 309 digits before the point
    _snwprintf(buffer, std::size(buffer), L"%0.12f", value);
    buffer[std::size(buffer) - 1] = L'\0';
    CString text(buffer);
    text.TrimRight(L'0');
    text.Trim(L'.');
    return text.IsEmpty() ? CString(L"0") : text;
}

CString CellText(const XlsCell& cell) {
    switch (cell.Type()) {
        case XlsCellType::Integer:
            return IntegerText(cell.GetInteger());
        case XlsCellType::Double:
            return NumberText(cell.GetDouble());
        case XlsCellType::String:
        case XlsCellType::WString:
            return CString(std::wstring(cell.GetWString()));
        case XlsCellType::Formula:
            // A result shows as a cell of its kind would: a number keeps its fraction, a boolean
            // is 1 or 0, a text is itself even when empty, and an error value shows nothing.
            switch (cell.FormulaResult()) {
                case XlsFormulaResult::Number:
                    return NumberText(cell.GetDouble());
                case XlsFormulaResult::Boolean:
                    return IntegerText(cell.GetInteger());
                default:
                    return CString(std::wstring(cell.GetWString()));
            }
        case XlsCellType::Undefined:
            break;
    }
    return CString();
}

}  // namespace

void TEXT_FILES_PAR::SetAllText(const CString& text) {
    m_csAllText = text;
    m_wstrAllText = text.Std();
}

CString TEXT_FILES_PAR::GetTXTStr(CString fileName) {
    m_vwTextLines.clear();
    if (!FileExists(fileName)) return CString();
    CString text = DecodeTextFile(ReadBytes(fileName));
    if (m_iTextLine == 0) m_iTextLine = 1;
    const int lastLineFeed = text.ReverseFind(L'\n');
    if (lastLineFeed > 2 || lastLineFeed < 0) text += L"\r\n";
    m_vwTextLines = SplitTextLines(text);
    SetAllText(text);
    return text;
}

bool TEXT_FILES_PAR::GetEXCELStrByLib(CString& out, CString fileName, int sheet, int, int column) {
    XlsWorkbook book;
    if (!book.Load(fileName)) return false;
    if (sheet < 1 || static_cast<std::size_t>(sheet) > book.WorksheetCount()) return false;
    const XlsSheet* worksheet = book.Worksheet(static_cast<std::size_t>(sheet - 1));
    m_iListNum = static_cast<unsigned int>(column - 1);
    std::wstring cells;
    // The first row holds the column's heading.
    for (std::size_t row = 1; row < worksheet->RowCount(); ++row) {
        if (column >= 1) cells += CellText(worksheet->Cell(row, static_cast<std::size_t>(column - 1))).Std();
        cells += kCellEnd;
    }
    out += CString(cells);
    if (m_iTextLine == 0) m_iTextLine = 1;
    return true;
}

CString TEXT_FILES_PAR::GetEXCELStr(CString fileName, int sheet, int unused, int column) {
    CString text;
    if (!GetEXCELStrByLib(text, fileName, sheet, unused, column)) m_csFileName.Empty();
    SplitStringEx(m_vwTextLines, text, kCellEnd, true);
    SetAllText(text);
    return text;
}
