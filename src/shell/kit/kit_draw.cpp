#include "shell/kit/kit_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "internal/kit_state.h"

namespace kit {
namespace {

struct DrawState {
    int target = kBackBuffer;
    bool areaSet = false;
    SDL_Rect area{};
    int blendMode = kBlendNone;
    int blendParam = 255;
    Uint8 red = 255, green = 255, blue = 255;
    DrawMode mode = kDrawNearest;
};

DrawState drawState;

SDL_Renderer* Renderer() { return State().renderer; }

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

SDL_RendererFlip Flip(bool mirror) { return mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE; }

Uint8 Channel(uint32_t colour, int shift) { return static_cast<Uint8>((colour >> shift) & 0xFF); }

Uint8 Modulate(Uint8 value, Uint8 brightness) { return static_cast<Uint8>(value * brightness / 255); }

// Image rectangle of a draw at scale 1 without rotation lands on whole pixels,
// so that bilinear filtering does not blur it.
SDL_FRect CentredRect(float x, float y, int width, int height, double scale, double angle) {
    float w = static_cast<float>(width * scale);
    float h = static_cast<float>(height * scale);
    if (scale == 1.0 && angle == 0.0) {
        return {std::floor(x) - width / 2, std::floor(y) - height / 2, w, h};
    }
    return {x - w / 2, y - h / 2, w, h};
}

}  // namespace

void ResetDrawState() { drawState = DrawState{}; }

void ApplyTextureDrawState(SDL_Texture* texture, bool transparent) {
    SDL_SetTextureColorMod(texture, drawState.red, drawState.green, drawState.blue);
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
    SDL_SetTextureScaleMode(texture,
                            drawState.mode == kDrawBilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void ReapplyDrawArea() {
    if (!Renderer()) return;
    SDL_RenderSetClipRect(Renderer(), drawState.areaSet ? &drawState.area : nullptr);
}

int SetDrawTarget(int target) {
    if (!Renderer()) return -1;
    SDL_Texture* texture = nullptr;
    if (target != kBackBuffer) {
        texture = FindTexture(target);
        if (!texture) return -1;
    }
    if (SDL_SetRenderTarget(Renderer(), texture) != 0) return -1;
    drawState.target = target;
    drawState.areaSet = false;
    ReapplyDrawArea();
    return 0;
}

int GetDrawTarget() { return drawState.target; }

int ClearDrawTarget() {
    if (!Renderer()) return -1;
    SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
    return SDL_RenderClear(Renderer()) == 0 ? 0 : -1;
}

int PresentFrame() {
    if (!Renderer()) return -1;
    SDL_RenderPresent(Renderer());
    return 0;
}

void SetDrawArea(int x1, int y1, int x2, int y2) {
    drawState.areaSet = true;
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
    drawState.blendParam = std::clamp(parameter, 0, 255);
}

void SetDrawBrightness(int red, int green, int blue) {
    drawState.red = static_cast<Uint8>(std::clamp(red, 0, 255));
    drawState.green = static_cast<Uint8>(std::clamp(green, 0, 255));
    drawState.blue = static_cast<Uint8>(std::clamp(blue, 0, 255));
}

uint32_t MakeColour(int red, int green, int blue) {
    return (static_cast<uint32_t>(red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

int DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
    SDL_Renderer* renderer = Renderer();
    if (!renderer) return -1;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    if (drawState.blendMode == kBlendAlpha) mode = SDL_BLENDMODE_BLEND;
    if (drawState.blendMode == kBlendAdd) mode = SDL_BLENDMODE_ADD;
    if (mode != SDL_BLENDMODE_NONE) alpha = static_cast<Uint8>(drawState.blendParam);
    SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_SetRenderDrawColor(renderer, Modulate(Channel(colour, 16), drawState.red),
                           Modulate(Channel(colour, 8), drawState.green),
                           Modulate(Channel(colour, 0), drawState.blue), alpha);
    SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    return (filled ? SDL_RenderFillRect(renderer, &rect) : SDL_RenderDrawRect(renderer, &rect)) == 0
               ? 0 : -1;
}

int DrawImageCentredF(float x, float y, double scale, double angle, int image, bool transparent,
                      bool mirror) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_FRect target = CentredRect(x, y, width, height, scale, angle);
    ApplyTextureDrawState(texture, transparent);
    return SDL_RenderCopyExF(Renderer(), texture, nullptr, &target, angle * kDegreesPerRadian,
                             nullptr, Flip(mirror)) == 0 ? 0 : -1;
}

int DrawImageCentred(int x, int y, double scale, double angle, int image, bool transparent,
                     bool mirror) {
    return DrawImageCentredF(static_cast<float>(x), static_cast<float>(y), scale, angle, image,
                             transparent, mirror);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    SDL_Rect target{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    ApplyTextureDrawState(texture, transparent);
    return SDL_RenderCopyEx(Renderer(), texture, nullptr, &target, 0.0, nullptr,
                            static_cast<SDL_RendererFlip>(flip)) == 0 ? 0 : -1;
}

int DrawImageAboutPivot(int x, int y, int pivotX, int pivotY, double scale, double angle,
                        int image, bool transparent, bool mirror) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    float px = static_cast<float>(pivotX * scale), py = static_cast<float>(pivotY * scale);
    SDL_FRect target{x - px, y - py, static_cast<float>(width * scale),
                     static_cast<float>(height * scale)};
    SDL_FPoint centre{px, py};
    ApplyTextureDrawState(texture, transparent);
    return SDL_RenderCopyExF(Renderer(), texture, nullptr, &target, angle * kDegreesPerRadian,
                             &centre, Flip(mirror)) == 0 ? 0 : -1;
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  bool transparent) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    ApplyTextureDrawState(texture, transparent);
    Uint8 alpha = 255;
    SDL_GetTextureAlphaMod(texture, &alpha);
    // The vertices carry brightness and alpha; the texture's own modulation
    // stays neutral because geometry drawing may change it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Color colour{drawState.red, drawState.green, drawState.blue, alpha};
    auto vertex = [&](int x, int y, float u, float v) {
        return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, colour, {u, v}};
    };
    SDL_Vertex vertices[4] = {vertex(x1, y1, 0, 0), vertex(x2, y2, 1, 0), vertex(x3, y3, 1, 1),
                              vertex(x4, y4, 0, 1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(Renderer(), texture, vertices, 4, indices, 6) == 0 ? 0 : -1;
}

int DrawImageToWindow(int image) {
    SDL_Texture* texture = FindTexture(image);
    if (!texture || !Renderer()) return -1;
    const KitState& state = State();
    const bool whole = state.sizeFactorX == std::floor(state.sizeFactorX) &&
                       state.sizeFactorY == std::floor(state.sizeFactorY);
    SDL_SetTextureScaleMode(texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return SDL_RenderCopy(Renderer(), texture, nullptr, nullptr) == 0 ? 0 : -1;
}

int DrawPictureFile(int x, int y, const std::string& path, bool transparent) {
    int image = LoadImage(path);
    if (image < 0) return -1;
    int width = 0, height = 0;
    GetImageSize(image, &width, &height);
    int result = DrawImageStretched(x, y, x + width, y + height, image, transparent);
    DeleteImage(image);
    return result;
}

}  // namespace kit
