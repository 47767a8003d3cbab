// Starting the test executable again, as a fresh process in a folder of its own.
//
// The library reads some files once per process, from beside the executable (the picture
// defaults, for one). A test that wants to see that from a fresh process copies the executable
// and every DLL beside it into a folder, prepares the files there, and runs one of its own
// tests in the copy. The child's output goes to the parent's.
#pragma once

#include <string>

// Copies the running executable into `folder` and the DLLs beside it (in SuiteFolder(),
// support/TestFiles.h) into `dllFolder`, the same folder when that is empty; both are created
// when missing. DLLs in a folder of their own are found through PATH (PathInFront).
// Returns the path of the copied executable, or an empty text when a copy failed.
std::wstring CopyExecutableTo(const std::wstring& folder, const std::wstring& dllFolder = {});

// Puts a folder in front of this process's PATH, which children inherit, while it lives.
class PathInFront {
public:
    explicit PathInFront(const std::wstring& folder);
    ~PathInFront();
    PathInFront(const PathInFront&) = delete;
    PathInFront& operator=(const PathInFront&) = delete;

private:
    std::wstring m_old;
};

// Runs `exe` with the command-line `arguments` in `folder` and waits at most `timeoutMs`.
// Returns its exit code, or -1 when it could not start or did not end in time (it is ended).
int RunChild(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder,
             unsigned long timeoutMs = 120000);

// Runs one test of the copied executable, disabled ones included; 0 when it passed.
int RunChildTest(const std::wstring& exe, const std::wstring& testName, const std::wstring& folder);
