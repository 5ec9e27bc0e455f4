#pragma once
// The illustration of a card: a small landscape under a night or dusk sky in
// the colour of the card's kind, with a large emblem character; every card
// number gives a different scene.
#include <string>

#include "shapes.h"
#include "text.h"
#include "theme.h"

void DrawCardArt(Canvas& canvas, Box window, int number, const theme::KindColours& kind,
                 const std::string& emblem, FontBook& fonts);
// The character of a card name that stands for it in the emblem.
std::string EmblemCharacter(const std::string& name);
