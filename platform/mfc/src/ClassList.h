// The process-wide list of class records, shared by the files of the layer's DLL.
#pragma once

#include <windows.h>

namespace daxmfc {

// Removes every record that lies in the given module's image: it is about to be unloaded.
void DropClassesOf(HMODULE module);

}  // namespace daxmfc
