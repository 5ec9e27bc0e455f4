#pragma once
// Draw targets, blending and drawing of images and boxes. Coordinates are
// canvas pixels; colours are 0xRRGGBB.
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

constexpr int kBackBuffer = -2;

enum BlendMode { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2 };
enum DrawMode { kDrawNearest = 0, kDrawBilinear = 1 };

// Images: handles > 0; -1 when a picture cannot be loaded.
int LoadImage(const std::string& path);
// LoadImage for each path, decoding on every core at once.
std::vector<int> LoadImages(const std::vector<std::string>& paths);
// LoadImage for a picture that is not needed at once: a file that is
// missing, or is not a whole PNG, is dealt with now; a whole PNG gets a
// handle at once and is decoded on a spare core after DecodeLaterImages, or
// on the spot when it is first drawn or measured. One whose data then cannot
// be decoded draws nothing, has no size and is named on stderr.
int LoadImageLater(const std::string& path);
// Starts decoding, on the spare cores, every picture loaded for later so far.
void DecodeLaterImages();
int DeleteImage(int image);
void DeleteAllImages();
int GetImageSize(int image, int* width, int* height);
// Makes an image; with SetDrawableImageCreation(true) it can be drawn into.
// Without alpha its pixels are opaque.
int MakeImage(int width, int height, bool withAlpha);
void SetDrawableImageCreation(bool drawable);

// kBackBuffer or a drawable image. 0 on success.
int SetDrawTarget(int target);
int GetDrawTarget();
int ClearDrawTarget();
int PresentFrame();
// Limits drawing to x1 <= x < x2, y1 <= y < y2 of the current target.
void SetDrawArea(int x1, int y1, int x2, int y2);
void ResetDrawArea();
void SetDrawMode(DrawMode mode);
// Keeps a copy of what is drawn into target (a drawable image) so that a
// frame on it, from a clear of it to the next change of draw target, costs
// one copy for the calls that repeat the last frame's; the pixels are the
// same as without. 0 stops it.
void CacheUnchangedDrawing(int target);

void SetBlendMode(int mode, int parameter);
void SetDrawBrightness(int red, int green, int blue);
uint32_t MakeColour(int red, int green, int blue);

// Fills (or outlines) x1 <= x < x2, y1 <= y < y2.
int DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool filled);
// angle: radians, clockwise on screen.
int DrawImageCentred(int x, int y, double scale, double angle, int image, bool transparent,
                     bool mirror);
int DrawImageCentredF(float x, float y, double scale, double angle, int image, bool transparent,
                      bool mirror);
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent);
int DrawImageAboutPivot(int x, int y, int pivotX, int pivotY, double scale, double angle,
                        int image, bool transparent, bool mirror);
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  bool transparent);
// Copies a canvas-sized image over the whole back buffer, so that it fills
// the window at any size factor: pixel for pixel (nearest) at whole factors,
// smoothed (linear) between them.
// From now on the image (a drawable one, the size of the canvas) has the
// window's pixels: layout stays in its own width x height, and everything
// drawn into it is drawn at the window's resolution (text rasterised at the
// scaled size, pictures scaled from their sources). What it showed is lost
// when the window changes size.
int DrawAtWindowResolution(int image);
// A window of another shape than the canvas shows it centred, at the
// largest size that fits, with margins in the colour set here (black unless set).
int DrawImageToWindow(int image);
void SetWindowMarginColour(uint32_t colour);
// Loads, draws with its top-left corner at (x, y) and releases a picture.
int DrawPictureFile(int x, int y, const std::string& path, bool transparent);

}  // namespace kit
