// How CIniFile scales: a correction file with ten times the sections and keys, against the
// complete file once, each loaded and every key looked up.
#include "BenchHarness.h"
#include "CorrectionFile.h"

int main() {
    const CorrectionFile once = MakeCorrectionFile(1), tenTimes = MakeCorrectionFile(10);
    const CString oncePath = BenchFolder() + L"once.cor", tenPath = BenchFolder() + L"ten.cor";
    if (!WriteBenchFile(oncePath, once.text) || !WriteBenchFile(tenPath, tenTimes.text)) return 1;

    size_t found = 0, foundOnce = 0;
    const double ratio =
        bench::InterleavedRatio([&] { found = ReadWithIniFile(tenPath, tenTimes.keys); },
                                [&] { foundOnce = ReadWithIniFile(oncePath, once.keys); }, 11);
    std::fprintf(stderr, "%zu against %zu keys\n", tenTimes.keys.size(), once.keys.size());
    if (found == 0 || foundOnce == 0) return 1;
    return bench::Report(ratio);
}
