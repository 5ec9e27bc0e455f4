/*
 * Builds the decorative motifs the pictures share on top of the distance-and-paint drawing
 * primitives. A repeatable value noise drives Grain, which wraps any Paint with small brightness
 * changes. Panels and wells are layered in order: a filled body, a soft band just inside the edge,
 * then a hairline stroke. DrawBriar strokes a polyline, then walks along it placing a leaf, berry
 * or thorn at points spaced and chosen by a per-seed hash. Every motif ends in a Fill call, so all
 * are anti-aliased and clipped to the canvas.
 */
#include "ornaments.h"

#include <cmath>
#include <cstdint>

#include "theme.h"

namespace {

// Lattice hash that mixes the coordinates and seed with wrapping unsigned multiplies and shifts.
// It keeps the low 24 bits scaled to 0..1, so the same (x, y, seed) always gives the same value.
float Hash(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smoothstep has value 0 at 0 and 1 at 1, with zero slope at both ends, so the noise has no
// creases along lattice lines.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// Bilinear blend of the hashes at the four lattice corners around (x, y), using eased fractions.
// At integer points it returns the corner hash exactly. Example: x = 2.5 gives ix = 2 and fx =
// Smooth(0.5) = 0.5, halfway between the two top hashes.
float Noise(float x, float y, unsigned seed) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - ix);
    const float fy = Smooth(y - iy);
    const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * fx;
    const float bottom =
        Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

Paint Grain(Paint base, float strength, float scale, unsigned seed) {
    return [base = std::move(base), strength, scale, seed](float x, float y) {
        // The first octave has weight 0.65. The second octave uses 0.3 of the scale and seed + 1,
        // with weight 0.35. Since the weights sum to 1, n stays in 0..1, and (n - 0.5) * 2 maps it
        // to -1..1 before it is scaled by strength.
        const float n = Noise(x / scale, y / scale, seed) * 0.65f +
                        Noise(x / (scale * 0.3f), y / (scale * 0.3f), seed + 1) * 0.35f;
        return Lighten(base(x, y), (n - 0.5f) * 2 * strength);
    };
}

// The body is drawn first. Next comes a 1-pixel band just inside the edge, fading from 16% text
// colour to clear over the top 8 pixels. Last, the border is stroked on the half-pixel inset, so a
// 1-pixel line covers exactly the outermost pixel ring.
void DrawPanel(Canvas& canvas, Box box, float radius, Colour top, Colour bottom, Colour border) {
    FillRoundedBox(canvas, box, radius,
                   Grain(VerticalGradient(box.top, top, box.bottom, bottom), 0.025f, 40, 7));
    const Box inner = box.Inset(1);
    Fill(canvas, Outline(RoundedBoxDistance(inner, radius - 1), 1),
         VerticalGradient(inner.top, WithAlpha(theme::kText, 0.16f), inner.top + 8,
                          WithAlpha(theme::kText, 0.0f)),
         box);
    StrokeRoundedBox(canvas, box.Inset(0.5f), radius, 1, Solid(border));
}

// Same layering as DrawPanel, but the 2-pixel inner band is black shading that fades out over the
// top 6 pixels.
void DrawWell(Canvas& canvas, Box box, float radius) {
    FillRoundedBox(canvas, box, radius,
                   VerticalGradient(box.top, theme::kWell, box.bottom, Rgb(0x141A34)));
    Fill(canvas, Outline(RoundedBoxDistance(box.Inset(1), radius - 1), 2),
         VerticalGradient(box.top, Rgb(0x000000, 0.45f), box.top + 6, Rgb(0x000000, 0.0f)), box);
    StrokeRoundedBox(canvas, box.Inset(0.5f), radius, 1, Solid(theme::kHairline));
}

void DrawFadingRule(Canvas& canvas, float left, float right, float y, Colour colour) {
    const float middle = (left + right) * 0.5f;
    // Alpha is full over the middle and falls to zero at both ends. Example: with left 0 and right
    // 100, x = 10 gives t = 0.2 and half of colour.a, and alpha is full from x = 20 to 80.
    Paint paint = [=](float x, float) {
        const float t = 1 - std::fabs(x - middle) / (middle - left);
        return WithAlpha(colour, colour.a * std::fmin(1.0f, t * 2.5f));
    };
    Fill(canvas, RoundedBoxDistance({left, y - 0.5f, right, y + 0.5f}, 0.5f), paint,
         {left, y - 2, right, y + 2});
}

// The outline goes from base to tip along one side and back along the other, with 13 points each
// way. The half-width is a sine bump peaking at 0.32 × length mid-leaf, and every point is then
// rotated by angle. The darker vein is drawn over the fill and stops at 80% of the length.
void DrawLeaf(Canvas& canvas, Point base, float angle, float length, Colour colour) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    std::vector<Point> outline;
    const int steps = 12;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= steps; ++i) {
            const float t =
                side == 0 ? static_cast<float>(i) / steps : 1 - static_cast<float>(i) / steps;
            const float along = t * length;
            const float across = (side == 0 ? 1 : -1) * std::sin(t * 3.14159f) * length * 0.32f;
            outline.push_back({base.x + along * c - across * s, base.y + along * s + across * c});
        }
    }
    FillPolygon(canvas, outline, Solid(colour));
    const Point tip{base.x + length * 0.8f * c, base.y + length * 0.8f * s};
    DrawLine(canvas, base, tip, 0.8f, Solid(Lighten(colour, -0.35f)));
}

namespace {

// Draws a triangle whose base is 0.9 × size long along the unit direction, centred on at. Its tip
// leans out to the side chosen by side (±1) and back against the direction of travel.
void DrawThorn(Canvas& canvas, Point at, Point direction, float side, float size, Colour colour) {
    const Point normal{-direction.y * side, direction.x * side};
    const Point tip{at.x + normal.x * size - direction.x * size * 0.6f,
                    at.y + normal.y * size - direction.y * size * 0.6f};
    const Point back{at.x - direction.x * size * 0.45f, at.y - direction.y * size * 0.45f};
    const Point front{at.x + direction.x * size * 0.45f, at.y + direction.y * size * 0.45f};
    FillPolygon(canvas, {back, tip, front}, Solid(colour));
}

}  // namespace

void DrawBriar(Canvas& canvas, const std::vector<Point>& path, float width, unsigned seed,
               float opacity) {
    const Colour stem = WithAlpha(theme::kVine, opacity);
    // Bounding box of the path, widened by width in the Fill call, so that only pixels near the
    // stem are visited.
    Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : path) {
        bounds = {std::fmin(bounds.left, p.x), std::fmin(bounds.top, p.y),
                  std::fmax(bounds.right, p.x), std::fmax(bounds.bottom, p.y)};
    }
    Fill(canvas, PolylineDistance(path, width), Solid(stem), bounds.Inset(-width));
    float travelled = 0;
    // The first ornament comes after 6 pixels of path. Each later gap is width × 3.5 to 6.5, taken
    // from the hash. Ornaments sit only at path vertices, so actual gaps are rounded up to the
    // next vertex.
    float nextThorn = 6;
    int count = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float dx = path[i].x - path[i - 1].x;
        const float dy = path[i].y - path[i - 1].y;
        const float length = std::hypot(dx, dy);
        if (length <= 0) continue;
        travelled += length;
        if (travelled < nextThorn) continue;
        const Point direction{dx / length, dy / length};
        // Ornaments alternate sides. The hash of the ornament index picks the kind: below 0.22 a
        // leaf, below 0.3 a berry, otherwise a thorn. A given seed therefore always yields the
        // same sprig.
        const float side = count % 2 == 0 ? 1.0f : -1.0f;
        const float pick = Hash(count, 3, seed);
        if (pick < 0.22f) {
            const float angle = std::atan2(direction.y, direction.x) + side * 0.9f;
            DrawLeaf(canvas, path[i], angle, width * 4.2f, WithAlpha(theme::kLeaf, opacity));
        } else if (pick < 0.3f) {
            const Point berry{path[i].x - direction.y * side * width * 1.6f,
                              path[i].y + direction.x * side * width * 1.6f};
            FillCircle(canvas, berry, width * 0.95f, Solid(WithAlpha(theme::kBerry, opacity)));
        } else {
            DrawThorn(canvas, path[i], direction, side, width * 1.5f, stem);
        }
        ++count;
        nextThorn = travelled + width * (3.5f + 3 * Hash(count, 7, seed));
    }
}

// Only size, fill and a 1-pixel edge at 80% alpha are set; the other TextStyle fields keep their
// defaults.
TextStyle LabelStyle(int size, Colour fill) {
    TextStyle style;
    style.size = size;
    style.fill = fill;
    style.edge = WithAlpha(theme::kTextEdge, 0.8f);
    style.edgeWidth = 1;
    return style;
}
