// A complete lens correction file for the benchmarks: [CalCoefs] and the seven grids [Cal3] to
// [Cal25] with every key the correction reader looks up (6,343 point keys), written in the
// configuration dialect with CR LF line ends.
#pragma once

#include <afx.h>

#include <vector>

struct CorrectionKey {
    CString section, key;
};

struct CorrectionFile {
    std::vector<CorrectionKey> keys;  // every key of the file, in file order
    CStringA text;
};

// copies > 1 repeats the grids under further section names ("Cal3_1", ...): that many times the keys.
CorrectionFile MakeCorrectionFile(int copies);

// Writes text to path; false on failure.
bool WriteBenchFile(const CString& path, const CStringA& text);

// Ours: loads the file with CIniFile and looks up every key; returns the characters found.
size_t ReadWithIniFile(const CString& path, const std::vector<CorrectionKey>& keys);

// The folder of the running executable, with a trailing backslash.
CString BenchFolder();
