// Copies a window's client area into a 24-bit .bmp file, for looking at what a test drew.
#pragma once

#include <windows.h>

#include <string>

bool SaveClientBitmap(HWND window, const std::wstring& path);
