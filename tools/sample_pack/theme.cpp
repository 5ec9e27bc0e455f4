/*
 * Picks a card's light and dark frame colours from its kind flags.
 */
#include "theme.h"

#include "card_set.h"

namespace theme {

KindColours ForKind(unsigned flags) {
    // Flags are tested in order, so bane wins over renown and treasure; a card with none of them
    // gets the last pair.
    if (flags & kBaneFlag) return {Rgb(0x8A5FAF), Rgb(0x4A2C63)};
    if (flags & kRenownFlag) return {Rgb(0x5C9E6C), Rgb(0x2B5A38)};
    if (flags & kTreasureFlag) return {Rgb(0xE0AE45), Rgb(0x94661A)};
    return {Rgb(0x9A7550), Rgb(0x563C24)};
}

}  // namespace theme
