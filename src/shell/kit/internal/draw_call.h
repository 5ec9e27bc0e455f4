#pragma once
// A draw call as a value, with the draw state it was made in: what the frame
// cache records, compares with the last frame's and replays.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "shell/kit/kit_draw.h"

namespace kit {

struct DrawState {
    int target = kBackBuffer;
    bool areaSet = false;
    SDL_Rect area{};
    int blendMode = kBlendNone;
    int blendParam = 255;
    Uint8 red = 255, green = 255, blue = 255;
    DrawMode mode = kDrawNearest;

    // The same drawing: the target is not compared, an unset area's rectangle neither.
    bool DrawsLike(const DrawState& other) const;
};

struct DrawCall {
    enum Kind { kClear, kBox, kImageCentred, kImageStretched, kImagePivot, kImageQuad, kText };
    Kind kind = kClear;
    DrawState state;
    int handle = 0;         // the image, or the font of a text
    uint64_t revision = 0;  // of the image's pixels when the call was made
    int ints[8] = {};       // corners, a pivot or a position
    float x = 0, y = 0;
    double scale = 1.0, angle = 0.0;
    bool transparent = false, mirror = false, filled = false;
    uint32_t colour = 0, edgeColour = 0;
    std::string text;

    bool operator==(const DrawCall& other) const;
};

// The draw state that drawing uses now.
DrawState& CurrentDrawState();
// Draws the call on the renderer's current target with its own draw state.
int ExecuteDrawCall(const DrawCall& call);
// Draws the call now, or holds it back while the frame repeats the last one.
int SubmitDrawCall(const DrawCall& call);
// The text part of ExecuteDrawCall (kit_font.cpp).
int DrawTextNow(const DrawCall& call);

// Brings the cached target up to date and ends the frame's recording: before
// the target changes, before its pixels are read, before an image goes.
void FlushDrawing();
// After something that changes what a handle draws (a font's spacing, a
// font deleted): no draw call of an earlier frame is to be trusted.
void ForgetCachedDrawing();
// Before an image goes (0: every image).
void NoteImageDeleted(int image);
// A clear of the current target (the start of a frame on the cached target).
void NoteClear(int target);
// The pixels of the image change (it has become the draw target).
void NoteImageDrawnInto(int image);
uint64_t ImageRevision(int image);
// The image's texture was made anew at another size: its cached drawing goes.
void NoteImageResized(int image);
// Pixels per layout unit on the target that the call being drawn goes to.
double PixelScaleOfDrawing();
// A rectangle of layout units in pixels of a target at the scale: its edges
// rounded to the nearest pixel.
SDL_Rect PixelRect(const SDL_Rect& units, double scale);
// The clip rectangle of a draw state, on the current target.
void ApplyDrawArea(const DrawState& state);

}  // namespace kit
