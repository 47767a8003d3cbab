// Reads one stream of the root storage of a compound file: the container of an .xls workbook, a
// header, then sectors chained by a sector table, small streams packed into a mini stream.
//
// Nothing in the file is trusted before it is checked against the file's size: a header that
// claims more sector-table sectors than the file holds, a chain that leaves the file or comes
// back to a sector it has passed, a stream longer than its chain, are refused before anything
// of their size is allocated or read. So memory stays within a few times the file's size, and
// the work within one pass over its sectors.
//
// Plain standard C++ over a function that reads bytes: the Windows side passes a file, the fuzzer
// a buffer. Any thread; nothing is kept between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// Fills `into` with the bytes at `offset`; false when they cannot be read. Never asked for bytes
// past the file's size.
using CompoundReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> into)>;

// The stream called `name` (compared without regard to ASCII case) among the root's children,
// into `bytes`. False when the file is no compound file, is damaged, has no such stream or the
// stream is longer than maxBytes; `bytes` is then unspecified.
bool ReadCompoundStream(std::uint64_t fileSize, const CompoundReadAt& readAt, std::wstring_view name,
                        std::size_t maxBytes, std::vector<std::uint8_t>& bytes);
