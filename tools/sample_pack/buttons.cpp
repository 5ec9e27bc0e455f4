// The buttons, the sort labels of the picker, its scroll arrows and the check
// mark of the switches.
#include <cmath>
#include <vector>

#include "interface_pictures.h"
#include "layout.h"
#include "ornaments.h"
#include "theme.h"

namespace {

// A rounded button body centred in the canvas.
void DrawButtonBody(Canvas& canvas, Box body, float radius, Colour colour) {
    // The fill runs from 22% lighter at the top to 28% darker at the bottom. A thin white
    // highlight just inside the edge then fades out by the body's vertical middle. A border
    // darkened by 55% is stroked last.
    const Colour top = Lighten(colour, 0.22f);
    const Colour bottom = Lighten(colour, -0.28f);
    FillRoundedBox(canvas, body, radius, VerticalGradient(body.top, top, body.bottom, bottom));
    Fill(canvas, Outline(RoundedBoxDistance(body.Inset(1.5f), radius - 1.5f), 1),
         VerticalGradient(body.top, Rgb(0xFFFFFF, 0.45f), body.CentreY(), Rgb(0xFFFFFF, 0.0f)),
         body);
    StrokeRoundedBox(canvas, body.Inset(0.5f), radius, 1, Solid(Lighten(colour, -0.55f)));
}

// Labels are white, edged with the button colour darkened by 60%, so they stay readable whatever
// the body colour.
TextStyle ButtonLabel(int size, Colour colour) {
    TextStyle style;
    style.size = size;
    style.fill = Rgb(0xFFFFFF);
    style.edge = Lighten(colour, -0.6f);
    style.edgeWidth = 1;
    return style;
}

// Draws the face with five pips: four sit diagonally at 27% of the size from the centre and one
// sits in the middle, each with a radius of 9% of the size. For size 24 that gives a step of about
// 6.5 and a radius of about 2.2.
void DrawDie(Canvas& canvas, Point centre, float size, Colour ink) {
    const Box die = BoxAround(centre.x, centre.y, size, size);
    FillRoundedBox(canvas, die, size * 0.2f,
                   VerticalGradient(die.top, Rgb(0xFFFDF6), die.bottom, Rgb(0xE9DDC2)));
    StrokeRoundedBox(canvas, die.Inset(0.5f), size * 0.2f, 1, Solid(ink));
    const float step = size * 0.27f;
    const Point pips[5] = {{-step, -step}, {step, -step}, {0, 0}, {-step, step}, {step, step}};
    for (const Point& pip : pips)
        FillCircle(canvas, {centre.x + pip.x, centre.y + pip.y}, size * 0.09f, Solid(ink));
}

}  // namespace

Canvas ListButton(int index) {
    // index selects both the position from the layout tables and the symbol: 0 draws a plus, 1 a
    // cross, 2 an upward triangle, and any other value a downward triangle.
    const Point centre{layout::kListButtonX[index], layout::kListButtonY};
    // The 30-pixel canvas is centred on the button so that its screen coordinates match the
    // layout; the 28-pixel body leaves a one-pixel margin.
    Canvas canvas = Canvas::CentredAt(centre.x, centre.y, 30, 30);
    const Box body = BoxAround(centre.x, centre.y, 28, 28);
    DrawButtonBody(canvas, body, 6, theme::kPanelHigh);
    // A brass border is stroked over the body's own dark one.
    StrokeRoundedBox(canvas, body.Inset(0.5f), 6, 1, Solid(theme::kBrass));
    const Paint ink = Solid(theme::kBrassLight);
    const float x = centre.x;
    const float y = centre.y;
    switch (index) {
        case 0:
            DrawLine(canvas, {x - 7, y}, {x + 7, y}, 2.6f, ink);
            DrawLine(canvas, {x, y - 7}, {x, y + 7}, 2.6f, ink);
            break;
        case 1:
            DrawLine(canvas, {x - 5.5f, y - 5.5f}, {x + 5.5f, y + 5.5f}, 2.6f, ink);
            DrawLine(canvas, {x + 5.5f, y - 5.5f}, {x - 5.5f, y + 5.5f}, 2.6f, ink);
            break;
        case 2:
            FillPolygon(canvas, {{x, y - 6}, {x + 7, y + 5}, {x - 7, y + 5}}, ink);
            break;
        default:
            FillPolygon(canvas, {{x - 7, y - 5}, {x + 7, y - 5}, {x, y + 6}}, ink);
            break;
    }
    return canvas;
}

Canvas ButtonGlow() {
    // The 172 by 62 canvas leaves 13 pixels left and right and 11 above and below the 146 by 40
    // body, room for the glow's 10-pixel spread.
    Canvas canvas(172, 62);
    const Box body = BoxAround(86, 31, 146, 40);
    Glow(canvas, RoundedBoxDistance(body, 10), 10, Rgb(0xFFD98A, 0.9f));
    return canvas;
}

Canvas CommandButton(FontBook& fonts, const char* label, Colour colour, bool arrow) {
    Canvas canvas(150, 44);
    // The body fills the 150 by 44 canvas, minus a one-pixel margin.
    const Box body{1, 1, 149, 43};
    DrawButtonBody(canvas, body, 10, colour);
    const TextStyle style = ButtonLabel(17, colour);
    float textX = body.CentreX();
    // With an arrow, a left-pointing triangle and a short shaft are drawn 20 pixels in from the
    // left edge, and the label moves 10 pixels right to make room.
    if (arrow) {
        const float x = body.left + 20;
        const float y = body.CentreY();
        FillPolygon(canvas, {{x - 7, y}, {x + 3, y - 8}, {x + 3, y + 8}},
                    Solid(Rgb(0xFFFFFF, 0.9f)));
        FillRoundedBox(canvas, {x + 2, y - 3, x + 10, y + 3}, 1, Solid(Rgb(0xFFFFFF, 0.9f)));
        textX += 10;
    }
    DrawText(canvas, fonts, textX, body.CentreY(), label, style, Align::Centre);
    return canvas;
}

Canvas GenerateButton(FontBook& fonts, ButtonState state) {
    Canvas canvas(200, 50);
    // Pressed sinks the die and label by 2 pixels, darkens the colour by 18% and adds a shadow
    // over the top 10 pixels. Hover lightens the colour by 18% and adds an inner glow. Any other
    // state draws the plain button.
    const float sink = state == ButtonState::Pressed ? 2 : 0;
    const Box body{1, 1, 199, 49};
    Colour colour = Rgb(0xC4862A);
    if (state == ButtonState::Hover) colour = Lighten(colour, 0.18f);
    if (state == ButtonState::Pressed) colour = Lighten(colour, -0.18f);
    DrawButtonBody(canvas, body, 12, colour);
    if (state == ButtonState::Pressed) {
        Fill(canvas, RoundedBoxDistance(body.Inset(1), 11),
             VerticalGradient(body.top, Rgb(0x000000, 0.35f), body.top + 10, Rgb(0x000000, 0.0f)),
             body);
    }
    if (state == ButtonState::Hover) {
        Glow(canvas, RoundedBoxDistance(body.Inset(8), 8), 18, Rgb(0xFFF3C8, 0.25f));
    }
    // The die at x 36 and the label centred at 116 both follow the sink.
    DrawDie(canvas, {36, 25 + sink}, 24, Rgb(0x6B4414));
    TextStyle label = ButtonLabel(20, colour);
    label.edgeWidth = 2;
    DrawText(canvas, fonts, 116, 25 + sink, "ランダム生成", label, Align::Centre);
    return canvas;
}

Canvas SortLabel(FontBook& fonts, const char* order) {
    // The canvas is centred on the layout's sort label point, and the pill is inset one pixel from
    // its edges.
    Canvas canvas = Canvas::CentredAt(layout::kSortLabel.x, layout::kSortLabel.y, 184, 28);
    const Box pill = BoxOf(canvas).Inset(1);
    FillRoundedBox(
        canvas, pill, 13,
        VerticalGradient(pill.top, theme::kParchment, pill.bottom, theme::kParchmentDeep));
    StrokeRoundedBox(canvas, pill.Inset(0.5f), 13, 1, Solid(theme::kBrassDark));
    TextStyle caption;
    caption.size = 11;
    caption.fill = Rgb(0x7A6142);
    TextStyle value;
    value.size = 15;
    value.fill = theme::kInk;
    DrawText(canvas, fonts, pill.left + 14, pill.CentreY(), "並び順", caption);
    DrawText(canvas, fonts, pill.left + 56, pill.CentreY(), order, value);
    // A circular arrow: click to change the order.
    const Point c{pill.right - 18, pill.CentreY()};
    std::vector<Point> arc;
    // 25 points spaced 0.2 radians apart, starting at 0.6, cover 4.8 radians (about 275 degrees)
    // of a 6-pixel circle. The arrowhead goes on the last point.
    for (int i = 0; i <= 24; ++i) {
        const float angle = 0.6f + i * 0.2f;
        arc.push_back({c.x + std::cos(angle) * 6, c.y + std::sin(angle) * 6});
    }
    Fill(canvas, PolylineDistance(arc, 1.8f), Solid(theme::kBrassDark));
    const Point end = arc.back();
    FillPolygon(canvas,
                {{end.x - 3.5f, end.y - 3}, {end.x + 4, end.y - 1.5f}, {end.x - 0.5f, end.y + 4}},
                Solid(theme::kBrassDark));
    return canvas;
}

Canvas ScrollArrow(bool pointsLeft) {
    Canvas canvas(32, 96);
    // The tip sits 7 pixels from the side it points to and the back 9 pixels from the other side.
    // The wider dark stroke, drawn first, shows as a border around the narrower light one.
    const float tip = pointsLeft ? 7 : 25;
    const float back = pointsLeft ? 23 : 9;
    const std::vector<Point> chevron = {{back, 16}, {tip, 48}, {back, 80}};
    Fill(canvas, PolylineDistance(chevron, 12), Solid(Rgb(0x3E5E9A)));
    Fill(canvas, PolylineDistance(chevron, 7), Solid(Rgb(0xCFE0FF)));
    return canvas;
}

Canvas CheckMark() {
    Canvas canvas(26, 26);
    // The same layering as the scroll arrow: a dark 6.5-wide stroke first, then a 3.6-wide brass
    // gradient running from y 4 to 22 on top.
    const std::vector<Point> tick = {{5, 13.5f}, {10.5f, 19.5f}, {21.5f, 5.5f}};
    Fill(canvas, PolylineDistance(tick, 6.5f), Solid(Rgb(0x2A1A06, 0.9f)));
    Fill(canvas, PolylineDistance(tick, 3.6f),
         VerticalGradient(4, theme::kBrassLight, 22, Rgb(0xE7A93A)));
    return canvas;
}
