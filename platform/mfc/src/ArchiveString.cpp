// Strings in an archive: a length prefix, then the characters. Wide strings are marked by
// 0xFF 0xFFFE in front of the prefix; narrow ones (written by narrow programs) have none.
#include <afx.h>

#include <string>

namespace {

void WriteLength(CArchive& ar, ULONGLONG length) {
    if (length < 0xFF) {
        ar << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else if (length < 0xFFFFFFFF) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFF)
           << length;
    }
}

ULONGLONG ReadLength(CArchive& ar, bool& wide) {
    wide = false;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF) return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        wide = true;
        ar >> bLength;
        if (bLength < 0xFF) return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF) return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF) return dwLength;
    ULONGLONG qwLength;
    ar >> qwLength;
    return qwLength;
}

// Reads count characters a piece at a time, so that a damaged length runs into the end of the
// file before it can claim more memory than the file has bytes.
template <typename Ch>
std::basic_string<Ch> ReadChars(CArchive& ar, ULONGLONG count) {
    constexpr size_t kPiece = 64 * 1024;
    std::basic_string<Ch> text;
    while (count > 0) {
        size_t n = static_cast<size_t>((std::min)(count, static_cast<ULONGLONG>(kPiece)));
        size_t old = text.size();
        text.resize(old + n);
        UINT bytes = static_cast<UINT>(n * sizeof(Ch));
        if (ar.Read(text.data() + old, bytes) != bytes)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        count -= n;
    }
    return text;
}

}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, const CString& string) {
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    WriteLength(ar, static_cast<ULONGLONG>(string.GetLength()));
    ar.Write(string.GetString(), static_cast<UINT>(string.GetLength() * sizeof(wchar_t)));
    return ar;
}

CArchive& AFXAPI operator>>(CArchive& ar, CString& string) {
    bool wide;
    ULONGLONG length = ReadLength(ar, wide);
    if (wide) {
        string = CString(ReadChars<wchar_t>(ar, length));
    } else {
        std::string narrow = ReadChars<char>(ar, length);
        string = CString(CStringA(narrow));
    }
    return ar;
}
