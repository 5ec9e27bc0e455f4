#pragma once
// The kit's renderer for its window, chosen as kit_renderer.h describes.
#include <SDL.h>

namespace kit {

// The renderer, or nullptr with SDL's error set when none can be made.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitForVerticalSync);

}  // namespace kit
