// Screenshots for tests: a window's client area as a 24-bit .bmp file, for a person to look at.
#pragma once

#include <windows.h>

// Copies the client area of wnd as it is on the screen; false when the file cannot be written.
bool SaveClientBitmap(HWND wnd, const wchar_t* path);
