/*
 * Decodes the stored form described beside Compress and Decompress. Decompress checks the 9-byte
 * header and hands the stream to a StreamDecoder; the stream runs from offset 9 to the header's
 * total stored size. Run reads one byte at a time and either appends it or, on the escape byte,
 * decodes a literal escape or a back-reference. All output goes through Put or CopyBack, which
 * keep the output at or below dataSize. Run succeeds only when the output ends at exactly
 * dataSize.
 */
#include <algorithm>

#include "shell/archive/archive_compression.h"
#include "shell/archive/archive_format.h"

namespace archive {
namespace {

// Reads the stream and appends to the output; every step checks its input
// and output bounds, so a damaged stream ends the decoding with a failure.
class StreamDecoder {
public:
    StreamDecoder(const std::uint8_t* begin, const std::uint8_t* end, std::uint32_t dataSize,
                  std::uint8_t escape)
        : in_(begin), end_(end), dataSize_(dataSize), escape_(escape) {
        // Caps the reservation at eight times the stream length, so a large dataSize with a short
        // stream does not reserve all of it; the vector still grows past the cap if needed.
        output_.reserve(std::min<size_t>(dataSize, static_cast<size_t>(end - begin) * 8));
    }

    std::optional<std::vector<std::uint8_t>> Run() {
        while (in_ < end_) {
            const std::uint8_t byte = *in_++;
            const bool ok = byte == escape_ ? Escaped() : Put(byte);
            if (!ok) return std::nullopt;
        }
        if (output_.size() != dataSize_) return std::nullopt;
        return std::move(output_);
    }

private:
    bool Next(std::uint32_t& value) {
        if (in_ == end_) return false;
        value = *in_++;
        return true;
    }

    bool Put(std::uint8_t byte) {
        if (output_.size() >= dataSize_) return false;
        output_.push_back(byte);
        return true;
    }

    bool Escaped() {
        std::uint32_t code = 0;
        if (!Next(code)) return false;
        if (code == escape_) return Put(escape_);
        // Codes above the escape value are shifted down by one, because that value itself means a
        // literal escape. With escape 0x10, code 0x2D becomes 0x2C: length field 5, bit 4 set so
        // an extra length byte follows, and distance field 0 so one distance byte follows.
        if (code > escape_) --code;
        std::uint32_t length = code >> 3;
        std::uint32_t extra = 0;
        if ((code & 4) != 0) {
            if (!Next(extra)) return false;
            // The extra byte supplies length bits 5 to 12, so the largest length is 31 | 255 << 5
            // = 8191, which plus 4 gives 8195.
            length |= extra << 5;
        }
        std::uint32_t distance = 0;
        if (!ReadDistance(code & 3, distance)) return false;
        return CopyBack(distance, length + 4);
    }

    bool ReadDistance(std::uint32_t fieldSizeCode, std::uint32_t& distance) {
        if (fieldSizeCode == 3) return false;
        std::uint32_t value = 0;
        // Reads fieldSizeCode + 1 bytes, low byte first; code 3 is refused above, so the field is
        // 1 to 3 bytes and value + 1 gives distances of 1 to 2^24.
        for (std::uint32_t byteIndex = 0; byteIndex <= fieldSizeCode; ++byteIndex) {
            std::uint32_t byte = 0;
            if (!Next(byte)) return false;
            value |= byte << (8 * byteIndex);
        }
        distance = value + 1;
        return true;
    }

    bool CopyBack(std::uint32_t distance, std::uint32_t length) {
        // Put and this check keep the output at most dataSize, so the subtraction cannot wrap; a
        // distance longer than the output so far reaches before the start.
        if (distance > output_.size() || length > dataSize_ - output_.size()) return false;
        size_t from = output_.size() - distance;
        // One byte at a time: a copy may overlap its own output.
        for (std::uint32_t count = 0; count < length; ++count) {
            // The byte is copied into a local before push_back, so it stays valid if push_back
            // reallocates. With distance 1 and length 5, the last byte is repeated five times.
            const std::uint8_t byte = output_[from++];
            output_.push_back(byte);
        }
        return true;
    }

    const std::uint8_t* in_;
    const std::uint8_t* end_;
    std::uint32_t dataSize_;
    std::uint8_t escape_;
    std::vector<std::uint8_t> output_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> Decompress(const std::uint8_t* stored, size_t storedSize,
                                                    std::uint32_t dataSize) {
    if (storedSize < kCompressedHeaderSize) return std::nullopt;
    const std::uint32_t unpackedSize = ReadU32(stored);
    const std::uint32_t packedTotal = ReadU32(stored + 4);
    // Bytes after packedTotal are ignored, and the escape byte sits at offset 8.
    if (unpackedSize != dataSize || packedTotal < kCompressedHeaderSize ||
        packedTotal > storedSize) {
        return std::nullopt;
    }
    return StreamDecoder(stored + kCompressedHeaderSize, stored + packedTotal, dataSize, stored[8])
        .Run();
}

}  // namespace archive
