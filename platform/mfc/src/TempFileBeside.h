// A temporary file in the folder of a target file, put in the target's place by Commit.
//
// The target is left as it was until Commit, which renames the finished temporary file over it
// in one step; a temporary file that is never committed is removed. Failures throw a new
// CFileException naming the target.
#pragma once

#include <afx.h>

namespace daxmfc {

class TempFileBeside {
public:
    // Refuses a target that cannot be replaced (a folder, a read-only file) before anything is
    // written; creates the empty temporary file.
    explicit TempFileBeside(LPCTSTR target);
    ~TempFileBeside();
    TempFileBeside(const TempFileBeside&) = delete;
    TempFileBeside& operator=(const TempFileBeside&) = delete;

    const CString& Path() const { return m_temp; }
    // The temporary file must be closed.
    void Commit();

private:
    CString m_target;
    CString m_temp;
    bool m_committed = false;
};

}  // namespace daxmfc
