/*
 * An LZ-style compressor. Matcher indexes each position by a hash of its next four bytes and
 * chains earlier positions with the same hash. Compress walks the data greedily: it emits a match
 * token when the token's encoded size is less than the match length, else the literal byte. Each
 * token starts with an escape byte, the rarest byte value, and a literal equal to it is written
 * twice. The header holds the input size, the output size and the escape byte.
 */
#include <algorithm>
#include <array>

#include "shell/archive/archive_compression.h"
#include "shell/archive/archive_format.h"

namespace archive {
namespace {

const size_t kMinMatch = 4;
// The length code runs 0 to 8191 and needs 13 bits: 5 go in the code byte and 8 in one extra byte.
const size_t kMaxMatch = 8191 + kMinMatch;
const size_t kMaxDistance = size_t{1} << 24;
const int kChainSteps = 32;
// A match this long ends the search: longer ones gain little.
const size_t kGoodEnoughMatch = 256;
const int kHashBits = 18;
// Marks the end of a hash chain.
const std::uint32_t kNoPosition = 0xFFFFFFFF;

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

// The byte value that occurs least often: it costs two bytes each time it
// stands for itself.
std::uint8_t RarestByte(const std::vector<std::uint8_t>& data) {
    std::array<size_t, 256> counts{};
    for (std::uint8_t byte : data) ++counts[byte];
    return static_cast<std::uint8_t>(std::min_element(counts.begin(), counts.end()) -
                                     counts.begin());
}

size_t MatchCost(const Match& match) {
    // The distance is stored minus one, so distance 256 still fits one byte and 257 needs two.
    const size_t value = match.distance - 1;
    const size_t distanceBytes = value < 0x100 ? 1 : value < 0x10000 ? 2 : 3;
    // Example: length 40 at distance 1000 gives length code 36 > 31, so 2 length bytes; 999 needs
    // 2 distance bytes; cost 1 + 2 + 2 = 5, which is less than 40, so the match is used.
    const size_t lengthBytes = match.length - kMinMatch > 31 ? 2 : 1;
    return 1 + lengthBytes + distanceBytes;
}

// Greedy matching over hash chains of 4-byte sequences.
class Matcher {
public:
    explicit Matcher(const std::vector<std::uint8_t>& data)
        : data_(data), head_(size_t{1} << kHashBits, kNoPosition), previous_(data.size()) {}

    void Insert(size_t at) {
        if (at + kMinMatch > data_.size()) return;
        const size_t hash = Hash(at);
        // Each position links to the previous one with the same hash, so a chain runs newest
        // first.
        previous_[at] = head_[hash];
        head_[hash] = static_cast<std::uint32_t>(at);
    }

    Match Longest(size_t at) const {
        Match best;
        if (at + kMinMatch > data_.size()) return best;
        const size_t limit = std::min(kMaxMatch, data_.size() - at);
        std::uint32_t candidate = head_[Hash(at)];
        for (int step = 0; step < kChainSteps && candidate != kNoPosition; ++step) {
            const size_t from = static_cast<size_t>(candidate);
            // Chain positions only get older, so once one is too far back, every later one is too.
            if (at - from > kMaxDistance) break;
            candidate = previous_[from];
            // Only a candidate that also matches one byte past the best can beat it.
            if (best.length > 0 && data_[from + best.length] != data_[at + best.length]) continue;
            size_t length = 0;
            while (length < limit && data_[from + length] == data_[at + length]) ++length;
            if (length > best.length) best = Match{length, at - from};
            // The search stops at the longest match possible here or one of kGoodEnoughMatch
            // bytes.
            if (length == limit || length >= kGoodEnoughMatch) break;
        }
        return best;
    }

private:
    size_t Hash(size_t at) const {
        const std::uint32_t word = ReadU32(data_.data() + at);
        // Multiplicative hash of the four bytes, keeping the top kHashBits bits as an index into
        // head_.
        return (word * 2654435761u) >> (32 - kHashBits);
    }

    const std::vector<std::uint8_t>& data_;
    // Positions fit 32 bits: archives hold no larger files.
    std::vector<std::uint32_t> head_;
    std::vector<std::uint32_t> previous_;
};

void PutMatch(const Match& match, std::uint8_t escape, std::vector<std::uint8_t>& out) {
    const size_t lengthCode = match.length - kMinMatch;
    const size_t value = match.distance - 1;
    const size_t sizeCode = value < 0x100 ? 0 : value < 0x10000 ? 1 : 2;
    // Bits 3 to 7 hold the low five length bits, bit 2 flags the extra length byte, and bits 0 to
    // 1 hold the distance byte count minus one. Example: length 40 at distance 1000 gives (4 << 3)
    // | 4 | 1 = 37.
    const size_t code = ((lengthCode & 31) << 3) | (lengthCode > 31 ? 4 : 0) | sizeCode;
    out.push_back(escape);
    // Codes at or above the escape move up by one, so the byte after an escape never equals the
    // escape; a doubled escape therefore means a literal. The largest code, 254, becomes at most
    // 255.
    out.push_back(static_cast<std::uint8_t>(code >= escape ? code + 1 : code));
    if (lengthCode > 31) out.push_back(static_cast<std::uint8_t>(lengthCode >> 5));
    for (size_t byteIndex = 0; byteIndex <= sizeCode; ++byteIndex) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * byteIndex)));
    }
}

}  // namespace

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& data) {
    const std::uint8_t escape = RarestByte(data);
    // Header space is reserved now and filled once the sizes are known.
    std::vector<std::uint8_t> out(kCompressedHeaderSize);
    Matcher matcher(data);
    size_t at = 0;
    while (at < data.size()) {
        const Match match = matcher.Longest(at);
        if (match.length >= kMinMatch && MatchCost(match) < match.length) {
            PutMatch(match, escape, out);
            // Every position inside a match is still indexed, so later matches can start within
            // it.
            for (size_t end = at + match.length; at < end; ++at) matcher.Insert(at);
            continue;
        }
        out.push_back(data[at]);
        if (data[at] == escape) out.push_back(escape);
        matcher.Insert(at++);
    }
    // The input size and output size fill the first eight header bytes, and the escape byte
    // follows at byte 8.
    WriteU32(out.data(), static_cast<std::uint32_t>(data.size()));
    WriteU32(out.data() + 4, static_cast<std::uint32_t>(out.size()));
    out[8] = escape;
    return out;
}

}  // namespace archive
