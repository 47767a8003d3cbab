// A temporary file in the folder of a target file, put in the target's place by Commit.
//
// The target is left as it was until Commit, which renames the finished temporary file over it
// in one step; a temporary file that is never committed is removed. Failures throw a new
// CFileException naming the target: the user knows that file, and the temporary one is gone
// by the time anybody reads the message.
#pragma once

#include <afx.h>

#include <functional>

namespace daxmfc {

class TempFileBeside {
public:
    // Refuses a target that cannot be replaced (a folder, a read-only file) before anything is
    // written; creates the empty temporary file.
    explicit TempFileBeside(LPCTSTR target);
    ~TempFileBeside();
    TempFileBeside(const TempFileBeside&) = delete;
    TempFileBeside& operator=(const TempFileBeside&) = delete;

    // Opens the temporary file, lets write fill it, then flushes and closes it. A file
    // exception about the temporary file leaves as one about the target; others pass unchanged.
    void Write(const std::function<void(CFile& file)>& write);
    void Commit();

private:
    CString m_target;
    CString m_temp;
    bool m_committed = false;
};

}  // namespace daxmfc
