// How the file-line element scales with a text file: loading and walking 60,000 lines against
// 6,000, so that linear growth gives 10.
#include <DaxBase.h>

#include <string>

#include "CorrectionFile.h"
#include "FileLineWalk.h"

namespace {

// Lines of a typical serial list: "LOT-0000017;A1B2". The last line has no line end.
CStringA SerialList(size_t lines) {
    std::string text;
    char line[64];
    for (size_t i = 0; i < lines; ++i) {
        const int n = std::snprintf(line, sizeof line, "LOT-%07zu;%04zX%s", i, i * 7919 % 65536,
                                    i + 1 < lines ? "\r\n" : "");
        text.append(line, static_cast<size_t>(n));
    }
    return CStringA(text.c_str());
}

}  // namespace

int main() {
    constexpr size_t kLarge = 60000, kSmall = 6000;
    BenchTempFolder folder;
    const CString large = folder.Path(L"large.txt"), small = folder.Path(L"small.txt");
    if (!folder.Made() || !WriteBenchFile(large, SerialList(kLarge)) ||
        !WriteBenchFile(small, SerialList(kSmall)))
        return 1;
    return ReportGrowth([&](TEXT_FILES_PAR& e) { e.GetTXTStr(large); }, kLarge,
                        [&](TEXT_FILES_PAR& e) { e.GetTXTStr(small); }, kSmall, TEXT_FILES_PAR::kTextFile);
}
