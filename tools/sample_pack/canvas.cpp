/*
 * Keeps a grid of premultiplied colours placed at a screen position, blends colours into it pixel
 * by pixel, composites other canvases by their screen offset and writes the result as a PNG
 * through SDL_image. BlendPixel stores premultiplied values and PixelAt divides them back out, so
 * Paint and SavePng both read straight colour.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

Canvas::Canvas(int width, int height, float left, float top)
    : width_(width),
      height_(height),
      left_(left),
      top_(top),
      premultiplied_(static_cast<size_t>(width) * height) {}

Canvas Canvas::CentredAt(float centreX, float centreY, int width, int height) {
    // Flooring keeps the canvas on whole screen pixels: centre 45 with width 30 gives left 30, and
    // centre 45.5 with width 28 gives floor(31.5) = 31.
    return Canvas(width, height, std::floor(centreX - width * 0.5f),
                  std::floor(centreY - height * 0.5f));
}

void Canvas::BlendPixel(int x, int y, const Colour& colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Coverage scales the colour's alpha, clamped to 0..1, and a contribution with no opacity left
    // returns early.
    const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0) return;
    Colour& pixel = premultiplied_[static_cast<size_t>(y) * width_ + x];
    const float keep = 1 - alpha;
    // The incoming colour is straight, so it is multiplied by alpha here, while the stored pixel
    // is already premultiplied and only scaled by keep. For example, red at alpha 0.5 over a pixel
    // with r 0 and a 0 stores r 0.5 and a 0.5.
    pixel.r = colour.r * alpha + pixel.r * keep;
    pixel.g = colour.g * alpha + pixel.g * keep;
    pixel.b = colour.b * alpha + pixel.b * keep;
    pixel.a = alpha + pixel.a * keep;
}

Colour Canvas::PixelAt(int x, int y) const {
    // x and y must lie inside the canvas.
    const Colour& pixel = premultiplied_[static_cast<size_t>(y) * width_ + x];
    // A fully transparent pixel returns a default colour instead of dividing by zero.
    if (pixel.a <= 0) return Colour{};
    return Colour{pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a};
}

void Canvas::Clear(float left, float top, float right, float bottom) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Each pixel's centre is tested in screen coordinates against the rectangle; the
            // strict comparisons leave pixels whose centre lies on a border untouched.
            const float sx = left_ + x + 0.5f;
            const float sy = top_ + y + 0.5f;
            if (sx > left && sx < right && sy > top && sy < bottom) {
                premultiplied_[static_cast<size_t>(y) * width_ + x] = Colour{};
            }
        }
    }
}

void Canvas::ScaleAlpha(float factor) {
    for (Colour& pixel : premultiplied_) {
        // Scaling all four premultiplied channels together keeps the straight colour and changes
        // only the opacity.
        pixel.r *= factor;
        pixel.g *= factor;
        pixel.b *= factor;
        pixel.a *= factor;
    }
}

void Canvas::Paint(const Canvas& other) {
    // The screen offset between the canvases is rounded to whole pixels; BlendPixel drops any
    // pixels of other that land outside this canvas.
    const int offsetX = static_cast<int>(std::lround(other.left_ - left_));
    const int offsetY = static_cast<int>(std::lround(other.top_ - top_));
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            BlendPixel(x + offsetX, y + offsetY, other.PixelAt(x, y), 1.0f);
        }
    }
}

namespace {

std::uint32_t ToByte(float channel) {
    // Clamps the channel to 0..1 and rounds it to 0..255, so 0.5 gives 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Canvas::SavePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height_; ++y) {
        // Rows are addressed by the surface pitch, which may be wider than the width times four
        // bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width_; ++x) {
            const Colour c = PixelAt(x, y);
            // Packs straight alpha and colour in ARGB8888 order, with alpha in the top byte,
            // matching the surface format.
            row[x] = ToByte(c.a) << 24 | ToByte(c.r) << 16 | ToByte(c.g) << 8 | ToByte(c.b);
        }
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // The surface is freed before a failed save throws, so the error path does not keep it.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}
