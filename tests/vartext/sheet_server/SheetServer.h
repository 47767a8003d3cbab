// A stand-in for the spreadsheet application, as an in-process COM server: the tests register
// it under the application's ProgID in their own Wine prefix. It answers the members that the
// text-file element calls, records every call in order, and counts the references it has
// handed out, so that a test sees both what was called and that everything was released.
#pragma once

#include <windows.h>

// {6F1E3D2A-9B47-4C51-8E0A-5D2C7B19A4F3}
inline constexpr CLSID kSheetServerClsid = {
    0x6f1e3d2a, 0x9b47, 0x4c51, {0x8e, 0x0a, 0x5d, 0x2c, 0x7b, 0x19, 0xa4, 0xf3}};

// What the test controls, through the DLL's exports.
extern "C" {
// Column `column` (1-based) of the sheet holds these texts from row 1 down; "" is an empty
// cell, a text starting with "=" a number. With fillAll every row holds its own number.
using SheetSetupFn = void(__cdecl*)(int column, const wchar_t* const* cells, int count, bool fillAll);
// The next call of member `dispid` on an object of kind `kind` ("Range", "Workbooks", ...)
// fails with an exception of the server's own; an empty kind fails nothing.
using SheetFailFn = void(__cdecl*)(const wchar_t* kind, long dispid);
// The calls so far, one line each: "Kind.DISPID flags arg arg...", and clears them.
using SheetCallsFn = const wchar_t*(__cdecl*)();
// References handed out and not yet released, over all objects.
using SheetLiveFn = long(__cdecl*)();
}
