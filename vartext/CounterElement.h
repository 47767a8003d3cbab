// What the serial-number and vehicle-number elements share: their counter fields, seen by
// reference, and the operations over them. The two elements name their fields differently;
// each makes one CounterFields of its own, and every behaviour lives here once.
// Not exported; the host's thread only, as the elements.
#pragma once

#include <string>
#include <vector>

#include "vartext/SerialCounter.h"
#include "vartext/TextElement.h"

struct CounterFields {
    TEXT_ELEMENT& element;  // its history and its lead-zero switch
    CString& current;
    std::wstring& storedCurrent;
    const CString& start;
    const CString& end;
    std::wstring& previous;  // the value before the last advance
    const unsigned int& width;
    const unsigned int& drawWidth;
    const int& increment;
    const unsigned int& markCount;
    unsigned int& markCountCurrent;
    const int& digitBase;
    const int& filter;
    const CString& filterPattern;
    const int& stopAtEnd;
    const int& holdAtEnd;
    int& endReset;
    const int& userRadix;
    const std::vector<std::wstring>& userDigits;
    wchar_t (&workingDigits)[65];
    std::vector<std::wstring>& filterPatterns;
};

namespace counter {

Settings SettingsOf(const CounterFields& fields);
// Rebuilds the working digits from the alphabet.
void RefreshDigits(CounterFields& fields);
// The value one step on from the current one; the element's value does not change. The working
// digits are rebuilt, and the filter patterns too when the step is filtered.
Step NextValue(CounterFields& fields, long long step, bool filtered);
// Sets the working and the stored copy of the current value.
void SetCurrent(CounterFields& fields, const CString& value);

// What a counter held at its end gives for the next mark. Either way the value stays and the
// end flag is raised. The serial number gives its value again: its reset judge stops the mark by
// asking the operator. The vehicle number has no such judge, and a number marked twice is a
// scrapped part, so it gives no value.
enum class HeldEnd { LeftToResetJudge, NoValue };

// The advance before a mark: repeat count, stop or hold at the end, step and filter. 1 when
// there is a value to mark, 0 when the filter let none pass (nothing changed then) or, with
// HeldEnd::NoValue, when the counter is held at its end.
int Advance(CounterFields& fields, HeldEnd heldEnd);
// 1: one step back, 2: back to the start value, other: one step forward; the value goes into the
// history. 1, or 0 when the filter let no value pass (nothing changed then).
int Change(CounterFields& fields, int mode);
// The value becomes history entry n; an empty history leaves it as it is.
void SyncToHistory(CounterFields& fields, int n);
// The current value under the lead-zero rule.
CString ShownValue(const CounterFields& fields);

}  // namespace counter
