// One serial-number step with the default skip filter ("*3" and "*4", plain wildcards) against
// the same step with the filter off, both through the element's GotoNext.
#include <DaxBase.h>

#include "BenchHarness.h"

namespace {

constexpr int kStepsPerTurn = 2000;

// An eight-digit counter far from its end, so that neither turn wraps or holds.
void SetUp(TEXT_SN_PAR& sn, bool filter) {
    sn.m_nTextWidth = sn.m_nDrawTextWidth = 8;
    sn.m_csStartSn = sn.m_csCurSn = L"10000000";
    sn.m_csEndSn = L"99999999";
    sn.m_bFilter = filter ? 1 : 0;
}

}  // namespace

int main() {
    TEXT_SN_PAR filtered, plain;
    SetUp(filtered, true);
    SetUp(plain, false);
    int ok = 1;
    const double ratio = bench::InterleavedRatio(
        [&] {
            for (int i = 0; i < kStepsPerTurn; ++i) ok &= filtered.GotoNext();
        },
        [&] {
            for (int i = 0; i < kStepsPerTurn; ++i) ok &= plain.GotoNext();
        },
        15);
    // The filter must really have run: no value ending in 3 or 4 was reached.
    const CString last = filtered.GetText();
    std::fprintf(stderr, "filtered at %ls, plain at %ls\n", last.GetString(), plain.GetText().GetString());
    if (!ok || last.Right(1) == L"3" || last.Right(1) == L"4") return 1;
    return bench::Report(ratio);
}
