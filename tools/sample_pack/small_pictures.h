#pragma once
// The small pictures of Book/ui: the loading notice, the window icon and the
// twenty tokens dl00.png to dl19.png.
#include "canvas.h"
#include "text.h"

constexpr int kTokenCount = 20;

Canvas LoadingPicture(FontBook& fonts);
Canvas WindowIcon(FontBook& fonts);
// Tokens 0..9 are cost coins, 10..13 the four card kinds, 14..19 symbols.
Canvas Token(int index, FontBook& fonts);
