#pragma once
// A picture of a supply to post or print: its name over its ten cards, two
// rows of five, each card's picture with its name, number and cost below.
#include <optional>
#include <string>

#include "data/supply_database.h"

constexpr int kSupplyPictureWidth = 868;
constexpr int kSupplyPictureHeight = 652;

// The picture as the bytes of a PNG file, drawn off screen with the loaded
// card pictures and the tool's font; the draw target stays as it was.
// Nothing when the kit cannot make or encode it.
std::optional<std::string> MakeSupplyPicturePng(const CSupplyData& supply);
