// The physical size of the active monitor, from the EDID block that Windows keeps in the
// registry. Read only; called once while the main frame is created, from that thread.
//
// The steps are declared here so that they can be tested one by one; the library itself
// calls only GetMonitorPhysicalSize.
#pragma once

#include <windows.h>

#include <string>

// Width and height of the active monitor's image area in whole centimetres: 1 when its EDID
// was found and holds a size, else 0 with both set to 0. A block with a 0 in either size byte
// holds an aspect ratio or nothing, not a size, and gives 0.
int GetMonitorPhysicalSize(int* width, int* height);

// The first monitor, over all adapters in enumeration order, that is both active and attached.
int FindActiveMonitor(DISPLAY_DEVICEW& monitor);

// Splits "MONITOR\<model>\<driver key>": model is cut to 7 characters. 0 when the ID has
// fewer than two backslashes.
int SplitMonitorDeviceId(const wchar_t* deviceId, std::wstring& model, std::wstring& driverKey);

// 1 when the block is a valid EDID whose maker and product code spell the model (any case).
int EdidMatchesModel(const wchar_t* model, const BYTE* edid, unsigned length);

// Finds the instance of the model under HKLM\SYSTEM\CurrentControlSet\Enum\DISPLAY whose
// "Driver" is driverKey and copies the first 256 bytes at most of its EDID into edid, with that
// count in length. Values over 32 KB are no EDID and are skipped. 1 when found.
int ReadMonitorEdid(const wchar_t* driverKey, BYTE* edid, const wchar_t* model, unsigned* length);
