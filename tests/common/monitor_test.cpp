// The monitor's physical size: the EDID steps on hand-made blocks, the registry walk on keys
// that the test writes into this prefix, and the whole function on Wine's own monitor and on that
// monitor given the name of a model whose blocks the test writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <afx.h>

#include "common/MonitorSize.h"
#include "platform/win/UniqueHandle.h"
#include "support/ChildProcess.h"
#include "support/TestFiles.h"

namespace {

// A 128-byte EDID: header, the maker and product code, and the image size in centimetres.
std::vector<BYTE> MakeEdid(BYTE maker0, BYTE maker1, BYTE product0, BYTE product1, BYTE widthCm,
                           BYTE heightCm) {
    std::vector<BYTE> edid(128, 0);
    const BYTE header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header, header + 8, edid.begin());
    edid[8] = maker0;
    edid[9] = maker1;
    edid[10] = product0;
    edid[11] = product1;
    edid[21] = widthCm;
    edid[22] = heightCm;
    return edid;
}

// "GSM": G=7, S=19, M=13 → 0 00111 10011 01101 = 0x1E6D; product 0x5B09.
const std::vector<BYTE> kGsm = MakeEdid(0x1E, 0x6D, 0x09, 0x5B, 52, 29);

TEST(EdidMatchesModel, MakerAndProductCodeSpellTheModel) {
    std::vector<BYTE> badHeader = kGsm;
    badHeader[7] = 0x01;
    struct Case {
        const wchar_t* model;
        const std::vector<BYTE>* block;
        unsigned length;
        int expected;
    } cases[] = {
        {L"GSM5B09", &kGsm, 128, 1},      {L"gsm5b09", &kGsm, 128, 1},
        {L"GSM095B", &kGsm, 128, 0},  // product code bytes the wrong way round
        {L"GSM5B0", &kGsm, 128, 0},       {L"GSM5B09", &kGsm, 24, 1},
        {L"GSM5B09", &kGsm, 23, 0},  // too short, whatever it holds
        {L"GSM5B09", &badHeader, 128, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EdidMatchesModel(c.model, c.block->data(), c.length), c.expected)
            << CStringA(c.model).GetString() << " length " << c.length;
    EXPECT_EQ(EdidMatchesModel(L"GSM5B09", nullptr, 128), 0);
    EXPECT_EQ(EdidMatchesModel(nullptr, kGsm.data(), 128), 0);
}

TEST(SplitMonitorDeviceId, ModelIsCutToSevenAndTheRestIsTheDriverKey) {
    struct Case {
        const wchar_t* id;
        int expected;
        const wchar_t* model;
        const wchar_t* driverKey;
    } cases[] = {
        {L"MONITOR\\GSM5B09\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0001", 1, L"GSM5B09",
         L"{4d36e96e-e325-11ce-bfc1-08002be10318}\\0001"},
        {L"MONITOR\\Default_Monitor\\{4D36E96E}\\0000", 1, L"Default", L"{4D36E96E}\\0000"},
        {L"MONITOR\\\\key", 1, L"", L"key"},
        {L"MONITOR\\GSM5B09", 0, L"", L""},
        {L"", 0, L"", L""},
    };
    for (const auto& c : cases) {
        std::wstring model, driverKey;
        EXPECT_EQ(SplitMonitorDeviceId(c.id, model, driverKey), c.expected) << CStringA(c.id).GetString();
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(driverKey, c.driverKey);
    }
}

// Writes monitor instances of a made-up model under HKLM\...\Enum\DISPLAY and removes them.
class MonitorRegistry : public testing::Test {
protected:
    static constexpr const wchar_t* kRoot = L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\DAX0A01";
    // "DAX": D=4, A=1, X=24 → 0 00100 00001 11000 = 0x1038; product 0x0A01.
    const std::vector<BYTE> kDax = MakeEdid(0x10, 0x38, 0x01, 0x0A, 34, 27);

    void SetUp() override { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kRoot); }
    void TearDown() override { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kRoot); }

    void AddInstance(const wchar_t* name, const wchar_t* driver, const std::vector<BYTE>* edid) {
        UniqueRegKey instance;
        std::wstring path = std::wstring(kRoot) + L"\\" + name;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  instance.put(), nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(instance.get(), L"Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(driver),
                       static_cast<DWORD>((wcslen(driver) + 1) * sizeof(wchar_t)));
        if (!edid) return;
        UniqueRegKey parameters;
        ASSERT_EQ(RegCreateKeyExW(instance.get(), L"Device Parameters", 0, nullptr, 0, KEY_WRITE, nullptr,
                                  parameters.put(), nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(parameters.get(), L"EDID", 0, REG_BINARY, edid->data(),
                       static_cast<DWORD>(edid->size()));
    }
};

TEST_F(MonitorRegistry, FindsTheInstanceOfTheDriverKeyWithAMatchingBlock) {
    AddInstance(L"1&a", L"{monitor-class}\\0001", &kDax);  // another driver key
    AddInstance(L"2&b", L"{MONITOR-CLASS}\\0002", &kGsm);  // right key, another model's block
    AddInstance(L"3&c", L"{monitor-class}\\0002", nullptr);
    std::vector<BYTE> wanted = kDax;
    wanted[21] = 61;
    AddInstance(L"4&d", L"{Monitor-Class}\\0002", &wanted);

    BYTE edid[256] = {};
    unsigned length = 0;
    ASSERT_EQ(ReadMonitorEdid(L"{monitor-class}\\0002", edid, L"DAX0A01", &length), 1);
    EXPECT_EQ(length, 128u);
    EXPECT_EQ(edid[21], 61);
    EXPECT_EQ(edid[22], 27);

    // A block with extensions is found too; the caller gets its first 256 bytes.
    std::vector<BYTE> extended = kDax;
    extended.resize(384, 0x02);
    AddInstance(L"5&e", L"{monitor-class}\\0005", &extended);
    ASSERT_EQ(ReadMonitorEdid(L"{monitor-class}\\0005", edid, L"DAX0A01", &length), 1);
    EXPECT_EQ(length, 256u);
    EXPECT_EQ(edid[21], 34);
    EXPECT_EQ(edid[255], 0x02);

    EXPECT_EQ(ReadMonitorEdid(L"{monitor-class}\\0003", edid, L"DAX0A01", &length), 0);
    EXPECT_EQ(ReadMonitorEdid(L"{monitor-class}\\0001", edid, L"DAX0A02", &length), 0);  // no such model key
}

TEST(GetMonitorPhysicalSize, WinesMonitorHasNoEdidSoBothAreZero) {
    DISPLAY_DEVICEW monitor{};
    ASSERT_EQ(FindActiveMonitor(monitor), 1);
    EXPECT_EQ(std::wstring(monitor.DeviceID).rfind(L"MONITOR\\", 0), 0u)
        << CStringA(monitor.DeviceID).GetString();
    EXPECT_EQ(monitor.StateFlags & 3u, 3u);

    // Wine names its monitor Default_Monitor, which no EDID can spell, and keeps no block.
    int width = -1, height = -1;
    EXPECT_EQ(GetMonitorPhysicalSize(&width, &height), 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

// Wine names its monitor Default_Monitor, which no EDID can spell. For the whole walk the fixture
// gives that monitor the hardware ID of the model DAX0A01; a process reads its monitors when it
// starts, so a fresh start of this suite sees that model and then finds the blocks written for it.
class ActiveMonitorOfOurModel : public testing::Test {
protected:
    void SetUp() override {
        DISPLAY_DEVICEW monitor{};
        ASSERT_EQ(FindActiveMonitor(monitor), 1);
        // MONITOR\<hardware name>\<driver key>: the instance key lies under the whole name.
        const std::wstring id = monitor.DeviceID;
        const size_t first = id.find(L'\\'), second = id.find(L'\\', first + 1);
        ASSERT_NE(second, std::wstring::npos) << CStringA(id.c_str()).GetString();
        const std::wstring models =
            L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\" + id.substr(first + 1, second - first - 1);
        const std::wstring driverKey = id.substr(second + 1);
        UniqueRegKey parent;
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, models.c_str(), 0, KEY_READ, parent.put()),
                  ERROR_SUCCESS);
        wchar_t name[256];
        for (DWORD i = 0; !m_instance; ++i) {
            DWORD length = 256;
            ASSERT_EQ(RegEnumKeyExW(parent.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr),
                      ERROR_SUCCESS)
                << "no instance has the driver key of the active monitor";
            UniqueRegKey instance;
            if (RegOpenKeyExW(parent.get(), name, 0, KEY_READ | KEY_SET_VALUE, instance.put()) !=
                ERROR_SUCCESS)
                continue;
            wchar_t driver[256] = {};
            DWORD size = sizeof driver - sizeof(wchar_t);
            if (RegQueryValueExW(instance.get(), L"Driver", nullptr, nullptr, reinterpret_cast<BYTE*>(driver),
                                 &size) == ERROR_SUCCESS &&
                _wcsicmp(driver, driverKey.c_str()) == 0)
                m_instance = std::move(instance);
        }
        DWORD size = 0;
        ASSERT_EQ(RegQueryValueExW(m_instance.get(), L"HardwareID", nullptr, &m_type, nullptr, &size),
                  ERROR_SUCCESS);
        m_hardwareId.resize(size);
        ASSERT_EQ(
            RegQueryValueExW(m_instance.get(), L"HardwareID", nullptr, &m_type, m_hardwareId.data(), &size),
            ERROR_SUCCESS);
        const wchar_t ours[] = L"MONITOR\\DAX0A01\0";
        ASSERT_EQ(RegSetValueExW(m_instance.get(), L"HardwareID", 0, REG_MULTI_SZ,
                                 reinterpret_cast<const BYTE*>(ours), sizeof ours),
                  ERROR_SUCCESS);
    }

    void TearDown() override {
        if (m_instance && !m_hardwareId.empty())
            RegSetValueExW(m_instance.get(), L"HardwareID", 0, m_type, m_hardwareId.data(),
                           static_cast<DWORD>(m_hardwareId.size()));
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\DAX0A01");
    }

    UniqueRegKey m_instance;
    DWORD m_type = 0;
    std::vector<BYTE> m_hardwareId;
};

TEST_F(ActiveMonitorOfOurModel, SizesComeFromTheBlocksWrittenForIt) {
    wchar_t self[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    EXPECT_EQ(0, RunChild(self, L"--gtest_also_run_disabled_tests --gtest_filter=ActiveMonitorChild.*",
                          SuiteFolder().GetString()));
}

// Run by the test above, in a process that sees the active monitor as DAX0A01.
TEST(ActiveMonitorChild, DISABLED_SizesFromTheBlocksWrittenForIt) {
    DISPLAY_DEVICEW monitor{};
    ASSERT_EQ(FindActiveMonitor(monitor), 1);
    std::wstring model, driverKey;
    ASSERT_EQ(SplitMonitorDeviceId(monitor.DeviceID, model, driverKey), 1);
    ASSERT_EQ(model, L"DAX0A01") << CStringA(monitor.DeviceID).GetString();

    // Bytes 21 and 22 give a size only when both are set: with one of them 0 the other is an
    // aspect ratio (79 x 0 is landscape 1.79:1), and both 0 mean the size is unknown.
    struct Case {
        const char* what;
        size_t bytes;
        BYTE widthCm, heightCm;
        int result, width, height;
    } cases[] = {
        {"a base block", 128, 52, 29, 1, 52, 29},
        {"two extension blocks", 384, 60, 34, 1, 60, 34},
        {"three extension blocks", 512, 70, 39, 1, 70, 39},
        {"a landscape aspect ratio", 128, 79, 0, 0, 0, 0},
        {"a portrait aspect ratio", 256, 0, 79, 0, 0, 0},
        {"an unknown size", 128, 0, 0, 0, 0, 0},
        {"a value too large to be an EDID", 64 * 1024, 52, 29, 0, 0, 0},
    };
    const std::wstring instance = L"SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\DAX0A01\\1&dax";
    UniqueRegKey key, parameters;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, instance.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                              key.put(), nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key.get(), L"Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(driverKey.c_str()),
                   static_cast<DWORD>((driverKey.size() + 1) * sizeof(wchar_t)));
    ASSERT_EQ(RegCreateKeyExW(key.get(), L"Device Parameters", 0, nullptr, 0, KEY_WRITE, nullptr,
                              parameters.put(), nullptr),
              ERROR_SUCCESS);
    for (const Case& c : cases) {
        std::vector<BYTE> edid = MakeEdid(0x10, 0x38, 0x01, 0x0A, c.widthCm, c.heightCm);
        edid[126] = static_cast<BYTE>((c.bytes - 128) / 128);  // the number of extension blocks
        edid.resize(c.bytes, 0x02);
        ASSERT_EQ(RegSetValueExW(parameters.get(), L"EDID", 0, REG_BINARY, edid.data(),
                                 static_cast<DWORD>(edid.size())),
                  ERROR_SUCCESS)
            << c.what;
        int width = -1, height = -1;
        EXPECT_EQ(GetMonitorPhysicalSize(&width, &height), c.result) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
    }
}

}  // namespace
