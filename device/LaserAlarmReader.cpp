// The sixteen laser alarms, stored as nine comma-separated lists of one piece per alarm.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <regex>

#include "device/QrxParReader.h"
#include "common/IniSetting.h"

namespace {

constexpr int kAlarms = 16;

// The lists are split as 8-bit text in the thread's code page, so a name survives only where
// that code page holds its characters.
std::string Narrow(const CString& text) {
    const int length = text.GetLength();
    const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_THREAD_ACP, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

CString Widen(const std::string& text) {
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), length, nullptr, 0);
    CString out;
    MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), length, out.GetBufferSetLength(size), size);
    return out;
}

// Leading white space and a sign, then the digits up to the first other character ("12ab" is
// 12). Nothing when there is no digit or the number does not fit an int.
std::optional<int> LeadingInt(const std::string& piece) {
    const char* begin = piece.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

using Pieces = std::vector<std::string>;

// Fills one field of every alarm that has a piece holding a number; the others keep theirs.
template <typename Field>
void StoreNumbers(const Pieces& pieces, tagIoPar& par, Field tagLaserAlarm::*field) {
    const size_t count = (std::min)(pieces.size(), static_cast<size_t>(kAlarms));
    for (size_t i = 0; i < count; ++i) {
        if (std::optional<int> number = LeadingInt(pieces[i]))
            setting::Store(par.LaserAlarm[i].*field, *number);
    }
}

Pieces ReadList(CIniFile& ini, const CString& section, const wchar_t* key, const wchar_t* fallback) {
    return SplitByRegex(Narrow(ini.GetString(section, key, fallback)), ",");
}

}  // namespace

std::vector<std::string> SplitByRegex(const std::string& text, const std::string& pattern) {
    const std::regex separator(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), separator, -1),
            std::sregex_token_iterator()};
}

void ReadLaserAlarmPars(CIniFile& ini, const CString& section, tagIoPar& par) {
    const wchar_t* const zeros = L"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const wchar_t* const ones = L"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    const wchar_t* const noPorts = L"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    const wchar_t* const names =
        L"报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警,报警";

    StoreNumbers(ReadList(ini, section, L"LaserAlarmStateUsed", zeros), par,
                 &tagLaserAlarm::LaserAlarmStateUsed);
    StoreNumbers(ReadList(ini, section, L"Laser11PortState", ones), par, &tagLaserAlarm::Laser11PortState);
    StoreNumbers(ReadList(ini, section, L"Laser12PortState", ones), par, &tagLaserAlarm::Laser12PortState);
    StoreNumbers(ReadList(ini, section, L"Laser16PortState", ones), par, &tagLaserAlarm::Laser16PortState);
    StoreNumbers(ReadList(ini, section, L"Laser21PortState", ones), par, &tagLaserAlarm::Laser21PortState);
    StoreNumbers(ReadList(ini, section, L"LaserOutPort", noPorts), par, &tagLaserAlarm::LaserOutPort);
    StoreNumbers(ReadList(ini, section, L"LaserOutPortState", ones), par, &tagLaserAlarm::LaserOutPortState);

    const Pieces nameList = ReadList(ini, section, L"LaserAlarmName", names);
    for (size_t i = 0; i < (std::min)(nameList.size(), static_cast<size_t>(kAlarms)); ++i)
        par.LaserAlarm[i].LaserAlarmName = Widen(nameList[i]);

    StoreNumbers(ReadList(ini, section, L"LaserAlarmPlan", zeros), par, &tagLaserAlarm::LaserAlarmPlan);
}
