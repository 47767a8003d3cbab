// Whole-file reads and writes for the small text files the library keeps beside the executable.
//
// A write never truncates the file it replaces: the bytes go to a temporary file beside it, which
// is flushed and then renamed over the target. So a failed write leaves the old file whole, and
// a reader sees either the old content or the new one.
// Failure: false, with the system's error code in GetLastError.
#pragma once

#include <afx.h>

#include <string>
#include <string_view>

// Reads the whole file, opened with the given share mode (none by default: configuration
// files are read only while no one else has them open). Files larger than 256 MB are refused.
bool ReadWholeFile(const CString& path, std::string& bytes, DWORD shareMode = 0);

// Makes path hold exactly bytes; on failure the file at path is untouched.
bool WriteFileReplacing(const CString& path, std::string_view bytes);

// Makes to a copy of from, the same way.
bool CopyFileReplacing(const CString& from, const CString& to);

// Removes the temporary file that a write of path stopped before its rename left behind.
void RemoveStaleTemporary(const CString& path);
