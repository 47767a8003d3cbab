#include "common/MonitorSize.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

#include "platform/win/UniqueHandle.h"

namespace {

constexpr unsigned kEdidMax = 256;  // what the caller keeps of a block
// Monitors with extension blocks keep several 128-byte blocks in one value. Anything larger than
// this is no EDID, and is not read at whatever size the registry claims for it.
constexpr DWORD kEdidValueMax = 32 * 1024;
constexpr BYTE kEdidHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

UniqueRegKey OpenKey(HKEY parent, const std::wstring& path) {
    UniqueRegKey key;
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) key.release();
    return key;
}

// A string value of at most 255 characters, or empty.
std::wstring ReadString(HKEY key, const wchar_t* name) {
    wchar_t buffer[256] = {};
    DWORD type = 0, size = sizeof(buffer) - sizeof(wchar_t);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return buffer;
}

// The whole "EDID" value of the key; empty when it is missing, empty or larger than kEdidValueMax.
std::vector<BYTE> ReadEdidValue(HKEY parameters) {
    DWORD size = 0;
    if (RegQueryValueExW(parameters, L"EDID", nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size > kEdidValueMax)
        return {};
    std::vector<BYTE> block(size);
    if (RegQueryValueExW(parameters, L"EDID", nullptr, nullptr, block.data(), &size) != ERROR_SUCCESS)
        return {};
    block.resize(size);
    return block;
}

}  // namespace

int FindActiveMonitor(DISPLAY_DEVICEW& monitor) {
    constexpr DWORD kActiveAndAttached = DISPLAY_DEVICE_ACTIVE | DISPLAY_DEVICE_ATTACHED;
    DISPLAY_DEVICEW adapter{};
    adapter.cb = sizeof(adapter);
    for (DWORD a = 0; EnumDisplayDevicesW(nullptr, a, &adapter, 0); ++a) {
        DISPLAY_DEVICEW candidate{};
        candidate.cb = sizeof(candidate);
        for (DWORD m = 0; EnumDisplayDevicesW(adapter.DeviceName, m, &candidate, 0); ++m) {
            if ((candidate.StateFlags & kActiveAndAttached) == kActiveAndAttached) {
                monitor = candidate;
                return 1;
            }
        }
    }
    return 0;
}

int SplitMonitorDeviceId(const wchar_t* deviceId, std::wstring& model, std::wstring& driverKey) {
    if (!deviceId) return 0;
    const wchar_t* first = wcschr(deviceId, L'\\');
    const wchar_t* second = first ? wcschr(first + 1, L'\\') : nullptr;
    if (!second) return 0;
    model.assign(first + 1, (std::min)(second - first - 1, std::ptrdiff_t{7}));
    driverKey.assign(second + 1);
    return 1;
}

int EdidMatchesModel(const wchar_t* model, const BYTE* edid, unsigned length) {
    if (!model || !edid || length < 24 || !std::equal(std::begin(kEdidHeader), std::end(kEdidHeader), edid))
        return 0;
    // The maker is three letters of five bits each ('A' is 1), big-endian in bytes 8 and 9;
    // the product code is little-endian in bytes 10 and 11 and written high byte first.
    const unsigned maker = (edid[8] << 8) | edid[9];
    const wchar_t id[8] = {
        static_cast<wchar_t>(((maker >> 10) & 0x1F) + 0x40),
        static_cast<wchar_t>(((maker >> 5) & 0x1F) + 0x40),
        static_cast<wchar_t>((maker & 0x1F) + 0x40),
        L"0123456789ABCDEF"[edid[11] >> 4],
        L"0123456789ABCDEF"[edid[11] & 0xF],
        L"0123456789ABCDEF"[edid[10] >> 4],
        L"0123456789ABCDEF"[edid[10] & 0xF],
        L'\0',
    };
    return _wcsicmp(id, model) == 0 ? 1 : 0;
}

int ReadMonitorEdid(const wchar_t* driverKey, BYTE* edid, const wchar_t* model, unsigned* length) {
    if (!driverKey || !edid || !model || !length) return 0;
    UniqueRegKey models =
        OpenKey(HKEY_LOCAL_MACHINE, std::wstring(L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\") + model);
    if (!models) return 0;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        if (RegEnumKeyExW(models.get(), i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return 0;
        UniqueRegKey instance = OpenKey(models.get(), name);
        if (!instance || _wcsicmp(ReadString(instance.get(), L"Driver").c_str(), driverKey) != 0) continue;
        UniqueRegKey parameters = OpenKey(instance.get(), L"Device Parameters");
        if (!parameters) continue;
        const std::vector<BYTE> block = ReadEdidValue(parameters.get());
        if (!EdidMatchesModel(model, block.data(), static_cast<unsigned>(block.size()))) continue;
        // The base block, first in the value, holds everything that is read from it.
        const unsigned kept = (std::min)(static_cast<unsigned>(block.size()), kEdidMax);
        std::copy_n(block.begin(), kept, edid);
        *length = kept;
        return 1;
    }
}

int GetMonitorPhysicalSize(int* width, int* height) {
    if (width) *width = 0;
    if (height) *height = 0;
    DISPLAY_DEVICEW monitor{};
    std::wstring model, driverKey;
    if (!FindActiveMonitor(monitor) || !SplitMonitorDeviceId(monitor.DeviceID, model, driverKey)) return 0;
    BYTE edid[kEdidMax] = {};
    unsigned length = 0;
    if (!ReadMonitorEdid(driverKey.c_str(), edid, model.c_str(), &length) || length <= 22) return 0;
    // Bytes 21 and 22: the maximum image size in centimetres. With one of them 0 the other is an
    // aspect ratio, and both 0 mean an unknown size: no size then, and the caller takes the
    // system's.
    if (edid[21] == 0 || edid[22] == 0) return 0;
    if (width) *width = edid[21];
    if (height) *height = edid[22];
    return 1;
}
