/*
 * Moves a counter from one mark to the next through the references in CounterFields, so each
 * change lands directly in the element. Advance and Change ask NextValue for a step, store its
 * result with SetCurrent and then add it to the element's history. NextValue itself leaves the
 * current value alone, which lets callers drop a step that finds no value.
 */
#include "vartext/CounterElement.h"

#include <algorithm>
#include <cstdlib>

#include "vartext/SkipFilter.h"

namespace counter {

Settings SettingsOf(const CounterFields& fields) {
    Settings settings;
    settings.alphabet = MakeAlphabet(fields.digitBase, fields.userRadix, fields.userDigits);
    settings.width = fields.width;
    settings.start = fields.start.Std();
    settings.end = fields.end.Std();
    settings.stopAtEnd = fields.stopAtEnd != 0;
    settings.leadZero = fields.element.m_bLeadZero != 0;
    settings.filter = fields.filter != 0;
    settings.filterText = fields.filterPattern.Std();
    settings.increment = fields.increment;
    // Bases 1 to 3 are the exceptions; every other code counts as decimal.
    settings.decimalCode = fields.digitBase < 1 || fields.digitBase > 3;
    return settings;
}

void RefreshDigits(CounterFields& fields) {
    const std::wstring digits =
        WorkingDigits(MakeAlphabet(fields.digitBase, fields.userRadix, fields.userDigits));
    std::fill(std::begin(fields.workingDigits), std::end(fields.workingDigits), L'\0');
    // At most 64 digits are copied into the 65 places, so the zero fill above always leaves a
    // closing 0.
    std::copy_n(digits.begin(), (std::min)(digits.size(), std::size(fields.workingDigits) - 1),
                fields.workingDigits);
}

Step NextValue(CounterFields& fields, long long step, bool filtered) {
    RefreshDigits(fields);
    const Settings settings = SettingsOf(fields);
    // An unfiltered step leaves the patterns of the last filtered one in place.
    if (filtered && settings.filter) fields.filterPatterns = SplitPatterns(settings.filterText);
    return StepFrom(settings, fields.current.Std(), step, filtered);
}

// Both copies must change together; every change of the value here goes through this function.
void SetCurrent(CounterFields& fields, const CString& value) {
    fields.current = value;
    fields.storedCurrent = value.Std();
}

int Advance(CounterFields& fields, HeldEnd heldEnd) {
    fields.previous = fields.current.Std();
    const bool hold = fields.holdAtEnd != 0 && fields.stopAtEnd != 0;
    const unsigned int repeatsBefore = fields.markCountCurrent;
    // The current value is the one already given, so holding it gives it again or nothing.
    auto held = [&] {
        fields.endReset = 1;
        return heldEnd == HeldEnd::NoValue ? 0 : 1;
    };
    // Holding is judged before any step, and while it is switched on the repeat count is not used,
    // even short of the end.
    if (hold) {
        const Alphabet alphabet = MakeAlphabet(fields.digitBase, fields.userRadix, fields.userDigits);
        if (Compare(alphabet, fields.current.Std(), fields.end.Std()) == 0) return held();
    } else if (fields.markCount > 1) {
        // With a mark count of 3 and the counter at 0, two advances give the current value again
        // and the third sets the counter to 0 and steps.
        if (++fields.markCountCurrent < fields.markCount) {
            fields.element.AddSentStringToVec(fields.current);
            return 1;
        }
        fields.markCountCurrent = 0;
    }
    const Step next = NextValue(fields, fields.increment, true);
    if (next.outcome == Outcome::NoValue) {
        // The repeat counter was already set to 0 above; putting it back makes the next advance
        // try the step again instead of starting a new round of repeats.
        fields.markCountCurrent = repeatsBefore;
        return 0;
    }
    // Holding, a step that would pass the end stops where reaching it would.
    if (hold && next.outcome == Outcome::PastEnd) return held();
    SetCurrent(fields, CString(next.value));
    fields.element.AddSentStringToVec(fields.current);
    return 1;
}

int Change(CounterFields& fields, int mode) {
    if (mode == 2) {
        SetCurrent(fields, fields.start);
    } else {
        const long long increment = fields.increment;
        // Back is always downwards: increments of 5 and -5 both give -5. The stop-and-hold check
        // and the repeat count of Advance play no part here.
        const Step next = NextValue(fields, mode == 1 ? -std::llabs(increment) : increment, true);
        if (next.outcome == Outcome::NoValue) return 0;
        SetCurrent(fields, CString(next.value));
    }
    fields.element.AddSentStringToVec(fields.current);
    return 1;
}

void SyncToHistory(CounterFields& fields, int n) {
    if (fields.element.m_vSentString.empty()) return;
    SetCurrent(fields, fields.element.GetSentString(n));
}

// Uses the drawing width, while stepping works with the width in SettingsOf.
CString ShownValue(const CounterFields& fields) {
    return CString(Shown(fields.current.Std(), fields.element.m_bLeadZero != 0, fields.drawWidth));
}

}  // namespace counter
