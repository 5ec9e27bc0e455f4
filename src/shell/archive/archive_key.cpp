/*
 * Derives the 12-byte working key from a key text by repeating the text and transforming each byte
 * with the operation for its position. It then applies a key by exclusive-or with the key byte
 * that each byte's position selects.
 */
#include "shell/archive/archive_key.h"

namespace archive {
namespace {

// The operation on one key byte: rotate left, then exclusive-or, then
// complement when asked.
struct ByteOperation {
    int rotateLeft;
    std::uint8_t exclusiveOr;
    bool complement;
};

// Holds one operation per working-key position, indexed by that position in MakeWorkingKey.
const ByteOperation kOperations[12] = {
    {0, 0x00, true},  {3, 0x00, false}, {0, 0x5A, false}, {1, 0x00, true},
    {5, 0x3C, false}, {0, 0xC3, false}, {2, 0x00, false}, {0, 0x19, true},
    {6, 0xE4, false}, {4, 0x00, true},  {7, 0x2F, false}, {1, 0x96, true},
};

const std::uint8_t kFillerWithoutKeyText = 0xB5;  // no ASCII character, so no key text gives it
const std::uint8_t kFixedWorkingKeyByte = 0xE7;

std::uint8_t Apply(const ByteOperation& operation, std::uint8_t byte) {
    const int shift = operation.rotateLeft;
    // Bits shifted out at the top come back at the bottom: 0x81 rotated left by 1 gives 0x03 once
    // the cast drops bit 8.
    std::uint8_t result =
        shift == 0 ? byte : static_cast<std::uint8_t>((byte << shift) | (byte >> (8 - shift)));
    result ^= operation.exclusiveOr;
    return operation.complement ? static_cast<std::uint8_t>(~result) : result;
}

}  // namespace

WorkingKey MakeWorkingKey(const std::string& keyText) {
    WorkingKey key;
    for (size_t position = 0; position < key.size(); ++position) {
        const std::uint8_t source =
            keyText.empty() ? kFillerWithoutKeyText
                            : static_cast<std::uint8_t>(keyText[position % keyText.size()]);
        key[position] = Apply(kOperations[position], source);
    }
    return key;
}

const WorkingKey& FixedWorkingKey() {
    // The key is built once on first use and shared by every caller.
    static WorkingKey key = [] {
        WorkingKey fixed;
        fixed.fill(kFixedWorkingKeyByte);
        return fixed;
    }();
    return key;
}

void ApplyKey(std::uint8_t* bytes, size_t count, const WorkingKey& key,
              std::uint64_t firstPosition) {
    // Example: firstPosition 26 starts at key byte 2, and the index wraps from 11 back to 0.
    size_t keyIndex = static_cast<size_t>(firstPosition % key.size());
    for (size_t at = 0; at < count; ++at) {
        bytes[at] ^= key[keyIndex];
        keyIndex = keyIndex + 1 == key.size() ? 0 : keyIndex + 1;
    }
}

}  // namespace archive
