// Files in the suite's own folder, written and read back as raw bytes, so that expectations are
// the bytes on disk and never what the code under test reports about them. Paths are relative to
// the suite's folder, which is where the library keeps its config, Log and lang folders.
#pragma once

#include <afx.h>

#include <optional>
#include <string>
#include <string_view>

// The executable's folder, with a trailing backslash.
CString SuiteFolder();

// Writes bytes to the file, creating its folders.
void PutFile(const CString& relative, std::string_view bytes);
// Writes text as UTF-16LE, after the byte-order mark FF FE when bom is true.
void PutUtf16File(const CString& relative, std::wstring_view text, bool bom = true);
// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> FileBytes(const CString& relative);
void RemovePath(const CString& relative);
// The value written under key in a configuration file's bytes, or "<none>".
std::string StoredValue(const std::string& file, const std::string& key);
// Every line of the run log kept under the folder (relative, with a trailing backslash, or empty
// for the suite's own), all days together.
std::string RunLogText(const CString& folder = CString());
// Removes a folder with everything in it, links without following them; nothing when missing.
void RemoveTree(const CString& relative);

// Makes link a Unix symbolic link to target, which Wine lists as a reparse point: Wine itself
// makes neither junctions nor Windows links. True when it worked.
bool MakeUnixSymlink(const CString& target, const CString& link);
