// The frames and panels that the tool lays over the background: the supply
// list's backdrop, header and row rule, the edit panel's frame and title, the
// lock rail and strip frame of the card list, the picker's glow, the preview
// slot and the bottom corner ornament. Each is transparent wherever the
// tool's own drawing has to show through.
#include <cmath>

#include "interface_pictures.h"
#include "layout.h"
#include "ornaments.h"
#include "theme.h"

namespace {

// A sprig that curls out of a corner, mirrored by the signs of dx and dy.
void CornerSprig(Canvas& canvas, Point corner, float dx, float dy, unsigned seed) {
    // Maps local offsets to canvas points, with dx and dy of ±1 mirroring them. One briar runs
    // about 38 px along x and the other about 28 px along y.
    const auto at = [&](float x, float y) { return Point{corner.x + dx * x, corner.y + dy * y}; };
    DrawBriar(canvas, Bezier(at(0, 0), at(14, -2), at(26, 4), at(38, 2), 24), 1.3f, seed, 0.95f);
    DrawBriar(canvas, Bezier(at(0, 0), at(-2, 10), at(4, 18), at(2, 28), 20), 1.3f, seed + 1,
              0.95f);
}

}  // namespace

Canvas CornerOrnament() {
    // A canvas of 200 x 50 around (924, 487) reaches the screen's right and bottom edges. The
    // briar runs 190 px along the bottom and then rises 46 px at the right end.
    Canvas canvas =
        Canvas::CentredAt(layout::kCornerOrnament.x, layout::kCornerOrnament.y, 200, 50);
    const float right = canvas.Right() - 4;
    const float bottom = canvas.Bottom() - 3;
    DrawBriar(canvas,
              Bezier({right - 190, bottom}, {right - 120, bottom + 1}, {right - 10, bottom - 2},
                     {right, bottom - 46}, 80),
              1.5f, 21, 0.9f);
    return canvas;
}

Canvas ListHeader(FontBook& fonts) {
    // Centred at (94, 30), a 188 x 60 canvas starts at 0, 0, so the tab's coordinates are screen
    // pixels.
    Canvas canvas = Canvas::CentredAt(layout::kListHeader.x, layout::kListHeader.y, 188, 60);
    const Box tab{18, 2, 170, 32};
    FillRoundedBox(canvas, tab, 8,
                   VerticalGradient(tab.top, theme::kPanelHigh, tab.bottom, theme::kPanel));
    // The border's clip box ends at y 23, above the tab's bottom at 32, so only the top and upper
    // sides get the brass line and the tab stays open below.
    Fill(canvas, Outline(RoundedBoxDistance(tab.Inset(0.5f), 8), 1), Solid(theme::kBrass),
         {tab.left - 2, tab.top - 2, tab.right + 2, 23});
    DrawText(canvas, fonts, tab.CentreX(), 12.5f, "サプライ一覧", LabelStyle(13, theme::kHeading),
             Align::Centre);
    DrawLeaf(canvas, {28, 12}, 3.4f, 9, theme::kLeaf);
    DrawLeaf(canvas, {160, 12}, -0.26f, 9, theme::kLeaf);
    return canvas;
}

Canvas ListBackdrop() {
    Canvas canvas = Canvas::CentredAt(layout::kListBackdrop.x, layout::kListBackdrop.y, 176, 470);
    const Box panel = BoxOf(canvas).Inset(0.5f);
    FillRoundedBox(
        canvas, panel, 8,
        Grain(VerticalGradient(panel.top, Rgb(0x10162E, 0.94f), panel.bottom, Rgb(0x0C1124, 0.94f)),
              0.02f, 30, 5));
    // The tray runs from the list column's bottom (y 463) to the panel's foot, below the list
    // rows. A fading rule marks its top edge.
    const Box tray{panel.left + 1, layout::kListColumn.bottom, panel.right - 1, panel.bottom - 1};
    FillRoundedBox(canvas, tray, 7, Solid(Rgb(0x1A2242, 0.9f)));
    DrawFadingRule(canvas, panel.left + 4, panel.right - 4, tray.top,
                   WithAlpha(theme::kBrass, 0.5f));
    StrokeRoundedBox(canvas, panel, 8, 1, Solid(theme::kBrass));
    return canvas;
}

Canvas RowSeparator() {
    // Centred on y 0 with a height of 4, so the rule at y 0 is the picture's middle line.
    Canvas canvas = Canvas::CentredAt(layout::kListRowX, 0, 168, 4);
    DrawFadingRule(canvas, canvas.Left(), canvas.Right(), 0, WithAlpha(theme::kBrass, 0.45f));
    return canvas;
}

Canvas EditPanelFrame() {
    Canvas canvas = Canvas::CentredAt(layout::kEditPanel.x, layout::kEditPanel.y, 488, 136);
    // The frame is 4 px smaller than the canvas, leaving a 2 px margin on each side. Only strokes
    // are drawn, so the inside stays transparent.
    const Box frame = BoxAround(layout::kEditPanel.x, layout::kEditPanel.y, 484, 132);
    StrokeRoundedBox(canvas, frame.Inset(0.5f), 9, 1.4f, Solid(theme::kBrass));
    StrokeRoundedBox(canvas, frame.Inset(3), 7, 0.8f, Solid(WithAlpha(theme::kBrass, 0.3f)));
    // The sprigs grow right and up from the bottom-left corner, and left and up from the
    // bottom-right corner.
    CornerSprig(canvas, {frame.left + 2, frame.bottom - 2}, 1, -1, 31);
    CornerSprig(canvas, {frame.right - 2, frame.bottom - 2}, -1, -1, 33);
    return canvas;
}

Canvas TitlePlate(FontBook& fonts) {
    Canvas canvas = Canvas::CentredAt(layout::kTitle.x, layout::kTitle.y, 340, 56);
    // The 4 px inset leaves room inside the canvas for the 4 px shadow glow.
    const Box plate = BoxOf(canvas).Inset(4);
    Glow(canvas, RoundedBoxDistance(plate, 10), 4, Rgb(0x000000, 0.5f));
    DrawPanel(canvas, plate, 10, theme::kPanelHigh, theme::kNightHigh, theme::kBrass);
    StrokeRoundedBox(canvas, plate.Inset(3), 7, 0.8f, Solid(WithAlpha(theme::kBrass, 0.45f)));
    TextStyle title = LabelStyle(22, theme::kBrassLight);
    title.spacing = 3;
    DrawText(canvas, fonts, plate.CentreX(), plate.top + 17, "BRIARWICK", title, Align::Centre);
    DrawText(canvas, fonts, plate.CentreX(), plate.top + 36, "Supply Maker  ・  サプライメーカー",
             LabelStyle(11, theme::kText), Align::Centre);
    // Briars mirrored about the plate's centre, seeded 41 on the left and 43 on the right.
    DrawBriar(canvas,
              Bezier({plate.left + 10, plate.bottom - 10}, {plate.left + 22, plate.top + 6},
                     {plate.left + 40, plate.top + 20}, {plate.left + 58, plate.top + 10}, 30),
              1.4f, 41);
    DrawBriar(canvas,
              Bezier({plate.right - 10, plate.bottom - 10}, {plate.right - 22, plate.top + 6},
                     {plate.right - 40, plate.top + 20}, {plate.right - 58, plate.top + 10}, 30),
              1.4f, 43);
    return canvas;
}

Canvas LockRail(FontBook& fonts) {
    Canvas canvas = Canvas::CentredAt(layout::kLockRail.x, layout::kLockRail.y, 488, 30);
    // The rail runs to 6 px past the strip's right edge and stops 1 px above the strip's top.
    const Box rail{canvas.Left() + 2, canvas.Top() + 1, layout::kStrip.right + 6,
                   layout::kStrip.top - 1};
    DrawPanel(canvas, rail, 6, theme::kPanel, theme::kNightHigh, theme::kBrass);
    // The label is centred between the rail's left end and the strip's left edge, ahead of the ten
    // lock wells.
    DrawText(canvas, fonts, (rail.left + layout::kStrip.left) * 0.5f + 1, layout::kLockY, "固定",
             LabelStyle(11, theme::kHeading), Align::Centre);
    for (int slot = 0; slot < 10; ++slot) {
        // There is one well per slot, at SlotX positions 246, 291 and so on up to 651, on the lock
        // row.
        DrawWell(canvas, BoxAround(layout::SlotX(slot), layout::kLockY, 16, 16), 3);
    }
    return canvas;
}

Canvas StripFrame() {
    Canvas canvas = Canvas::CentredAt(layout::kStripFrame.x, layout::kStripFrame.y, 468, 268);
    const Box strip = layout::kStrip;
    const Box outer = strip.Inset(-6);
    Glow(canvas, RoundedBoxDistance(outer.Moved(3, 4), 8), 5, Rgb(0x000000, 0.55f));
    // fmax of the outer box and the negated strip box keeps only what lies inside the outer box
    // and outside the strip, which is the 6 px ring.
    const Distance ring = [outer, strip](float x, float y) {
        return std::fmax(RoundedBoxDistance(outer, 8)(x, y), -RoundedBoxDistance(strip, 1)(x, y));
    };
    Fill(canvas, ring,
         Grain(VerticalGradient(outer.top, theme::kPanelHigh, outer.bottom, theme::kPanel), 0.03f,
               20, 9));
    StrokeRoundedBox(canvas, outer.Inset(0.5f), 8, 1, Solid(theme::kBrass));
    StrokeRoundedBox(canvas, strip.Inset(-0.5f), 1, 1, Solid(theme::kBrassDark));
    // The shadow must not darken the strip itself, which the tool draws first.
    canvas.Clear(strip.left, strip.top, strip.right, strip.bottom);
    return canvas;
}

Canvas PickerFrame() {
    Canvas canvas = Canvas::CentredAt(layout::kPickerFrame.x, layout::kPickerFrame.y, 480, 268);
    const Box strip = layout::kStrip;
    const Box band = BoxOf(canvas);
    // Soft light around the strip, strongest over the scroll zones at its ends.
    Glow(canvas, RoundedBoxDistance(strip, 2), 14, Rgb(0x9CC3FF, 0.55f));
    const Colour zone = Rgb(0xBFD8FF, 0.35f);
    // The side zones fill the 12 px between each canvas edge and the strip. They are transparent
    // at the outer edge and strongest beside the strip.
    FillRoundedBox(canvas, {band.left + 1, strip.top + 8, strip.left - 2, strip.bottom - 8}, 6,
                   HorizontalGradient(band.left, WithAlpha(zone, 0.0f), strip.left, zone));
    FillRoundedBox(canvas, {strip.right + 2, strip.top + 8, band.right - 1, strip.bottom - 8}, 6,
                   HorizontalGradient(strip.right, zone, band.right, WithAlpha(zone, 0.0f)));
    // A bright 2 px ring just outside the strip outlines the picked area.
    StrokeRoundedBox(canvas, strip.Inset(-1.5f), 3, 2, Solid(Rgb(0xE4EEFF, 0.95f)));
    // Clearing the strip removes the glow and zone paint that fell on it, so only the surroundings
    // remain.
    canvas.Clear(strip.left, strip.top, strip.right, strip.bottom);
    return canvas;
}

Canvas PreviewSlot(FontBook& fonts) {
    Canvas canvas = Canvas::CentredAt(layout::kPreviewSlot.x, layout::kPreviewSlot.y, 316, 436);
    // The card is centred on kPreview, which is 3 px left of and 4 px above the canvas centre.
    // This leaves more room to the right and below for the shadow offset of (4, 6).
    const Box card =
        BoxAround(layout::kPreview.x, layout::kPreview.y, layout::kCardWidth, layout::kCardHeight);
    Glow(canvas, RoundedBoxDistance(card.Moved(4, 6), 16), 8, Rgb(0x000000, 0.6f));
    FillRoundedBox(canvas, card, 16,
                   Grain(VerticalGradient(card.top, Rgb(0x18203E), card.bottom, Rgb(0x10152C)),
                         0.03f, 24, 13));
    const Distance edge = Outline(RoundedBoxDistance(card.Inset(8), 10), 1.5f);
    // The parity of floor((x + y) / 9) alternates diagonal bands 9 px wide, so the outline 8 px
    // inside the card reads as dashes of strong and faint brass.
    Paint dashes = [](float x, float y) {
        const bool on = static_cast<int>(std::floor((x + y) / 9)) % 2 == 0;
        return WithAlpha(theme::kBrass, on ? 0.75f : 0.12f);
    };
    Fill(canvas, edge, dashes, card);
    StrokeRoundedBox(canvas, card.Inset(0.5f), 16, 1, Solid(theme::kHairline));

    const Point middle{card.CentreX(), card.CentreY() - 30};
    Fill(canvas, Outline(CircleDistance(middle, 54), 1.5f), Solid(WithAlpha(theme::kBrass, 0.5f)),
         BoxAround(middle.x, middle.y, 120, 120));
    // 61 points start at -1.2 rad and step by 0.095, ending at 4.5 rad. That covers 5.7 rad of
    // arc, leaving a gap of about 0.58 rad in the ring of radius 42 inside the 54 px circle.
    std::vector<Point> ring;
    for (int i = 0; i <= 60; ++i) {
        const float angle = -1.2f + i * 0.095f;
        ring.push_back({middle.x + std::cos(angle) * 42, middle.y + std::sin(angle) * 42});
    }
    DrawBriar(canvas, ring, 1.8f, 51, 0.8f);
    DrawLeaf(canvas, {middle.x - 4, middle.y + 10}, -1.9f, 26, WithAlpha(theme::kLeaf, 0.85f));
    DrawLeaf(canvas, {middle.x - 4, middle.y + 10}, -0.9f, 20, WithAlpha(theme::kLeaf, 0.7f));
    const TextStyle hint = LabelStyle(13, theme::kTextDim);
    DrawText(canvas, fonts, middle.x, card.CentreY() + 58, "カードにマウスを重ねると", hint,
             Align::Centre);
    DrawText(canvas, fonts, middle.x, card.CentreY() + 78, "ここに大きく表示されます", hint,
             Align::Centre);
    return canvas;
}

Canvas SpareDot(Colour colour) {
    Canvas canvas(16, 16);
    // The gradient runs from y 3 to y 13, exactly the circle's top and bottom (8 ± 5), lighter
    // above and darker below.
    FillCircle(canvas, {8, 8}, 5,
               VerticalGradient(3, Lighten(colour, 0.3f), 13, Lighten(colour, -0.3f)));
    return canvas;
}
