/*
 * Copies the window's pixels into a DIB section and writes them after the two bitmap headers.
 */
#include "support/SaveBitmap.h"

#include <cstdio>
#include <vector>

bool SaveClientBitmap(HWND wnd, const wchar_t* path) {
    RECT client;
    GetClientRect(wnd, &client);
    const int w = client.right, h = client.bottom;
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const int stride = (w * 3 + 3) & ~3;

    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, DWORD(stride * h), 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(wnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    // GDI may batch drawing calls, so the copy must be completed before the bits are read
    // directly.
    GdiFlush();
    // The bits belong to the DIB section and go with it, hence the copy.
    std::vector<unsigned char> pixels(static_cast<unsigned char*>(bits),
                                      static_cast<unsigned char*>(bits) + stride * h);
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(wnd, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + DWORD(pixels.size());
    FILE* out = _wfopen(path, L"wb");
    if (!out) return false;
    const bool ok = fwrite(&file, sizeof file, 1, out) == 1 &&
                    fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                    fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // fclose comes first so that the file is closed even after a failed write.
    return fclose(out) == 0 && ok;
}
