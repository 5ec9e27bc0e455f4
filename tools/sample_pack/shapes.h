#pragma once
// Anti-aliased shapes from signed distances: a pixel is covered by the part
// of it that lies inside the shape. All coordinates are screen coordinates.
#include <functional>
#include <vector>

#include "canvas.h"

struct Point {
    float x = 0;
    float y = 0;
};

struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    float CentreX() const { return (left + right) * 0.5f; }
    float CentreY() const { return (top + bottom) * 0.5f; }
    Box Inset(float amount) const {
        return {left + amount, top + amount, right - amount, bottom - amount};
    }
    Box Moved(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

Box BoxAround(float centreX, float centreY, float width, float height);
Box BoxOf(const Canvas& canvas);

// The colour at a screen point.
using Paint = std::function<Colour(float x, float y)>;
Paint Solid(Colour colour);
Paint VerticalGradient(float top, Colour topColour, float bottom, Colour bottomColour);
Paint HorizontalGradient(float left, Colour leftColour, float right, Colour rightColour);

// Negative inside, positive outside, in pixels.
using Distance = std::function<float(float x, float y)>;
Distance RoundedBoxDistance(Box box, float radius);
Distance CircleDistance(Point centre, float radius);
Distance PolygonDistance(std::vector<Point> corners);
Distance PolylineDistance(std::vector<Point> points, float width);
// The band of the given width centred on the outline of shape.
Distance Outline(Distance shape, float width);

// Covers the pixels of bounds with paint, weighted by how much of each pixel
// lies inside the shape.
void Fill(Canvas& canvas, const Distance& shape, const Paint& paint, Box bounds);
void Fill(Canvas& canvas, const Distance& shape, const Paint& paint);

void FillRoundedBox(Canvas& canvas, Box box, float radius, const Paint& paint);
void StrokeRoundedBox(Canvas& canvas, Box box, float radius, float width, const Paint& paint);
void FillCircle(Canvas& canvas, Point centre, float radius, const Paint& paint);
void DrawLine(Canvas& canvas, Point from, Point to, float width, const Paint& paint);
void FillPolygon(Canvas& canvas, const std::vector<Point>& corners, const Paint& paint);
// A soft halo: full colour inside the shape, fading to nothing at spread
// pixels outside it.
void Glow(Canvas& canvas, const Distance& shape, float spread, Colour colour);

// Points along a cubic Bezier curve, for vines and flourishes.
std::vector<Point> Bezier(Point p0, Point p1, Point p2, Point p3, int steps);
