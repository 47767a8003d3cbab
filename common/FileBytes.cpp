/*
 * Moves whole files between disk and a byte string, with the same size limit in both directions.
 * Reading sizes the string once and fills it in a loop; writing fills a sibling file and then
 * renames it over the target. Copying is a read followed by a write, so the source is opened with
 * no sharing.
 */
#include "common/FileBytes.h"

#include "platform/win/UniqueHandle.h"

namespace {

// 256 * 1,048,576 = 268,435,456 bytes, so a size that passes the check fits the DWORD counts of
// ReadFile and WriteFile.
constexpr LONGLONG kMaxFileBytes = 256LL << 20;

CString TemporaryPathOf(const CString& path) { return path + L".tmp"; }

// Removes the temporary file without losing the error code of the step that failed.
bool Abandon(const CString& temp) {
    DWORD error = GetLastError();
    DeleteFileW(temp);
    SetLastError(error);
    return false;
}

}  // namespace

// On false, bytes may already be resized or partly filled, so use it only after true.
bool ReadWholeFile(const CString& path, std::string& bytes, DWORD shareMode) {
    UniqueFile file(
        CreateFileW(path, GENERIC_READ, shareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return false;
    if (size.QuadPart > kMaxFileBytes) {
        SetLastError(ERROR_FILE_TOO_LARGE);
        return false;
    }
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got,
                      nullptr))
            return false;
        if (got == 0) break;  // the file shrank while we read it
        done += got;
    }
    // Drops the unread tail: 100 bytes expected and 60 read leaves 60.
    bytes.resize(done);
    return true;
}

bool WriteFileReplacing(const CString& path, std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
        SetLastError(ERROR_FILE_TOO_LARGE);
        return false;
    }
    const CString temp = TemporaryPathOf(path);
    {
        // The inner block closes this unshared handle before the rename, which would fail while it
        // is open.
        UniqueFile file(
            CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD written = 0;
        bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size() && FlushFileBuffers(file.get());
        if (!ok) {
            DWORD error = GetLastError();
            // Close first, or Abandon could not delete the file; closing may change the error
            // code, hence the copy.
            file.reset();
            SetLastError(error);
            return Abandon(temp);
        }
    }
    if (!MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return Abandon(temp);
    return true;
}

bool CopyFileReplacing(const CString& from, const CString& to) {
    std::string bytes;
    return ReadWholeFile(from, bytes) && WriteFileReplacing(to, bytes);
}

void RemoveStaleTemporary(const CString& path) { DeleteFileW(TemporaryPathOf(path)); }
