/*
 * Draws UTF-8 text onto a Canvas through SDL_ttf. FontBook opens one TTF_Font per size and outline
 * width and keeps it until it is destroyed. Rendering makes a white blended surface, converts it
 * to ARGB and uses only its alpha as coverage for a style colour. An optional edge is drawn first
 * from an outlined font, then the fill on top of it. With non-zero spacing, or in vertical text,
 * the string is split into characters and each is drawn as its own run, moved on by its measured
 * width.
 */
#include "text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

FontBook::FontBook(std::string path) : path_(std::move(path)) {}

// Every cached font is closed here, so pointers from Get are valid only while the book lives.
FontBook::~FontBook() {
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
}

// Fonts are cached by (size, outline). A miss opens the file at that size and sets the outline
// before storing. An open failure throws with the path.
TTF_Font* FontBook::Get(int size, int outline) {
    auto found = fonts_.find({size, outline});
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
    if (!font) throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
    TTF_SetFontOutline(font, outline);
    fonts_[{size, outline}] = font;
    return font;
}

namespace {

// Splits by lead byte: 0xF0 and up takes 4 bytes, 0xE0 takes 3, 0xC0 takes 2, and anything else 1.
// A short final sequence is cut at the string end by substr.
std::vector<std::string> SplitCharacters(const std::string& utf8) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        characters.push_back(utf8.substr(i, length));
        i += length;
    }
    return characters;
}

// Blends the coverage of a rendered text surface in one colour, its top-left
// pixel at the local canvas position (left, top); turned a quarter clockwise
// about its centre when upright is set.
void BlendSurface(Canvas& canvas, SDL_Surface* surface, int left, int top, const Colour& colour,
                  bool upright = false) {
    const int w = surface->w;
    const int h = surface->h;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const float coverage = (row[x] >> 24) / 255.0f;
            if (coverage <= 0) continue;
            if (upright) {
                // Quarter turn about the surface centre. Example: with w = h = 10, source pixel
                // (9, 5) lands at (left + 5, top + 9), four below the centre.
                const int cx = left + w / 2 - (y - h / 2);
                const int cy = top + h / 2 + (x - w / 2);
                canvas.BlendPixel(cx, cy, colour, coverage);
            } else {
                canvas.BlendPixel(left + x, top + y, colour, coverage);
            }
        }
    }
}

SDL_Surface* Render(TTF_Font* font, const std::string& utf8) {
    // Rendering in white lets BlendSurface tint by coverage alone. The conversion makes each pixel
    // 32 bits with alpha in the top byte, which BlendSurface reads.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) throw std::runtime_error(SDL_GetError());
    return argb;
}

// Draws one run of characters with its top-left corner at the local position.
void DrawRun(Canvas& canvas, FontBook& fonts, int left, int top, const std::string& utf8,
             const TextStyle& style, bool upright = false) {
    // Outlined glyphs are wider by edgeWidth on each side, so they are placed edgeWidth up and
    // left to sit centred under the fill.
    if (style.edgeWidth > 0 && style.edge.a > 0) {
        SDL_Surface* edge = Render(fonts.Get(style.size, style.edgeWidth), utf8);
        BlendSurface(canvas, edge, left - style.edgeWidth, top - style.edgeWidth, style.edge,
                     upright);
        SDL_FreeSurface(edge);
    }
    SDL_Surface* fill = Render(fonts.Get(style.size), utf8);
    BlendSurface(canvas, fill, left, top, style.fill, upright);
    SDL_FreeSurface(fill);
}

int Advance(FontBook& fonts, const std::string& character, int size) {
    int width = 0;
    TTF_SizeUTF8(fonts.Get(size), character.c_str(), &width, nullptr);
    return width;
}

}  // namespace

int TextWidth(FontBook& fonts, const std::string& utf8, const TextStyle& style) {
    // Without spacing the string is measured whole. With spacing, each character's width is summed
    // and spacing is added between characters. Example: three 10-pixel characters with spacing 2
    // give 34.
    if (style.spacing == 0) {
        int width = 0;
        TTF_SizeUTF8(fonts.Get(style.size), utf8.c_str(), &width, nullptr);
        return width;
    }
    int width = 0;
    const auto characters = SplitCharacters(utf8);
    for (const auto& character : characters) width += Advance(fonts, character, style.size);
    return width + style.spacing * (static_cast<int>(characters.size()) - 1);
}

int FitTextSize(FontBook& fonts, const std::string& utf8, TextStyle style, int maxWidth,
                int largest, int smallest) {
    // Steps the size down from largest until the text fits. It stops at smallest, which is
    // returned even if the text is still too wide.
    for (style.size = largest; style.size > smallest; --style.size) {
        if (TextWidth(fonts, utf8, style) <= maxWidth) break;
    }
    return style.size;
}

void DrawText(Canvas& canvas, FontBook& fonts, float x, float centreY, const std::string& utf8,
              const TextStyle& style, Align align) {
    // Depending on align, x is the left edge, the centre or the right edge. centreY centres the
    // font's line height, not the glyphs, and positions round to whole canvas pixels.
    const int width = TextWidth(fonts, utf8, style);
    float left = x;
    if (align == Align::Centre) left -= width * 0.5f;
    if (align == Align::Right) left -= width;
    const int height = TTF_FontHeight(fonts.Get(style.size));
    int localLeft = static_cast<int>(std::lround(left - canvas.Left()));
    const int localTop = static_cast<int>(std::lround(centreY - height * 0.5f - canvas.Top()));
    if (style.spacing == 0) {
        DrawRun(canvas, fonts, localLeft, localTop, utf8, style);
        return;
    }
    for (const auto& character : SplitCharacters(utf8)) {
        DrawRun(canvas, fonts, localLeft, localTop, character, style);
        localLeft += Advance(fonts, character, style.size) + style.spacing;
    }
}

void DrawVerticalText(Canvas& canvas, FontBook& fonts, float centreX, float top,
                      const std::string& utf8, const TextStyle& style, float advance) {
    // Each character gets a cell advance pixels tall, centred on centreX and centred vertically in
    // its cell. The three dash characters are turned a quarter so they run along the column.
    const int height = TTF_FontHeight(fonts.Get(style.size));
    float y = top;
    for (const auto& character : SplitCharacters(utf8)) {
        const bool upright = character == "ー" || character == "―" || character == "－";
        const int width = Advance(fonts, character, style.size);
        const int localLeft = static_cast<int>(std::lround(centreX - width * 0.5f - canvas.Left()));
        const int localTop =
            static_cast<int>(std::lround(y + (advance - height) * 0.5f - canvas.Top()));
        DrawRun(canvas, fonts, localLeft, localTop, character, style, upright);
        y += advance;
    }
}

// Counts characters the same way SplitCharacters splits them, by lead byte.
int CharacterCount(const std::string& utf8) {
    return static_cast<int>(SplitCharacters(utf8).size());
}
