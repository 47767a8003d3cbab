/*
 * Steps a TEXT_FILES_PAR element through a file's lines and compares the time for a large file
 * with that for a small one. ReportGrowth passes both loads to the interleaved timer and prints
 * the ratio only if the counts from the last round are the expected ones. BenchTempFolder keeps
 * the files' folder for as long as the object lives.
 */
#include "FileLineWalk.h"

#include <DaxBase.h>

#include <string>

#include "BenchHarness.h"

BenchTempFolder::BenchTempFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH, base) == 0) return;
    const CString folder = CString(base) + L"dax-bench-" + CString(std::to_wstring(GetCurrentProcessId()));
    // The name is kept only if this call made the folder, so the destructor never empties one that
    // already existed.
    if (CreateDirectoryW(folder, nullptr)) m_folder = folder + L"\\";
}

BenchTempFolder::~BenchTempFolder() {
    if (m_folder.IsEmpty()) return;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(m_folder + L"*", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW(m_folder + found.cFileName);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // RemoveDirectoryW takes only an empty folder, so the files go first; a subfolder, which the
    // loop skips, would keep it in place.
    RemoveDirectoryW(m_folder.Left(m_folder.GetLength() - 1));
}

size_t LoadAndWalk(const std::function<void(TEXT_FILES_PAR&)>& load, int textType) {
    TEXT_FILES_PAR element;
    element.m_nTextType = textType;
    element.m_iTextadd = 1;
    load(element);
    size_t marked = 0;
    // The first line is the one shown after loading; each GotoNext then moves to the next.
    // The walk ends at the " " that marks the end.
    for (CString text = element.GetText(); text != L" "; ++marked) {
        if (!element.GotoNext()) break;
        text = element.m_csCurrentRec;
    }
    return marked;
}

int ReportGrowth(const std::function<void(TEXT_FILES_PAR&)>& loadLarge, size_t largeLines,
                 const std::function<void(TEXT_FILES_PAR&)>& loadSmall, size_t smallLines, int textType) {
    size_t large = 0, small = 0;
    const double ratio = bench::InterleavedRatio([&] { large = LoadAndWalk(loadLarge, textType); },
                                                 [&] { small = LoadAndWalk(loadSmall, textType); }, 7);
    std::fprintf(stderr, "walked %zu and %zu lines\n", large, small);
    if (large != largeLines || small != smallLines) return 1;
    return bench::Report(ratio);
}
