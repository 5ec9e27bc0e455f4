/*
 * Implements the signed-distance drawing model. A Distance gives the distance from a point to a
 * shape's edge, negative inside, and a Paint gives the colour at a point. Fill samples pixel
 * centres inside a bounds box, turns each distance into coverage and blends the paint there. Every
 * helper here just builds a Distance and a box and hands them to Fill. Outline turns any shape
 * into a band along its edge, and Glow spreads weight beyond the edge over the whole canvas.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

Box BoxAround(float centreX, float centreY, float width, float height) {
    return {centreX - width * 0.5f, centreY - height * 0.5f, centreX + width * 0.5f,
            centreY + height * 0.5f};
}

Box BoxOf(const Canvas& canvas) {
    return {canvas.Left(), canvas.Top(), canvas.Right(), canvas.Bottom()};
}

Paint Solid(Colour colour) {
    return [colour](float, float) { return colour; };
}

Paint VerticalGradient(float top, Colour topColour, float bottom, Colour bottomColour) {
    // The mix factor is (y - top) / (bottom - top). Example: top 10, bottom 30 and y 15 give 0.25.
    return [=](float, float y) { return Mix(topColour, bottomColour, (y - top) / (bottom - top)); };
}

Paint HorizontalGradient(float left, Colour leftColour, float right, Colour rightColour) {
    return
        [=](float x, float) { return Mix(leftColour, rightColour, (x - left) / (right - left)); };
}

// q is how far the point lies past an inner rectangle shrunk by radius. Past a corner, the
// distance is the length of q's positive parts; inside, it is q's larger negative component.
// Subtracting radius then rounds the corners. Example: box 0..20 with radius 4 and point (10, 10)
// gives qx = qy = -6 and a result of -10.
Distance RoundedBoxDistance(Box box, float radius) {
    return [box, radius](float x, float y) {
        const float qx = std::fabs(x - box.CentreX()) - (box.Width() * 0.5f - radius);
        const float qy = std::fabs(y - box.CentreY()) - (box.Height() * 0.5f - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Distance CircleDistance(Point centre, float radius) {
    return [centre, radius](float x, float y) {
        return std::hypot(x - centre.x, y - centre.y) - radius;
    };
}

namespace {

// Projects p onto the line through a and b and clamps the parameter to 0..1, so the nearest point
// stays on the segment. A zero-length segment measures to a.
float SegmentDistance(Point p, Point a, Point b) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float lengthSquared = abx * abx + aby * aby;
    float t = lengthSquared > 0 ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + abx * t), p.y - (a.y + aby * t));
}

}  // namespace

// The magnitude is the distance to the nearest edge. The sign comes from counting even-odd
// crossings of a ray to the right of the point. j trails i, so each edge is visited once,
// including the closing edge from last to first.
Distance PolygonDistance(std::vector<Point> corners) {
    return [corners = std::move(corners)](float x, float y) {
        float nearest = 1e9f;
        bool inside = false;
        const size_t n = corners.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            nearest = std::min(nearest, SegmentDistance({x, y}, a, b));
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    };
}

// With fewer than two points, nearest stays at 1e9 and nothing is covered.
Distance PolylineDistance(std::vector<Point> points, float width) {
    return [points = std::move(points), width](float x, float y) {
        float nearest = 1e9f;
        for (size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, SegmentDistance({x, y}, points[i - 1], points[i]));
        }
        return nearest - width * 0.5f;
    };
}

// |d| is the distance from the edge on either side. Example: width 2 covers 1 pixel inside and 1
// outside.
Distance Outline(Distance shape, float width) {
    return [shape = std::move(shape), width](float x, float y) {
        return std::fabs(shape(x, y)) - width * 0.5f;
    };
}

// Bounds are in screen coordinates. They are shifted into canvas pixels, grown by one pixel for
// the soft edge and clipped to the canvas.
void Fill(Canvas& canvas, const Distance& shape, const Paint& paint, Box bounds) {
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left - canvas.Left())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top - canvas.Top())) - 1);
    const int x1 =
        std::min(canvas.Width(), static_cast<int>(std::ceil(bounds.right - canvas.Left())) + 1);
    const int y1 =
        std::min(canvas.Height(), static_cast<int>(std::ceil(bounds.bottom - canvas.Top())) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float sx = canvas.Left() + x + 0.5f;
            const float sy = canvas.Top() + y + 0.5f;
            // A pixel centre on the edge gets half coverage; a centre half a pixel inside gets
            // full coverage.
            const float coverage = std::clamp(0.5f - shape(sx, sy), 0.0f, 1.0f);
            if (coverage > 0) canvas.BlendPixel(x, y, paint(sx, sy), coverage);
        }
    }
}

void Fill(Canvas& canvas, const Distance& shape, const Paint& paint) {
    Fill(canvas, shape, paint, BoxOf(canvas));
}

void FillRoundedBox(Canvas& canvas, Box box, float radius, const Paint& paint) {
    Fill(canvas, RoundedBoxDistance(box, radius), paint, box);
}

void StrokeRoundedBox(Canvas& canvas, Box box, float radius, float width, const Paint& paint) {
    Fill(canvas, Outline(RoundedBoxDistance(box, radius), width), paint, box.Inset(-width));
}

void FillCircle(Canvas& canvas, Point centre, float radius, const Paint& paint) {
    Fill(canvas, CircleDistance(centre, radius), paint,
         BoxAround(centre.x, centre.y, radius * 2, radius * 2));
}

void DrawLine(Canvas& canvas, Point from, Point to, float width, const Paint& paint) {
    const Box bounds{std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
                     std::max(from.x, to.x) + width, std::max(from.y, to.y) + width};
    Fill(canvas, PolylineDistance({from, to}, width), paint, bounds);
}

void FillPolygon(Canvas& canvas, const std::vector<Point>& corners, const Paint& paint) {
    Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : corners) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y),
                  std::max(bounds.right, p.x), std::max(bounds.bottom, p.y)};
    }
    Fill(canvas, PolygonDistance(corners), paint, bounds);
}

// Visits the whole canvas, with no bounds box. t is 1 inside the shape and falls linearly to 0 at
// spread. Squaring it thins the halo toward its rim. Example: spread 8 and d = 4 give t = 0.5 and
// weight 0.25.
void Glow(Canvas& canvas, const Distance& shape, float spread, Colour colour) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float d = shape(canvas.Left() + x + 0.5f, canvas.Top() + y + 0.5f);
            const float t = std::clamp(1.0f - d / spread, 0.0f, 1.0f);
            if (t > 0) canvas.BlendPixel(x, y, colour, t * t);
        }
    }
}

// Evaluates the Bernstein form at steps + 1 evenly spaced parameters, so the first point is p0 and
// the last is p3.
std::vector<Point> Bezier(Point p0, Point p1, Point p2, Point p3, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float u = 1 - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return points;
}
