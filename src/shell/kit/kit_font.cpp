// Fonts: private faces added from memory, font handles by face name and
// size, and text drawn glyph by glyph from a per-font glyph cache, with the
// edge drawn as outline glyphs under the fill glyphs.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "internal/draw_call.h"
#include "internal/kit_message_window.h"
#include "internal/kit_state.h"
#include "internal/surface_texture.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_format.h"
#include "shell/kit/kit_text.h"

namespace kit {
namespace {

// The kit's own font when no private font is known, first that opens.
std::vector<std::string> systemFontPaths;

// Held through unique_ptr in privateFaces, so its address stays fixed while Font::face points at
// it.
struct PrivateFace {
    std::string family;  // UTF-8
    std::vector<unsigned char> data;  // must outlive every font opened from it
};

// Cached per code point. fill and edge stay null for the two space characters and when rendering
// fails. advance is the pen step in pixels at the raster's size.
struct Glyph {
    SDL_Texture* fill = nullptr;
    SDL_Texture* edge = nullptr;
    int advance = 0;
};

// The font's glyphs rasterised at one pixel size.
struct Raster {
    // Two opens of the same face at the same size. edge gets an outline width, so its glyphs are
    // wider by edgeSize on each side, and DrawTextNow shifts them back by that amount.
    TTF_Font* fill = nullptr;
    TTF_Font* edge = nullptr;
    // Set only when an outline was asked for. It keeps its value even when the edge font failed to
    // open.
    int edgeSize = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Layout uses the glyphs at the font's own size; a target drawn at the
// window's resolution gets them rasterised at the scaled size.
struct Font {
    Raster own;
    int spacing = 0;
    const struct PrivateFace* face = nullptr;  // none: the kit's own font files
    int size = 0;
    // The scale that `scaled` was last opened for. It starts at 0, so the first scale other than
    // 1.0 opens it.
    double scaledFor = 0.0;
    Raster scaled;
};

// The last one added is the fallback face for any family name not found.
std::vector<std::unique_ptr<PrivateFace>> privateFaces;
std::map<int, std::unique_ptr<Font>> fonts;
int nextFont = 1;
int defaultFontSize = 16;
// -1 until DefaultFont first creates it. It goes back to -1 when the default size changes.
int defaultFont = -1;

// Glyphs are rendered white so DrawGlyphTexture can tint them with colour mod.
SDL_Texture* RenderGlyph(TTF_Font* font, char32_t codePoint) {
    return TextureFromSurface(
        TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}));
}

// A code point the font lacks is drawn as '?' but cached under the asked code point, so the next
// lookup hits. References stay valid as the map grows, which is why DrawTextNow can keep one while
// looking up another raster.
const Glyph& GlyphOf(Raster& font, char32_t codePoint) {
    auto found = font.glyphs.find(codePoint);
    if (found != font.glyphs.end()) return found->second;
    Glyph glyph;
    char32_t shown = TTF_GlyphIsProvided32(font.fill, codePoint) ? codePoint : U'?';
    int minX, maxX, minY, maxY;
    if (TTF_GlyphMetrics32(font.fill, shown, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) {
        glyph.advance = 0;
    }
    if (shown != U' ' && shown != U'\u3000') {
        glyph.fill = RenderGlyph(font.fill, shown);
        if (font.edge) glyph.edge = RenderGlyph(font.edge, shown);
    }
    return font.glyphs.emplace(codePoint, glyph).first->second;
}

// Keeps the fonts open. Textures are rendered again on the next GlyphOf.
void ReleaseGlyphs(Raster& font) {
    for (auto& entry : font.glyphs) {
        if (entry.second.fill) SDL_DestroyTexture(entry.second.fill);
        if (entry.second.edge) SDL_DestroyTexture(entry.second.edge);
    }
    font.glyphs.clear();
}

// Resetting to Raster{} clears the pointers and edgeSize, so RasterAt can test scaled.fill.
void CloseRaster(Raster& raster) {
    ReleaseGlyphs(raster);
    if (raster.fill) TTF_CloseFont(raster.fill);
    if (raster.edge) TTF_CloseFont(raster.edge);
    raster = Raster{};
}

void CloseFont(Font& font) {
    CloseRaster(font.own);
    CloseRaster(font.scaled);
}

// Looks for an exact UTF-8 family match, otherwise takes the latest private face. It returns null
// only when no face was added, and OpenFont then tries the system font files.
const PrivateFace* FaceNamed(const std::string& utf8Family) {
    for (const auto& face : privateFaces) {
        if (face->family == utf8Family) return face.get();
    }
    return privateFaces.empty() ? nullptr : privateFaces.back().get();
}

// Each call makes a new stream over the face bytes without copying them. Passing 1 lets SDL_ttf
// close the stream with the font. System paths are tried in order, and the first that opens wins.
TTF_Font* OpenFont(const PrivateFace* face, int size) {
    if (face) {
        SDL_RWops* stream = SDL_RWFromConstMem(face->data.data(), static_cast<int>(face->data.size()));
        return TTF_OpenFontRW(stream, 1, size);
    }
    for (const std::string& path : systemFontPaths) {
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), size)) return font;
    }
    return nullptr;
}

// False when the fill font does not open.
bool OpenRaster(Raster& raster, const PrivateFace* face, int size, int edgeSize) {
    raster.fill = OpenFont(face, size);
    if (!raster.fill) return false;
    if (edgeSize > 0) {
        raster.edge = OpenFont(face, size);
        if (raster.edge) TTF_SetFontOutline(raster.edge, edgeSize);
        raster.edgeSize = edgeSize;
    }
    return true;
}

// The font's glyphs for a target at the scale; its own ones when none opens.
Raster& RasterAt(Font& font, double scale) {
    // Opens the scaled font at the rounded scaled size. For example, size 16 at scale 1.5 gives
    // 24, and an edge of 1 at scale 0.4 rounds to 0 but is raised to 1. A failed open still
    // records scaledFor, so nothing is retried until the scale changes.
    if (scale == 1.0) return font.own;
    if (font.scaledFor != scale) {
        CloseRaster(font.scaled);
        font.scaledFor = scale;
        const int size = std::max(1, static_cast<int>(std::lround(font.size * scale)));
        const int edge = static_cast<int>(std::lround(font.own.edgeSize * scale));
        if (!OpenRaster(font.scaled, font.face, size, font.own.edgeSize > 0 ? std::max(1, edge) : 0)) {
            CloseRaster(font.scaled);
        }
    }
    return font.scaled.fill ? font.scaled : font.own;
}

Font* FindFont(int handle) {
    auto found = fonts.find(handle);
    return found == fonts.end() ? nullptr : found->second.get();
}

// The draw state may already have set a colour mod, and the text colour is multiplied into it. For
// example, red 0x80 under a mod of 255 stays 0x80. Only the low 24 bits of colour are used, and
// the texture is drawn at its own pixel size.
void DrawGlyphTexture(SDL_Texture* texture, int x, int y, uint32_t colour) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    ApplyTextureDrawState(texture, true);
    Uint8 red, green, blue;
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    SDL_SetTextureColorMod(texture, ((colour >> 16) & 0xFF) * red / 255,
                           ((colour >> 8) & 0xFF) * green / 255, (colour & 0xFF) * blue / 255);
    SDL_Rect target{x, y, width, height};
    SDL_RenderCopy(State().renderer, texture, nullptr, &target);
}

// Looks for any pixel with nonzero alpha, reading each row as 32-bit pixels, with pitch / 4 giving
// the row stride in pixels.
bool DrawsGlyph(TTF_Font* font, char32_t codePoint) {
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    bool visible = false;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h && !visible; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w && !visible; ++x)
            visible = (row[x] & surface->format->Amask) != 0;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return visible;
}

// A font cut short still opens, its tables coming first, but the outlines
// past the cut are gone: every probe character the font claims must draw.
bool DrawsText(TTF_Font* font) {
    // A font that claims none of the probes is refused as well.
    bool claimsOne = false;
    for (char32_t codePoint : {U'A', U'\u3042', U'\u6F22'}) {
        if (!TTF_GlyphIsProvided32(font, codePoint)) continue;
        claimsOne = true;
        if (!DrawsGlyph(font, codePoint)) return false;
    }
    return claimsOne;
}

// Uses an empty face name, so FaceNamed gives the latest private face, and it has no edge. A
// failed creation leaves -1, and it is tried again on the next call.
int DefaultFont() {
    if (defaultFont < 0) defaultFont = CreateFont("", defaultFontSize, 1, 0);
    return defaultFont;
}

}  // namespace

// A probe opened at size 12 reads the family name and tests drawing. A face that opens but draws
// nothing returns kFontDrawsNothing instead of -1 and is not kept.
int AddPrivateFont(std::vector<unsigned char> data) {
    if (!State().initialized || data.empty()) return -1;
    auto face = std::make_unique<PrivateFace>();
    face->data = std::move(data);
    SDL_RWops* stream = SDL_RWFromConstMem(face->data.data(), static_cast<int>(face->data.size()));
    TTF_Font* probe = TTF_OpenFontRW(stream, 1, 12);
    if (!probe) return -1;
    const bool drawsText = DrawsText(probe);
    const char* family = TTF_FontFaceFamilyName(probe);
    face->family = family ? family : "";
    TTF_CloseFont(probe);
    if (!drawsText) return kFontDrawsNothing;
    privateFaces.push_back(std::move(face));
    return 0;
}

// The bytes are copied, so the caller's buffer may be released after the call.
int AddPrivateFont(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    return AddPrivateFont(std::vector<unsigned char>(bytes, bytes + size));
}

// The face name arrives as CP932 and is matched as UTF-8. The chosen face is kept so that scaled
// rasters can be opened from it later.
int CreateFont(const std::string& face, int size, int /*thickness*/, int edgeSize) {
    if (!State().initialized || size <= 0) return -1;
    const PrivateFace* privateFace = FaceNamed(Cp932ToUtf8(face));
    auto font = std::make_unique<Font>();
    font->face = privateFace;
    font->size = size;
    if (!OpenRaster(font->own, privateFace, size, edgeSize)) return -1;
    int handle = nextFont++;
    fonts[handle] = std::move(font);
    return handle;
}

// Forgetting first draws any calls the frame cache holds back while the font still exists, and
// drops the recorded frame that names this handle.
int DeleteFont(int handle) {
    Font* font = FindFont(handle);
    if (!font) return -1;
    ForgetCachedDrawing();
    CloseFont(*font);
    fonts.erase(handle);
    return 0;
}

void ForgetGlyphTextures() {
    for (auto& entry : fonts) {
        ReleaseGlyphs(entry.second->own);
        ReleaseGlyphs(entry.second->scaled);
    }
}

void ForEachGlyphTexture(const std::function<void(SDL_Texture*)>& visit) {
    for (auto& entry : fonts) {
        for (Raster* raster : {&entry.second->own, &entry.second->scaled}) {
            for (auto& glyph : raster->glyphs) {
                if (glyph.second.fill) visit(glyph.second.fill);
                if (glyph.second.edge) visit(glyph.second.edge);
            }
        }
    }
}

// Fonts are closed before the private faces are cleared, because open fonts read the face bytes.
// systemFontPaths is kept.
void EndFonts() {
    ForgetCachedDrawing();
    for (auto& entry : fonts) CloseFont(*entry.second);
    fonts.clear();
    privateFaces.clear();
    defaultFont = -1;
    defaultFontSize = 16;
}

void SetSystemFontFiles(const std::vector<std::string>& paths) { systemFontPaths = paths; }

// Returns the first path that opens at size 12, or "" when the kit is not initialised or none
// opens.
std::string FindSystemFontFile() {
    if (!State().initialized) return "";
    for (const std::string& path : systemFontPaths) {
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), 12)) {
            TTF_CloseFont(font);
            return path;
        }
    }
    return "";
}

int SetFontSpacing(int handle, int spacing) {
    Font* font = FindFont(handle);
    if (!font) return -1;
    // Spacing is not part of a DrawCall, so without this a repeated text call would be held back
    // as unchanged although it now draws differently.
    ForgetCachedDrawing();
    font->spacing = spacing;
    return 0;
}

// Always measures at the font's own size, with spacing after every glyph including the last. For
// example, advances 8 and 9 with spacing 1 give 19.
int MeasureText(const std::string& text, int handle) {
    Font* font = FindFont(handle);
    if (!font) return 0;
    int width = 0;
    for (char32_t codePoint : Cp932ToCodePoints(text)) {
        width += GlyphOf(font->own, codePoint).advance + font->spacing;
    }
    return width;
}

int GetFontLineHeight(int handle) {
    Font* font = FindFont(handle);
    return font ? TTF_FontHeight(font->own.fill) : 0;
}

// The call is recorded with the current draw state and goes through the frame cache. It may be
// drawn now, held back, or skipped if the frame repeats.
int DrawTextWithFont(int x, int y, const std::string& text, uint32_t colour, int handle,
                     uint32_t edgeColour) {
    if (!FindFont(handle) || !State().renderer) return -1;
    DrawCall call;
    call.kind = DrawCall::kText;
    call.state = CurrentDrawState();
    call.handle = handle;
    call.ints[0] = x, call.ints[1] = y;
    call.text = text;
    call.colour = colour;
    call.edgeColour = edgeColour;
    return SubmitDrawCall(call);
}

// Pens advance by the glyphs at the font's own size, so that text takes the
// room that MeasureText says at every scale; a scaled glyph is placed at its
// pen's pixel.
int DrawTextNow(const DrawCall& call) {
    // All edges are drawn in a first pass, so a glyph's outline never covers the fill of the glyph
    // before it. An edge is shifted up and left by edgeSize scaled pixels. For example, a pen of
    // 10 at scale 2 with an edge of 3 draws at x 17.
    Font* font = FindFont(call.handle);
    if (!font) return -1;
    const double scale = PixelScaleOfDrawing();
    Raster& raster = RasterAt(*font, scale);
    auto pixel = [scale](int unit) { return static_cast<int>(std::lround(unit * scale)); };
    const int y = pixel(call.ints[1]);
    std::u32string codePoints = Cp932ToCodePoints(call.text);
    if (raster.edge) {
        int pen = call.ints[0];
        for (char32_t codePoint : codePoints) {
            const Glyph& glyph = GlyphOf(raster, codePoint);
            if (glyph.edge) {
                DrawGlyphTexture(glyph.edge, pixel(pen) - raster.edgeSize, y - raster.edgeSize,
                                 call.edgeColour);
            }
            pen += GlyphOf(font->own, codePoint).advance + font->spacing;
        }
    }
    int pen = call.ints[0];
    for (char32_t codePoint : codePoints) {
        const Glyph& glyph = GlyphOf(raster, codePoint);
        if (glyph.fill) DrawGlyphTexture(glyph.fill, pixel(pen), y, call.colour);
        pen += GlyphOf(font->own, codePoint).advance + font->spacing;
    }
    return 0;
}

// Deleting the old default makes the next DefaultFont create it again at the new size.
void SetDefaultFontSize(int size) {
    if (size == defaultFontSize) return;
    defaultFontSize = size;
    if (defaultFont >= 0) DeleteFont(defaultFont);
    defaultFont = -1;
}

int DrawFormattedText(int x, int y, uint32_t colour, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    // The edge colour has no effect here, because the default font is made without an edge.
    return DrawTextWithFont(x, y, text.c_str(), colour, DefaultFont(), 0);
}

int DefaultFontHandle() { return DefaultFont(); }

// Not stored: the caller owns the returned font. A private face's bytes must outlive it.
TTF_Font* OpenMessageFont(int size) {
    return OpenFont(privateFaces.empty() ? nullptr : privateFaces.back().get(), size);
}

// Both do nothing.
void SetDebugTextFontSize(int /*size*/) {}
void ClearDebugText() {}

}  // namespace kit
