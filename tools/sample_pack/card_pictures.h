#pragma once
// The pictures of one card: the large preview and the narrow strip picture.
#include "canvas.h"
#include "card_set.h"
#include "text.h"

constexpr int kStripWidth = 44;
constexpr int kStripHeight = 250;

Canvas CardPicture(const CardDefinition& card, FontBook& fonts);
Canvas StripPicture(const CardDefinition& card, FontBook& fonts);
// The strip picture of the unused number 0: a card back.
Canvas StripCardBack();
