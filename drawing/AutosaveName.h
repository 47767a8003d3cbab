// The file name of a document's autosave copy, made from its title.
#pragma once

#include <string>

// The title with ".qorx" appended unless it ends so already (case-sensitive), made safe to
// put after the Autosave folder: nothing in a title can lead out of that folder or name a
// device. Path separators, the drive colon and the other characters that a Windows file name
// cannot hold become '_', and a device name ("CON", "LPT1.txt", ...) gets a leading '_'.
std::wstring AutosaveFileName(const std::wstring& title);
