// The memory that the file-line element takes to read a crafted workbook, against the file's size.
// Unlike the other benchmarks this is a ratio of bytes, not of times: the rise of the reading
// process's peak working set over the bytes of the file, the largest over these files:
//   - 4,000 sheets, each with one blank cell on the last row a sheet has;
//   - a container whose header claims 8,388,609 sectors of its sector table;
//   - a container whose stream's sector chain comes back to its first sector.
// Each file is read by a fresh start of this program, so that the peak is that file's alone.
#include <DaxBase.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "BenchHarness.h"
#include "FileLineWalk.h"
#include "xls/BiffBuilder.h"
#include "xls/PeakMemory.h"

namespace {

using namespace biffbuild;

bool WriteBytes(const CString& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

// Child: reads `file` as the editor does and writes the peak growth into `file`.peak.
int Measure(const CString& file) {
    TEXT_FILES_PAR e;
    const std::size_t peak = PeakGrowth([&] { e.GetEXCELStr(file, 1, 0, 1); });
    return WriteBytes(file + L".peak", std::to_string(peak)) ? 0 : 1;
}

// Parent: starts this program on `file`; the peak, or a negative number when the child failed.
double PeakOfChild(const CString& file) {
    wchar_t self[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    CString command = CString(L"\"") + self + L"\" --measure \"" + file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(self, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
        return -1;
    command.ReleaseBuffer();
    const bool ended = WaitForSingleObject(info.hProcess, 120000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(info.hProcess, 1);
    DWORD code = 1;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    if (!ended || code != 0) return -1;
    CFile figure(file + L".peak", CFile::modeRead);
    char text[32] = {};
    figure.Read(text, sizeof text - 1);
    return std::atof(text);
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc == 3 && std::wcscmp(argv[1], L"--measure") == 0) return Measure(argv[2]);

    BenchTempFolder folder;
    if (!folder.Made()) return 1;
    const std::vector<Sheet> sheets(4000, Sheet{kWorksheet, Record(0x0201, Place(65535, 0))});
    std::string padded = Stream({{kWorksheet, Record(0x0203, Place(0, 0) + F64(1))}});
    padded.resize(35 * 1024, '\0');
    std::string claims = CompoundBytes(padded), loops = claims;
    claims.replace(kSectorTableCount, 4, U32(8388609));
    loops.replace(kSectorTable + 4 * (kFirstStreamSector + 1), 4, U32(kFirstStreamSector));

    const struct {
        const wchar_t* name;
        std::string bytes;
    } files[] = {{L"sheets.xls", {}}, {L"claims.xls", claims}, {L"loops.xls", loops}};
    double worst = 0;
    for (const auto& f : files) {
        const CString path = folder.Path(f.name);
        const bool written =
            f.bytes.empty() ? WriteCompound(path, L"Workbook", Stream(sheets)) : WriteBytes(path, f.bytes);
        if (!written) return 1;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 1;
        const double fileBytes = static_cast<double>(data.nFileSizeLow);
        const double peak = PeakOfChild(path);
        if (peak < 0) return 1;
        std::fprintf(stderr, "%ls: peak %.0f bytes for %.0f file bytes\n", f.name, peak, fileBytes);
        worst = (std::max)(worst, peak / fileBytes);
    }
    return bench::Report(worst);
}
