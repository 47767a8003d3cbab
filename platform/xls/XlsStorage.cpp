// The Windows side of the reader: the file that holds the workbook's streams. The container is
// read here rather than through the system's structured storage, which trusts the counts and
// chains of a file's header and so can spend many seconds and gigabytes on a damaged one.
#include <windows.h>

#include <new>

#include "platform/win/UniqueHandle.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/XlsWorkbook.h"

namespace {

// Far beyond any workbook that a spreadsheet program writes, and well within a 32-bit process.
constexpr std::size_t kMaxStreamBytes = 256u << 20;

bool ReadWorkbookStream(const wchar_t* fileName, std::vector<std::uint8_t>& bytes) {
    // Others may read the file meanwhile, none may write it.
    UniqueFile file(CreateFileW(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return false;
    const CompoundReadAt readAt = [&](std::uint64_t offset, std::span<std::uint8_t> into) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        return into.size() <= MAXDWORD &&
               ReadFile(file.get(), into.data(), static_cast<DWORD>(into.size()), &got, &at) &&
               got == into.size();
    };
    return ReadCompoundStream(static_cast<std::uint64_t>(size.QuadPart), readAt, L"Workbook", kMaxStreamBytes,
                              bytes);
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
