/*
 * Draws the small Book/ui pictures from the shape, ornament and text helpers, each on a fresh
 * canvas returned by value. Token maps an index to one of three families. These are numbered cost
 * coins, kind gems coloured and labelled from the card kind flags, and brass symbols chosen by a
 * switch. The loading plate and window icon combine panels, tilted cards, a leaf or briar, and
 * centred text. In each picture, the drawing order decides what overlaps what.
 */
#include "small_pictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "card_set.h"
#include "ornaments.h"
#include "theme.h"

Canvas LoadingPicture(FontBook& fonts) {
    Canvas canvas(160, 40);
    const Box plate = BoxOf(canvas).Inset(1);
    DrawPanel(canvas, plate, 8, theme::kPanelHigh, theme::kNight, theme::kBrass);
    // The label is centred 8 pixels right of the plate centre; the leaf drawn next sits near the
    // left end.
    DrawText(canvas, fonts, plate.CentreX() + 8, plate.CentreY(), "読み込み中…",
             LabelStyle(15, theme::kText), Align::Centre);
    DrawLeaf(canvas, {20, 26}, -0.9f, 14, theme::kLeaf);
    return canvas;
}

namespace {

// Rotates two rectangles about centre. The first is a 26×36 rim in the darkened colour; the second
// is a 22×32 face with a gradient, leaving a 2-pixel border.
void DrawTiltedCard(Canvas& canvas, Point centre, float angle, Colour colour) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    std::vector<Point> corners;
    for (const Point& p : std::vector<Point>{{-13, -18}, {13, -18}, {13, 18}, {-13, 18}}) {
        corners.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
    FillPolygon(canvas, corners, Solid(Lighten(colour, -0.5f)));
    std::vector<Point> inner;
    for (const Point& p : std::vector<Point>{{-11, -16}, {11, -16}, {11, 16}, {-11, 16}}) {
        inner.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
    FillPolygon(canvas, inner,
                VerticalGradient(centre.y - 18, Lighten(colour, 0.25f), centre.y + 18, colour));
}

}  // namespace

Canvas WindowIcon(FontBook& fonts) {
    Canvas canvas(64, 64);
    const Box tile = BoxOf(canvas).Inset(2);
    DrawPanel(canvas, tile, 12, theme::kPanelHigh, theme::kNightDeep, theme::kBrass);
    DrawTiltedCard(canvas, {25, 33}, -0.28f, theme::ForKind(kRenownFlag).light);
    // This card is drawn second, so it overlaps the first; the letter and briar go on top of both.
    DrawTiltedCard(canvas, {38, 32}, 0.2f, theme::kParchment);
    TextStyle letter = LabelStyle(24, theme::kBrassDark);
    letter.edge = Rgb(0xFFF6DC);
    DrawText(canvas, fonts, 38, 32, "B", letter, Align::Centre);
    DrawBriar(canvas, Bezier({6, 54}, {20, 44}, {40, 60}, {58, 48}, 30), 1.4f, 81);
    return canvas;
}

namespace {

// The number is drawn from cost as given, so Token's indices 0..9 show 0..9.
Canvas CostToken(int cost, FontBook& fonts) {
    Canvas canvas(48, 48);
    FillCircle(canvas, {24, 24}, 21, VerticalGradient(3, Rgb(0xFBE7A6), 45, Rgb(0xC48A2C)));
    Fill(canvas, Outline(CircleDistance({24, 24}, 20.5f), 1.5f), Solid(Rgb(0x6B4A16)));
    TextStyle style;
    style.size = 24;
    style.fill = Rgb(0x3A2508);
    DrawText(canvas, fonts, 24, 25, std::to_string(cost), style, Align::Centre);
    return canvas;
}

Canvas KindToken(unsigned flags, FontBook& fonts) {
    Canvas canvas(48, 48);
    const theme::KindColours kind = theme::ForKind(flags);
    const std::vector<Point> gem = {{24, 3}, {44, 18}, {36, 44}, {12, 44}, {4, 18}};
    FillPolygon(canvas, gem, VerticalGradient(3, kind.light, 44, kind.dark));
    Fill(canvas, Outline(PolygonDistance(gem), 1.2f), Solid(Lighten(kind.dark, -0.5f)));
    TextStyle style = LabelStyle(16, Rgb(0xFFFFFF));
    // substr(0, 3) takes the first three bytes of the name.
    const std::string name = KindName(flags);
    DrawText(canvas, fonts, 24, 26, name.substr(0, 3), style, Align::Centre);
    return canvas;
}

// Alternates the outer and inner radius around the circle, starting straight up at -π/2. points =
// 5 gives ten corners.
std::vector<Point> Star(Point centre, float outer, float inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = -1.5708f + i * 3.14159f / points;
        corners.push_back(
            {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
    }
    return corners;
}

Canvas SymbolToken(int symbol) {
    Canvas canvas(48, 48);
    FillCircle(canvas, {24, 24}, 22, Solid(WithAlpha(theme::kPanel, 0.95f)));
    Fill(canvas, Outline(CircleDistance({24, 24}, 21.5f), 1), Solid(theme::kBrass));
    const Paint brass = VerticalGradient(8, theme::kBrassLight, 40, theme::kBrass);
    switch (symbol) {
        case 0:
            FillPolygon(canvas, Star({24, 25}, 15, 6.5f, 5), brass);
            break;
        case 1:
            // A panel-coloured disc over the brass disc cuts a bite out of it, leaving a crescent.
            FillCircle(canvas, {24, 24}, 13, brass);
            FillCircle(canvas, {30, 19}, 11, Solid(theme::kPanel));
            break;
        case 2:
            DrawLeaf(canvas, {12, 36}, -0.8f, 30, theme::kLeaf);
            break;
        case 3:
            FillPolygon(canvas, {{24, 8}, {38, 24}, {24, 40}, {10, 24}}, Solid(Rgb(0x9CC3FF)));
            break;
        case 4:
            FillCircle(canvas, {19, 27}, 6, Solid(theme::kBerry));
            FillCircle(canvas, {29, 29}, 6, Solid(theme::kBerry));
            FillCircle(canvas, {25, 19}, 6, Solid(Lighten(theme::kBerry, 0.15f)));
            break;
        // Every symbol number above 4 draws a briar sprig.
        default:
            DrawBriar(canvas, Bezier({8, 36}, {18, 10}, {30, 40}, {40, 12}, 30), 2.0f, 91);
            break;
    }
    return canvas;
}

}  // namespace

// Index 0..9 gives a coin with that number. Index 10..13 gives a kind gem, using flags 0 for index
// 10. Index 14 onward gives a symbol numbered from 0.
Canvas Token(int index, FontBook& fonts) {
    if (index < 10) return CostToken(index, fonts);
    if (index < 14) {
        const unsigned kinds[4] = {0, kTreasureFlag, kRenownFlag, kBaneFlag};
        return KindToken(kinds[index - 10], fonts);
    }
    return SymbolToken(index - 14);
}
