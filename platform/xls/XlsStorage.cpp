// The Windows side of the reader: the compound file that holds the workbook's streams.
#include <windows.h>
#include <objbase.h>

#include <new>

#include "platform/win/UniqueHandle.h"
#include "platform/xls/XlsWorkbook.h"

namespace {

// Far beyond any workbook that a spreadsheet program writes, and well within a 32-bit process.
constexpr std::size_t kMaxStreamBytes = 256u << 20;

// The whole "Workbook" stream. It is read in pieces as it comes, so that memory follows the bytes
// that are there rather than the size that the file's directory claims.
bool ReadWorkbookStream(const wchar_t* fileName, std::vector<std::uint8_t>& bytes) {
    UniqueCom<IStorage> storage;
    if (FAILED(
            StgOpenStorage(fileName, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, storage.put())))
        return false;
    UniqueCom<IStream> stream;
    if (FAILED(storage.get()->OpenStream(L"Workbook", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                         stream.put())))
        return false;
    constexpr ULONG kPiece = 64 * 1024;
    for (;;) {
        const std::size_t used = bytes.size();
        if (used >= kMaxStreamBytes) return false;
        bytes.resize(used + kPiece);
        ULONG got = 0;
        const HRESULT hr = stream.get()->Read(bytes.data() + used, kPiece, &got);
        bytes.resize(used + got);
        if (FAILED(hr)) return false;
        if (got < kPiece) return true;
    }
}

}  // namespace

bool XlsWorkbook::Load(const wchar_t* fileName) {
    Clear();
    if (fileName == nullptr || *fileName == L'\0') return false;
    std::vector<std::uint8_t> bytes;
    try {
        if (!ReadWorkbookStream(fileName, bytes)) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return LoadBytes(bytes);
}
