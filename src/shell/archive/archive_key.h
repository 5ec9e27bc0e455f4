#pragma once
// The scrambling of resource archives: every stored byte is combined by
// exclusive-or with one byte of a 12-byte working key, chosen by the byte's
// key position. The reader and the packer share these definitions, so an
// archive is readable exactly when it was written with the same key text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace archive {

using WorkingKey = std::array<std::uint8_t, 12>;

// The working key of a key text: the text repeated to 12 bytes (an empty text
// gives a fixed filler), each byte then transformed by the operation of its
// position.
WorkingKey MakeWorkingKey(const std::string& keyText);

// The key that an archive may be scrambled with instead of the derived one;
// a reader tries it when the derived key does not give the archive's magic.
const WorkingKey& FixedWorkingKey();

// Scrambles or unscrambles (the two are the same) count bytes whose first
// byte has the key position firstPosition.
void ApplyKey(std::uint8_t* bytes, size_t count, const WorkingKey& key,
              std::uint64_t firstPosition);

}  // namespace archive
