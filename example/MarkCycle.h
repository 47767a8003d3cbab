// The marking cycle, as a host runs it for each piece: every text shape steps to its next
// value, the serial numbers check their resets, the joined texts go to the mark manager, and
// every element learns which string was really marked before the position is kept.
//
// A serial number never repeats and never skips because of the host: the counters move on
// only for a piece that was marked, and go back to the last marked value when marking fails.
#pragma once

#include <vector>

#include "DrawingDoc.h"

class CTextShape;

// Marks one piece: the texts marked, one per text shape; empty when nothing was marked (an
// element had no value, as a vehicle number held at its end has none, the operator declined a
// restart, or the device failed).
std::vector<CString> MarkPiece(CDrawingDoc& doc, CBaseMarkMgr& manager);

// Whether the last piece found a vehicle number of the drawing held at its end, so that it had
// no value: the operator is told, since nothing else says why the piece was not marked.
bool VehicleNumberHeldAtItsEnd(CDrawingDoc& doc);

// A serial number's history starts with its present value, so that a failed first piece
// can go back to it. Called when a text shape is made or read.
void StartHistory(CTextShape& text);
