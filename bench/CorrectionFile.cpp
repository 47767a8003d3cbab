/*
 * Builds a configuration text in memory along with a list of its keys, writes text to disk and
 * looks a key list up again through CIniFile. MakeCorrectionFile sends its sections and keys
 * through one Writer, which adds a key to the text and to the list in the same call, so the two
 * cannot drift apart. Section must come before the keys that belong to it, because Writer stamps
 * the latest section name on each key.
 */
#include "CorrectionFile.h"

#include "common/IniFile.h"
#include "platform/win/UniqueHandle.h"

namespace {

const int kGridSizes[] = {3, 5, 9, 17, 33, 65, 25};
const wchar_t* const kGridKeys[] = {L"grid", L"AxisXL", L"AxisXR", L"AxisYT", L"AxisYB", L"TXL",
                                    L"TXR",  L"TYT",    L"TYB",    L"SXL",    L"SXR",    L"SYT",
                                    L"SYB",  L"OX",     L"OY",     L"PLX",    L"PLY",    L"Y2XAngle"};
const wchar_t* const kLineTables[] = {L"XT", L"YT", L"XA", L"YA", L"XR", L"YR"};
constexpr int kLineCount = 21;

class Writer {
public:
    explicit Writer(CorrectionFile& file) : m_file(file) {}
    void Section(const CString& name) {
        m_section = name;
        m_file.text += "[" + CStringA(name) + "]\r\n";
    }
    void Key(const CString& key, const CStringA& value) {
        m_file.keys.push_back({m_section, key});
        m_file.text += CStringA(key) + "=" + value + "\r\n";
    }

private:
    CorrectionFile& m_file;
    CString m_section;
};

CString Indexed(const wchar_t* stem, int i) {
    CString key;
    key.Format(L"%s%d", stem, i);
    return key;
}

// Fixed six decimals, even for whole numbers: the line count 21 is stored as "21.000000".
CStringA Number(double value) {
    CStringA text;
    text.Format("%.6f", value);
    return text;
}

}  // namespace

CorrectionFile MakeCorrectionFile(int copies) {
    CorrectionFile file;
    Writer out(file);
    file.text = "[FileBegin]\r\n";
    out.Section(L"CalCoefs");
    for (const wchar_t* key : {L"ValSize", L"TagSize", L"caltype", L"order", L"nStack"}) out.Key(key, "1");
    for (int copy = 0; copy < copies; ++copy) {
        for (int n : kGridSizes) {
            CString name;
            // The first copy keeps the plain name and its format ignores the extra argument: n =
            // 25 gives "Cal25" for copy 0 and "Cal25_2" for copy 2.
            name.Format(copy ? L"Cal%d_%d" : L"Cal%d", n, copy);
            out.Section(name);
            for (int i = 0; i < n * n; ++i) {
                // Integer division and remainder turn the running index into a column and row
                // centred on zero. For n = 3 and i = 5, x = 2 - 1 = 1 and y = 1 - 1 = 0, so the
                // point starts "2.500000 0.000000".
                const double x = i % n - n / 2, y = i / n - n / 2;
                out.Key(Indexed(L"PNT", i), Number(x * 2.5) + " " + Number(y * 2.5) + " " +
                                                Number(x * 2.5 + 0.013) + " " + Number(y * 2.5 - 0.021));
            }
            for (const wchar_t* key : kGridKeys) out.Key(key, Number(n * 0.5));
            for (int k = 0; k < 20; ++k) out.Key(Indexed(L"k", k), "1.000000");
            if (n != 3) continue;
            out.Key(L"LineCount", Number(kLineCount));
            for (int j = 0; j < kLineCount; ++j)
                for (const wchar_t* table : kLineTables) out.Key(Indexed(table, j), Number(j * 6.0 - 60));
        }
    }
    file.text += "[FileEnd]\r\n";
    return file;
}

bool WriteBenchFile(const CString& path, const CStringA& text) {
    UniqueFile file(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // The order matters: the handle is tested before it is used, and the byte count is compared
    // last so that a partial write also counts as failure.
    return file &&
           WriteFile(file.get(), text.GetString(), static_cast<DWORD>(text.GetLength()), &written, nullptr) &&
           written == static_cast<DWORD>(text.GetLength());
}

size_t ReadWithIniFile(const CString& path, const std::vector<CorrectionKey>& keys) {
    CIniFile ini;
    ini.SetPath(path, 1);
    ini.Load();
    size_t characters = 0;
    for (const CorrectionKey& k : keys) characters += ini.GetString(k.section, k.key, L"").GetLength();
    ini.m_bLoaded = 0;  // as the correction reader does: the file is only read
    return characters;
}

CString BenchFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path);
    // Without a backslash ReverseFind gives -1, so Left(0) returns an empty folder.
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}
