// The plain text handling of the device elements and their transports: what goes on the wire
// for a command, how a serial reply is trimmed, and which part of it the part display keeps.
// No state, any thread.
#pragma once

#include <afx.h>

#include <optional>
#include <string>
#include <string_view>

// The low 8 bits of each UTF-16 unit, the encoding that devices expect; every unit is sent.
std::string DeviceBytes(const CString& text);

// The reply without leading spaces, line feeds, tabs and carriage returns and without trailing
// spaces, line feeds and carriage returns. A trailing tab belongs to the value.
std::string_view TrimSerialReply(std::string_view reply);

// Bytes of a device, in the system code page, as text; the text stops at the first 0 byte.
CString DeviceText(std::string_view bytes);

// The characters from position `farther` down to `nearer` counted from the end of the reply
// (1 is the last character; a nearer end below 1 counts as 1); `farther` past the start is cut
// to the whole reply. Nothing when nearer is past the reply's length, or farther is below it.
std::optional<CString> PartFromEnd(const CString& reply, int nearer, int farther);
