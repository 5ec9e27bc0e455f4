#pragma once
// An RGBA picture in memory that the pack's drawing functions paint on, and
// its PNG output. Coordinates given to a canvas are screen coordinates: a
// canvas knows where its top-left pixel sits on the 1024 x 512 screen, so
// pictures that are drawn in place can be laid out in the screen's terms.
#include <string>
#include <vector>

#include "colour.h"

class Canvas {
public:
    Canvas(int width, int height, float left = 0, float top = 0);
    // A canvas for a picture that the tool draws centred at (centreX, centreY).
    static Canvas CentredAt(float centreX, float centreY, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Right() const { return left_ + width_; }
    float Bottom() const { return top_ + height_; }
    float CentreX() const { return left_ + width_ * 0.5f; }
    float CentreY() const { return top_ + height_ * 0.5f; }

    // Source-over blending of colour at the pixel with local index (x, y),
    // weighted by coverage 0..1. Pixels outside the canvas are ignored.
    void BlendPixel(int x, int y, const Colour& colour, float coverage);
    Colour PixelAt(int x, int y) const;
    // Makes the pixels inside the screen rectangle fully transparent.
    void Clear(float left, float top, float right, float bottom);
    // Multiplies the opacity of every pixel; used to fade whole pictures.
    void ScaleAlpha(float factor);
    // Paints other over this canvas where the two overlap on the screen.
    void Paint(const Canvas& other);

    void SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    float left_;
    float top_;
    std::vector<Colour> premultiplied_;
};
