/*
 * Finds the piece at a 1-based position by walking the text from its start at each call, then
 * decides what to give and where the position goes next. The position and the end mark live in the
 * caller's state. Whether the loop stopped at the last piece steers both the advance and the plain
 * read.
 */
#include "vartext/CellWalk.h"

#include <string_view>

CString WalkCells(const CString& text, const CellWalkRules& rules, CellWalkState& state, bool advance) {
    std::wstring_view whole(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    // Declared outside the branch because the view points into its buffer until the walk is done.
    CString completed;
    if (!whole.empty() && whole.back() != rules.terminator) {
        completed = text + rules.terminator;
        whole = std::wstring_view(completed.GetString(), static_cast<std::size_t>(completed.GetLength()));
    }

    if (!rules.endPersists) state.fileEnd = 0;
    const CString endText(rules.endText);
    CString result = endText;
    CString first = endText;
    std::size_t start = 0;
    std::size_t remaining = whole.size();
    const unsigned int wanted = state.line > 1 ? state.line : 1;
    unsigned int pass = 0;
    bool last = false;
    // Every piece ends with the terminator, so each pass consumes one; the loop ends at the
    // last piece however large the position is.
    for (; pass < wanted; ++pass) {
        std::size_t found = whole.find(rules.terminator, start);
        // Not found happens only for an empty text: length 0 leaves nothing remaining, which ends
        // the loop.
        std::size_t length = found == std::wstring_view::npos ? 0 : found - start + 1;
        result = CString(whole.data() + start, static_cast<int>(length));
        if (pass == 0) first = result;
        remaining -= length;
        if (remaining <= 1) {
            last = true;
            if (pass + 1 < wanted) {
                if (state.autoReset) {
                    result = first;
                    state.line = 1;
                } else {
                    result = endText;
                }
            }
            break;
        }
        start += length;
    }

    if (advance) {
        if (!last) {
            state.line += state.step;
            state.fileEnd = 0;
        } else if (state.autoReset) {
            state.line = 1;
            state.fileEnd = 0;
        } else {
            result = endText;
            state.fileEnd = 1;
            // One past the last piece: for "a\nb\nc\n" the loop stops with pass 2, so the position
            // becomes 4, and further advances over the same text park it there again.
            state.line = pass + 2;
        }
    } else if (state.fileEnd && last) {
        result = endText;
    }
    return result;
}
