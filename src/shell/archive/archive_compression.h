#pragma once
// The compression of files in resource archives. Stored compressed data is a
// 9-byte header (unpacked size, total stored size, escape byte) and a stream
// in which every byte other than the escape byte stands for itself; the
// escape byte starts either a literal escape byte (escape, escape) or a
// back-reference (escape, code byte, an optional length byte, a distance of
// 1 to 3 bytes) that copies 4 to 8195 bytes from 1 to 2^24 bytes back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace archive {

// The stored form of the data: header and stream. It may be larger than the
// data; the caller decides whether it pays.
std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data);

// The data of a stored form whose contents must be dataSize bytes; nothing
// when the header disagrees, a back-reference reaches before the start or
// past dataSize, or the stream ends early.
std::optional<std::vector<std::uint8_t>> Decompress(const std::uint8_t* stored, size_t storedSize,
                                                    std::uint32_t dataSize);

}  // namespace archive
