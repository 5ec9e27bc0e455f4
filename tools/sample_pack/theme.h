#pragma once
// The palette of the pack's pictures: a calm night blue with brass trim, and
// parchment cards framed in the colour of their kind.
#include "colour.h"

namespace theme {

constexpr Colour kNightDeep = Rgb(0x0E1326);
constexpr Colour kNight = Rgb(0x151C36);
constexpr Colour kNightHigh = Rgb(0x1E2848);
constexpr Colour kPanel = Rgb(0x212C52);
constexpr Colour kPanelHigh = Rgb(0x2B3867);
constexpr Colour kWell = Rgb(0x0F1429);
constexpr Colour kHairline = Rgb(0x42508A);

constexpr Colour kBrass = Rgb(0xC9A45C);
constexpr Colour kBrassLight = Rgb(0xEED391);
constexpr Colour kBrassDark = Rgb(0x765B2E);

constexpr Colour kText = Rgb(0xE9E7F3);
constexpr Colour kTextDim = Rgb(0xA3A8C6);
constexpr Colour kHeading = Rgb(0xE6C77F);
constexpr Colour kTextEdge = Rgb(0x0A0E1E);

constexpr Colour kVine = Rgb(0x5E8C6C);
constexpr Colour kLeaf = Rgb(0x74A57E);
constexpr Colour kBerry = Rgb(0xB8475B);

constexpr Colour kParchment = Rgb(0xF1E6CB);
constexpr Colour kParchmentDeep = Rgb(0xDFCCA3);
constexpr Colour kInk = Rgb(0x3B2A1A);

struct KindColours {
    Colour light;
    Colour dark;
};

// The colours of a card kind, from the card's flags.
KindColours ForKind(unsigned flags);

}  // namespace theme
