#pragma once
// Pictures and glyphs reach the renderer the same way: as a texture made
// from a surface, blended when drawn.
#include <SDL.h>

namespace kit {

// Takes the surface (freed here); nullptr when there is none or the
// renderer refuses it.
SDL_Texture* TextureFromSurface(SDL_Surface* surface);

}  // namespace kit
