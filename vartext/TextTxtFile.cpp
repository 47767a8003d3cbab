// Reading the whole of a text file for the TXTREAL mode.
#include "common/RunLog.h"
#include "vartext/TextFileDecoder.h"
#include "vartext/TextTxtPar.h"

#include <string>

namespace {

// A file this large is no text to mark: refused rather than read into memory.
constexpr ULONGLONG kLargestFile = 256ull << 20;

}  // namespace

bool TEXTTXT_PAR::GetTxtAll(CString& out) {
    out.Empty();
    CFile file;
    CFileException error;
    try {
        // Shared for writing: the program that produces the file may hold it open.
        if (!file.Open(m_csFileName, CFile::modeRead | CFile::shareDenyNone, &error)) {
            const DWORD lastError =
                error.m_lOsError >= 0 ? static_cast<DWORD>(error.m_lOsError) : GetLastError();
            if (error.m_cause != CFileException::none)
                CRunLog::GetInstance()->WriteLog(L"SetFonts TEXTTXT_PAR::GetTxtAll fail err=%d", lastError);
            else
                CRunLog::GetInstance()->WriteLog(L"SetFonts TEXTTXT_PAR::GetTxtAll fail open file err=%d",
                                                 lastError);
            return false;
        }
        ULONGLONG length = file.GetLength();
        if (length > kLargestFile)
            AfxThrowFileException(CFileException::genericException, ERROR_FILE_TOO_LARGE, m_csFileName);
        std::string bytes(static_cast<std::size_t>(length), '\0');
        UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        bytes.resize(read);
        out = DecodeTextFile(bytes);
    } catch (CFileException* e) {
        DWORD lastError = e->m_lOsError >= 0 ? static_cast<DWORD>(e->m_lOsError) : GetLastError();
        e->Delete();
        out.Empty();
        CRunLog::GetInstance()->WriteLog(L"SetFonts TEXTTXT_PAR::GetTxtAll fail err=%d", lastError);
        return false;
    }
    return true;
}
