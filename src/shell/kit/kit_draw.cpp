/*
 * Turns the public drawing calls into DrawCall values, each holding a copy of the current draw
 * state, and hands them to SubmitDrawCall. ExecuteDrawCall draws one call by installing that
 * call's state for a moment. The per-kind helpers then scale layout units to pixels of the live
 * target through drawingScale and set the SDL colour, blend and scale modes. Changing the target
 * and presenting a frame flush held-back drawing first. Every entry point returns 0 on success and
 * -1 on failure.
 */
#include "shell/kit/kit_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "internal/draw_call.h"
#include "internal/kit_state.h"

namespace kit {
namespace {

// The state that new calls copy; during ExecuteDrawCall it briefly holds the executed call's state
// instead.
DrawState drawState;
// Stored as 0xRRGGBB and read by FillWindowMargins.
uint32_t windowMarginColour = 0;
// Pixels per layout unit on the target of the call being drawn.
double drawingScale = 1.0;

SDL_Renderer* Renderer() { return State().renderer; }

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Mirrors only horizontally.
SDL_RendererFlip Flip(bool mirror) { return mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE; }

// Extracts one byte of 0xRRGGBB: 0x12AB34 with shift 8 gives 0xAB.
Uint8 Channel(uint32_t colour, int shift) { return static_cast<Uint8>((colour >> shift) & 0xFF); }

// The product is computed in int, so at most 255 * 255 = 65025 with no overflow; 200 at brightness
// 128 gives 25600 / 255 = 100.
Uint8 Modulate(Uint8 value, Uint8 brightness) { return static_cast<Uint8>(value * brightness / 255); }

// Image rectangle of a draw at scale 1 without rotation lands on whole pixels,
// so that bilinear filtering does not blur it.
SDL_FRect CentredRect(float x, float y, int width, int height, double scale, double angle) {
    float w = static_cast<float>(width * scale);
    float h = static_cast<float>(height * scale);
    if (scale == 1.0 && angle == 0.0) {
        // width / 2 is integer division: width 5 at x 10.7 gives left 10 - 2 = 8.
        return {std::floor(x) - width / 2, std::floor(y) - height / 2, w, h};
    }
    // Any other scale or angle keeps the fractional centre.
    return {x - w / 2, y - h / 2, w, h};
}

DrawCall NewCall(DrawCall::Kind kind) {
    DrawCall call;
    call.kind = kind;
    // The state is copied now, so later state changes do not touch a call already made.
    call.state = drawState;
    return call;
}

DrawCall ImageCall(DrawCall::Kind kind, int image, bool transparent) {
    DrawCall call = NewCall(kind);
    call.handle = image;
    // The revision lets the frame cache tell when the image's pixels have changed since an earlier
    // frame.
    call.revision = ImageRevision(image);
    call.transparent = transparent;
    return call;
}

// Pixels per layout unit on a target: the window shows the canvas scaled.
double TargetScale(int target) {
    return target == kBackBuffer ? CanvasScaleInWindow() : PixelScaleOf(target);
}

// SDL reports success as 0; anything else becomes -1.
int Succeeded(int sdlResult) { return sdlResult == 0 ? 0 : -1; }

int ClearNow() {
    // A clear is always opaque black, whatever the brightness or blend mode.
    SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
    return Succeeded(SDL_RenderClear(Renderer()));
}

int DrawBoxNow(const DrawCall& call) {
    SDL_Renderer* renderer = Renderer();
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    if (drawState.blendMode == kBlendAlpha) mode = SDL_BLENDMODE_BLEND;
    if (drawState.blendMode == kBlendAdd) mode = SDL_BLENDMODE_ADD;
    // Without a blend mode the box is drawn opaque, and blendParam is ignored.
    if (mode != SDL_BLENDMODE_NONE) alpha = static_cast<Uint8>(drawState.blendParam);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    const uint32_t colour = call.colour;
    // Brightness scales each channel of the box colour as well.
    SDL_SetRenderDrawColor(renderer, Modulate(Channel(colour, 16), drawState.red),
                           Modulate(Channel(colour, 8), drawState.green),
                           Modulate(Channel(colour, 0), drawState.blue), alpha);
    const int* c = call.ints;
    // The corners are normalised: (10,20) and (4,5) give x 4, y 5, w 6, h 15.
    const SDL_Rect units{std::min(c[0], c[2]), std::min(c[1], c[3]), std::abs(c[2] - c[0]),
                         std::abs(c[3] - c[1])};
    if (drawingScale == 1.0) {
        return Succeeded(call.filled ? SDL_RenderFillRect(renderer, &units)
                                     : SDL_RenderDrawRect(renderer, &units));
    }
    // Edges are rounded separately, so boxes that touch in units still touch in pixels.
    const SDL_Rect rect = PixelRect(units, drawingScale);
    if (call.filled) return Succeeded(SDL_RenderFillRect(renderer, &rect));
    // An outline one unit thick, as wide as a unit is in pixels.
    const int line = std::max(1, static_cast<int>(std::lround(drawingScale)));
    // Top, bottom, left and right strips, overlapping at the corners.
    const SDL_Rect sides[4] = {{rect.x, rect.y, rect.w, line},
                               {rect.x, rect.y + rect.h - line, rect.w, line},
                               {rect.x, rect.y, line, rect.h},
                               {rect.x + rect.w - line, rect.y, line, rect.h}};
    return Succeeded(SDL_RenderFillRects(renderer, sides, 4));
}

// A rectangle in layout units as pixels of the target drawn on.
SDL_FRect Scaled(const SDL_FRect& units) {
    const float scale = static_cast<float>(drawingScale);
    return {units.x * scale, units.y * scale, units.w * scale, units.h * scale};
}

int DrawCentredNow(const DrawCall& call) {
    SDL_Texture* texture = FindTexture(call.handle);
    if (!texture) return -1;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The rectangle is built in layout units from the texture's pixel size and then scaled to the
    // target.
    SDL_FRect target = Scaled(CentredRect(call.x, call.y, width, height, call.scale, call.angle));
    ApplyTextureDrawState(texture, call.transparent);
    return Succeeded(SDL_RenderCopyExF(Renderer(), texture, nullptr, &target,
                                       call.angle * kDegreesPerRadian, nullptr, Flip(call.mirror)));
}

int DrawStretchedNow(const DrawCall& call) {
    SDL_Texture* texture = FindTexture(call.handle);
    if (!texture) return -1;
    const int x1 = call.ints[0], y1 = call.ints[1], x2 = call.ints[2], y2 = call.ints[3];
    // Reversed corners mirror the image: x2 < x1 flips it horizontally and y2 < y1 flips it
    // vertically.
    SDL_Rect target = PixelRect(
        {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)}, drawingScale);
    int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    ApplyTextureDrawState(texture, call.transparent);
    return Succeeded(SDL_RenderCopyEx(Renderer(), texture, nullptr, &target, 0.0, nullptr,
                                      static_cast<SDL_RendererFlip>(flip)));
}

int DrawAboutPivotNow(const DrawCall& call) {
    SDL_Texture* texture = FindTexture(call.handle);
    if (!texture) return -1;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const double scale = call.scale;
    // The pivot sits in scaled image units; subtracting it from the position puts the pivot on (x,
    // y).
    float px = static_cast<float>(call.ints[2] * scale),
          py = static_cast<float>(call.ints[3] * scale);
    SDL_FRect target = Scaled({call.ints[0] - px, call.ints[1] - py,
                               static_cast<float>(width * scale), static_cast<float>(height * scale)});
    const float pixels = static_cast<float>(drawingScale);
    // SDL takes the rotation centre relative to the target rectangle, so rotation turns about the
    // pivot.
    SDL_FPoint centre{px * pixels, py * pixels};
    ApplyTextureDrawState(texture, call.transparent);
    return Succeeded(SDL_RenderCopyExF(Renderer(), texture, nullptr, &target,
                                       call.angle * kDegreesPerRadian, &centre, Flip(call.mirror)));
}

int DrawQuadNow(const DrawCall& call) {
    SDL_Texture* texture = FindTexture(call.handle);
    if (!texture) return -1;
    ApplyTextureDrawState(texture, call.transparent);
    Uint8 alpha = 255;
    // This reads back the alpha that ApplyTextureDrawState set: blendParam under the alpha or add
    // blend, else 255.
    SDL_GetTextureAlphaMod(texture, &alpha);
    // The vertices carry brightness and alpha; the texture's own modulation
    // stays neutral because geometry drawing may change it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Color colour{drawState.red, drawState.green, drawState.blue, alpha};
    auto vertex = [&](int corner, float u, float v) {
        const float pixels = static_cast<float>(drawingScale);
        return SDL_Vertex{{static_cast<float>(call.ints[2 * corner]) * pixels,
                           static_cast<float>(call.ints[2 * corner + 1]) * pixels},
                          colour,
                          {u, v}};
    };
    // Corners 1 to 4 map to the texture's top-left, top-right, bottom-right and bottom-left, drawn
    // as the triangles 0-1-2 and 0-2-3.
    SDL_Vertex vertices[4] = {vertex(0, 0, 0), vertex(1, 1, 0), vertex(2, 1, 1), vertex(3, 0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    return Succeeded(SDL_RenderGeometry(Renderer(), texture, vertices, 4, indices, 6));
}

int DrawCallNow(const DrawCall& call) {
    switch (call.kind) {
        case DrawCall::kClear:
            return ClearNow();
        case DrawCall::kBox:
            return DrawBoxNow(call);
        case DrawCall::kImageCentred:
            return DrawCentredNow(call);
        case DrawCall::kImageStretched:
            return DrawStretchedNow(call);
        case DrawCall::kImagePivot:
            return DrawAboutPivotNow(call);
        case DrawCall::kImageQuad:
            return DrawQuadNow(call);
        case DrawCall::kText:
            return DrawTextNow(call);
    }
    // A kind outside the enumeration fails.
    return -1;
}

}  // namespace

DrawState& CurrentDrawState() { return drawState; }

// The helpers read the draw state of the moment; during the call it is the
// call's own, on the target of the moment.
int ExecuteDrawCall(const DrawCall& call) {
    const DrawState live = drawState;
    drawState = call.state;
    // A call recorded on one target may be replayed on another, so the target is taken from the
    // live state.
    drawState.target = live.target;
    drawingScale = TargetScale(live.target);
    const int result = DrawCallNow(call);
    drawState = live;
    // Outside an executed call, PixelScaleOfDrawing reports 1.
    drawingScale = 1.0;
    return result;
}

double PixelScaleOfDrawing() { return drawingScale; }

SDL_Rect PixelRect(const SDL_Rect& units, double scale) {
    // Scale 1 returns the units unchanged; otherwise each edge is rounded: {1,1,1,1} at 1.5 gives
    // left lround(1.5) = 2, right lround(3.0) = 3, so width 1.
    if (scale == 1.0) return units;
    auto pixel = [scale](int unit) { return static_cast<int>(std::lround(unit * scale)); };
    const int left = pixel(units.x), top = pixel(units.y);
    return {left, top, pixel(units.x + units.w) - left, pixel(units.y + units.h) - top};
}

void ApplyDrawArea(const DrawState& state) {
    if (!state.areaSet) {
        SDL_RenderSetClipRect(Renderer(), nullptr);
        return;
    }
    // The scale comes from the live target, which ExecuteDrawCall keeps.
    const SDL_Rect area = PixelRect(state.area, TargetScale(drawState.target));
    SDL_RenderSetClipRect(Renderer(), &area);
}

void ResetDrawState() {
    drawState = DrawState{};
    windowMarginColour = 0;
}

void ApplyTextureDrawState(SDL_Texture* texture, bool transparent) {
    SDL_SetTextureColorMod(texture, drawState.red, drawState.green, drawState.blue);
    // A transparent image blends by its own alpha; a blend mode in the state overrides that and
    // uses blendParam as alpha.
    SDL_BlendMode mode = transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    if (drawState.blendMode == kBlendAlpha) {
        mode = SDL_BLENDMODE_BLEND;
        alpha = static_cast<Uint8>(drawState.blendParam);
    } else if (drawState.blendMode == kBlendAdd) {
        mode = SDL_BLENDMODE_ADD;
        alpha = static_cast<Uint8>(drawState.blendParam);
    }
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, mode);
    // Between whole scales of the window, nearest pixels would come out unevenly wide.
    const bool smooth =
        drawState.mode == kDrawBilinear || drawingScale != std::floor(drawingScale);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void ReapplyDrawArea() {
    if (!Renderer()) return;
    ApplyDrawArea(drawState);
}

int SetDrawTarget(int target) {
    if (!Renderer()) return -1;
    // Drawing held back for the old target is finished before the target changes.
    FlushDrawing();
    SDL_Texture* texture = nullptr;
    if (target != kBackBuffer) {
        texture = FindTexture(target);
        // An unknown image fails and leaves the target unchanged.
        if (!texture) return -1;
    }
    if (SDL_SetRenderTarget(Renderer(), texture) != 0) return -1;
    PlaceBackBuffer();
    drawState.target = target;
    // Drawing into an image changes its pixels, and so its revision.
    if (target != kBackBuffer) NoteImageDrawnInto(target);
    // Every change of target drops the draw area.
    drawState.areaSet = false;
    ReapplyDrawArea();
    return 0;
}

int GetDrawTarget() { return drawState.target; }

int ClearDrawTarget() {
    if (!Renderer()) return -1;
    // The cache learns of the clear before the call is submitted.
    NoteClear(drawState.target);
    return SubmitDrawCall(NewCall(DrawCall::kClear));
}

int PresentFrame() {
    if (!Renderer()) return -1;
    // Held-back drawing must reach the back buffer before it is shown.
    FlushDrawing();
    SDL_RenderPresent(Renderer());
    return 0;
}

void SetDrawArea(int x1, int y1, int x2, int y2) {
    drawState.areaSet = true;
    // Unlike a box, the corners are not swapped: (10,10)-(5,20) gives width 0 and height 10.
    drawState.area = {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
    ReapplyDrawArea();
}

void ResetDrawArea() {
    drawState.areaSet = false;
    ReapplyDrawArea();
}

void SetDrawMode(DrawMode mode) { drawState.mode = mode; }

void SetBlendMode(int mode, int parameter) {
    drawState.blendMode = mode;
    // blendParam is kept within 0..255, because it is later cast to an 8-bit alpha.
    drawState.blendParam = std::clamp(parameter, 0, 255);
}

void SetDrawBrightness(int red, int green, int blue) {
    drawState.red = static_cast<Uint8>(std::clamp(red, 0, 255));
    drawState.green = static_cast<Uint8>(std::clamp(green, 0, 255));
    drawState.blue = static_cast<Uint8>(std::clamp(blue, 0, 255));
}

uint32_t MakeColour(int red, int green, int blue) {
    // Each component is masked to its low byte: red 300 gives 44.
    return (static_cast<uint32_t>(red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

int DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
    if (!Renderer()) return -1;
    DrawCall call = NewCall(DrawCall::kBox);
    call.ints[0] = x1, call.ints[1] = y1, call.ints[2] = x2, call.ints[3] = y2;
    call.colour = colour;
    call.filled = filled;
    return SubmitDrawCall(call);
}

int DrawImageCentredF(float x, float y, double scale, double angle, int image, bool transparent,
                      bool mirror) {
    // A missing image fails here, before any call reaches SubmitDrawCall.
    if (!FindTexture(image) || !Renderer()) return -1;
    DrawCall call = ImageCall(DrawCall::kImageCentred, image, transparent);
    call.x = x, call.y = y, call.scale = scale, call.angle = angle, call.mirror = mirror;
    return SubmitDrawCall(call);
}

int DrawImageCentred(int x, int y, double scale, double angle, int image, bool transparent,
                     bool mirror) {
    return DrawImageCentredF(static_cast<float>(x), static_cast<float>(y), scale, angle, image,
                             transparent, mirror);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
    if (!FindTexture(image) || !Renderer()) return -1;
    DrawCall call = ImageCall(DrawCall::kImageStretched, image, transparent);
    call.ints[0] = x1, call.ints[1] = y1, call.ints[2] = x2, call.ints[3] = y2;
    return SubmitDrawCall(call);
}

int DrawImageAboutPivot(int x, int y, int pivotX, int pivotY, double scale, double angle,
                        int image, bool transparent, bool mirror) {
    if (!FindTexture(image) || !Renderer()) return -1;
    DrawCall call = ImageCall(DrawCall::kImagePivot, image, transparent);
    call.ints[0] = x, call.ints[1] = y, call.ints[2] = pivotX, call.ints[3] = pivotY;
    call.scale = scale, call.angle = angle, call.mirror = mirror;
    return SubmitDrawCall(call);
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  bool transparent) {
    if (!FindTexture(image) || !Renderer()) return -1;
    DrawCall call = ImageCall(DrawCall::kImageQuad, image, transparent);
    const int corners[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    std::copy(std::begin(corners), std::end(corners), call.ints);
    return SubmitDrawCall(call);
}

namespace {

// A window of another shape than the canvas shows margins beside it.
void FillWindowMargins() {
    int width = 0, height = 0;
    SDL_GetWindowSize(State().window, &width, &height);
    const SDL_Rect shown = CanvasInWindow();
    // Margins exist only when the canvas is shown narrower or shorter than the window; the whole
    // window is cleared to the margin colour, and the canvas is drawn over it.
    if (shown.w >= width && shown.h >= height) return;
    SDL_SetRenderDrawColor(Renderer(), Channel(windowMarginColour, 16),
                           Channel(windowMarginColour, 8), Channel(windowMarginColour, 0), 255);
    SDL_RenderClear(Renderer());
}

}  // namespace

void SetWindowMarginColour(uint32_t colour) { windowMarginColour = colour; }

int DrawImageToWindow(int image) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    FillWindowMargins();
    const KitState& state = State();
    // Whole size factors keep pixels sharp; fractional ones filter linearly.
    const bool whole = state.sizeFactorX == std::floor(state.sizeFactorX) &&
                       state.sizeFactorY == std::floor(state.sizeFactorY);
    SDL_SetTextureScaleMode(texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The canvas is copied opaque with neutral modulation, whatever the draw state holds.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect shown = CanvasInWindow();
    const SDL_Rect target{0, 0, shown.w, shown.h};
    return SDL_RenderCopy(Renderer(), texture, nullptr, &target) == 0 ? 0 : -1;
}

int DrawPictureFile(int x, int y, const std::string& path, bool transparent) {
    // The image lives only for this call: it is drawn at its own size with its top-left corner at
    // (x, y) and then deleted. A failed load gives -1.
    int image = LoadImage(path);
    if (image < 0) return -1;
    int width = 0, height = 0;
    GetImageSize(image, &width, &height);
    int result = DrawImageStretched(x, y, x + width, y + height, image, transparent);
    DeleteImage(image);
    return result;
}

}  // namespace kit
