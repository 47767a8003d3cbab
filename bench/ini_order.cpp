// Whether loading depends on the order of the sections in the file: the same 100,000 sections
// (about 1.7 MB) written in descending name order against ascending, each loaded with CIniFile.
#include "BenchHarness.h"
#include "CorrectionFile.h"
#include "common/IniFile.h"

namespace {

constexpr int kSections = 100000;

CStringA SectionsFile(bool descending) {
    CStringA text = "[FileBegin]\r\n";
    for (int i = 0; i < kSections; ++i) {
        CStringA section;
        section.Format("[S%06d]\r\nk=%d\r\n", descending ? kSections - 1 - i : i, i);
        text += section;
    }
    return text + "[FileEnd]\r\n";
}

// Loads the file and looks up its first and last section; returns how many of the two were found.
int Load(const CString& path) {
    CIniFile ini;
    ini.SetPath(path, 1);
    ini.Load();
    const int found =
        (ini.GetString(L"S000000", L"k", L"") != L"") + (ini.GetString(L"s099999", L"K", L"") != L"");
    ini.m_bLoaded = 0;  // only read
    return found;
}

}  // namespace

int main() {
    const CString descending = BenchFolder() + L"descending.cfg",
                  ascending = BenchFolder() + L"ascending.cfg";
    if (!WriteBenchFile(descending, SectionsFile(true)) || !WriteBenchFile(ascending, SectionsFile(false)))
        return 1;

    int foundDescending = 0, foundAscending = 0;
    const double ratio = bench::InterleavedRatio([&] { foundDescending = Load(descending); },
                                                 [&] { foundAscending = Load(ascending); }, 7);
    std::fprintf(stderr, "%d sections, descending against ascending\n", kSections);
    if (foundDescending != 2 || foundAscending != 2) return 1;
    return bench::Report(ratio);
}
