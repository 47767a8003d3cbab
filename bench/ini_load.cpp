// Loading a complete lens correction file and looking up every key: CIniFile against SimpleIni's
// wide reader, which converts from the same system code page.
#include <SimpleIni.h>

#include "BenchHarness.h"
#include "CorrectionFile.h"

int main() {
    const CorrectionFile file = MakeCorrectionFile(1);
    const CString path = BenchFolder() + L"dax.cor";
    if (!WriteBenchFile(path, file.text)) return 1;

    size_t ours = 0, peer = 0;
    const double ratio = bench::InterleavedRatio([&] { ours = ReadWithIniFile(path, file.keys); },
                                                 [&] {
                                                     CSimpleIniW ini;
                                                     ini.LoadFile(path.GetString());
                                                     peer = 0;
                                                     for (const CorrectionKey& k : file.keys)
                                                         peer += wcslen(ini.GetValue(k.section, k.key, L""));
                                                 },
                                                 21);
    std::fprintf(stderr, "%zu keys; characters found: ours %zu, peer %zu\n", file.keys.size(), ours, peer);
    if (ours != peer || ours == 0) return 1;  // both must have found the same text
    return bench::Report(ratio);
}
