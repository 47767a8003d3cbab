// The walk of the text-file element over a text it holds: lines that each end with "\n", or
// spreadsheet cells that each end with "$". Internal to the library.
//
// The walk takes the piece at the current position and moves on afterwards. A piece after which
// at most one character of the text remains counts as the last one: without auto reset the walk
// then gives the end text in its place and marks the end. Hosts and stored drawings rely on
// these end markers and on which piece comes first, so they stay as they are. A last piece
// without its terminator counts as if it had one.
//
// Pure logic on its arguments; any thread. Never fails: positions past the end give the end
// text, and the work is bounded by the number of pieces whatever the position says.
#pragma once

#include <afx.h>

struct CellWalkState {
    unsigned int line = 0;  // current piece, 1-based; 0 counts as 1
    unsigned int step = 0;  // pieces to move on per advance
    bool autoReset = false;
    int fileEnd = 0;  // set when the pieces ran out without auto reset
};

struct CellWalkRules {
    wchar_t terminator;      // L'\n' or L'$'
    const wchar_t* endText;  // " " or "  "
    bool endPersists;        // lines: a marked end still shows the end text when read again
};

// The raw piece, terminator included, or the end text; state moves on when advance is set.
CString WalkCells(const CString& text, const CellWalkRules& rules, CellWalkState& state, bool advance);
