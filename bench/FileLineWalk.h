// What the two growth benchmarks of the file-line element share: a temporary folder for their
// files, and one load-and-walk of a file through the element, as the editor and the marking
// cycle do it.
#pragma once

#include <afx.h>

#include <functional>

class TEXT_FILES_PAR;

// A fresh folder under the user's temporary folder, removed with what it holds on destruction.
class BenchTempFolder {
public:
    BenchTempFolder();
    ~BenchTempFolder();
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;

    CString Path(const wchar_t* name) const { return m_folder + name; }
    bool Made() const { return !m_folder.IsEmpty(); }

private:
    CString m_folder;  // with a trailing backslash; empty when it could not be made
};

// Loads the lines with `load` (GetTXTStr or GetEXCELStr of a fresh element), then steps the
// element line by line until it runs out. Returns the number of lines marked.
size_t LoadAndWalk(const std::function<void(TEXT_FILES_PAR&)>& load, int textType);

// Runs the same walk over the large and the small file in turns and reports
// time(large) / time(small); fails unless each walk marks exactly its expected lines.
int ReportGrowth(const std::function<void(TEXT_FILES_PAR&)>& loadLarge, size_t largeLines,
                 const std::function<void(TEXT_FILES_PAR&)>& loadSmall, size_t smallLines, int textType);
