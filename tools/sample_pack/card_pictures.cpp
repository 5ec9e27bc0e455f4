/*
 * Renders a card's two pictures from its definition: the large preview at layout's card size and
 * the narrow strip, plus a fixed card back for the strip. Both pictures take their colours from
 * theme::ForKind of the card's flags and seed their parchment grain with the card number, so a
 * card redraws identically. The helpers each paint one region of the preview in the order
 * CardPicture calls them, and later calls paint over earlier ones.
 */
#include "card_pictures.h"

#include <cstdio>
#include <string>

#include "card_art.h"
#include "layout.h"
#include "ornaments.h"
#include "theme.h"

namespace {

// Zero-pads to three digits, so 7 becomes "007". snprintf cuts off anything past the buffer's
// seven characters.
std::string ThreeDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

void DrawCostCoin(Canvas& canvas, FontBook& fonts, Point centre, float radius, int cost,
                  int textSize) {
    FillCircle(canvas, {centre.x + 1, centre.y + 2}, radius, Solid(Rgb(0x000000, 0.35f)));
    FillCircle(
        canvas, centre, radius,
        VerticalGradient(centre.y - radius, Rgb(0xFBE7A6), centre.y + radius, Rgb(0xC48A2C)));
    // The rim is a 1.5 px outline centred 0.75 px inside the radius, so it ends exactly at the
    // coin's edge. The clip box gives 1 px of slack.
    Fill(canvas, Outline(CircleDistance(centre, radius - 0.75f), 1.5f), Solid(Rgb(0x6B4A16)),
         BoxAround(centre.x, centre.y, radius * 2 + 2, radius * 2 + 2));
    Fill(canvas, Outline(CircleDistance(centre, radius * 0.78f), 0.8f), Solid(Rgb(0x8A6422, 0.6f)),
         BoxAround(centre.x, centre.y, radius * 2, radius * 2));
    TextStyle style;
    style.size = textSize;
    style.fill = Rgb(0x3A2508);
    DrawText(canvas, fonts, centre.x, centre.y + 1, std::to_string(cost), style, Align::Centre);
}

void DrawNameBanner(Canvas& canvas, FontBook& fonts, Box banner, const CardDefinition& card,
                    const theme::KindColours& kind) {
    FillRoundedBox(canvas, banner, 8,
                   VerticalGradient(banner.top, kind.light, banner.bottom, kind.dark));
    StrokeRoundedBox(canvas, banner.Inset(0.5f), 8, 1, Solid(Lighten(kind.dark, -0.4f)));
    TextStyle style;
    style.fill = Rgb(0xFFFFFF);
    style.edge = Lighten(kind.dark, -0.55f);
    style.edgeWidth = 1;
    // The text area starts 50 px in so the name clears the cost coin, which CardPicture paints
    // over the banner's left end. The name is centred in this area, not in the whole banner.
    const float textLeft = banner.left + 50;
    const float textRight = banner.right - 10;
    style.size =
        FitTextSize(fonts, card.name, style, static_cast<int>(textRight - textLeft), 24, 14);
    DrawText(canvas, fonts, (textLeft + textRight) * 0.5f, banner.CentreY() + 1, card.name, style,
             Align::Centre);
}

void DrawKindBar(Canvas& canvas, FontBook& fonts, Box bar, const CardDefinition& card,
                 const theme::KindColours& kind) {
    FillRoundedBox(canvas, bar, 4, VerticalGradient(bar.top, kind.light, bar.bottom, kind.dark));
    TextStyle style;
    style.size = 14;
    style.fill = Rgb(0xFFFFFF);
    style.edge = Lighten(kind.dark, -0.5f);
    style.edgeWidth = 1;
    DrawText(canvas, fonts, bar.CentreX(), bar.CentreY(), KindName(card.flags), style,
             Align::Centre);
    DrawFadingRule(canvas, bar.left + 16, bar.CentreX() - 26, bar.CentreY(), Rgb(0xFFFFFF, 0.7f));
    DrawFadingRule(canvas, bar.CentreX() + 26, bar.right - 16, bar.CentreY(), Rgb(0xFFFFFF, 0.7f));
}

void DrawRules(Canvas& canvas, FontBook& fonts, Box box, const CardDefinition& card) {
    FillRoundedBox(canvas, box, 6, Solid(Rgb(0xFFFBEF, 0.55f)));
    // The bottom 24 px of the box are kept for the flavour line, and the rule lines are centred in
    // the rest.
    const Box rules{box.left, box.top, box.right, box.bottom - 24};
    const auto lines = RulesText(card);
    TextStyle style;
    style.fill = theme::kInk;
    const float pitch = 22;
    // Centres the block of lines. With three lines, the first sits 22 px above the centre, the
    // second on it and the third 22 px below.
    float y = rules.CentreY() - pitch * (lines.size() - 1) * 0.5f;
    for (const auto& line : lines) {
        // Each line gets its own size, fitted to the box width less 16, with the bounds 16 and 11.
        style.size = FitTextSize(fonts, line, style, static_cast<int>(box.Width() - 16), 16, 11);
        DrawText(canvas, fonts, box.CentreX(), y, line, style, Align::Centre);
        y += pitch;
    }
    DrawFadingRule(canvas, box.left + 30, box.right - 30, rules.bottom, Rgb(0x8A6A44, 0.6f));
    TextStyle flavour;
    flavour.fill = Rgb(0x7A6246);
    flavour.size =
        FitTextSize(fonts, FlavourText(card), flavour, static_cast<int>(box.Width() - 12), 12, 9);
    DrawText(canvas, fonts, box.CentreX(), box.bottom - 11, FlavourText(card), flavour,
             Align::Centre);
}

}  // namespace

Canvas CardPicture(const CardDefinition& card, FontBook& fonts) {
    Canvas canvas(layout::kCardWidth, layout::kCardHeight);
    const theme::KindColours kind = theme::ForKind(card.flags);
    // The page is inset 9 px so a rim in the kind's gradient shows around it.
    const Box outer = BoxOf(canvas).Inset(0.5f);
    FillRoundedBox(canvas, outer, 16,
                   VerticalGradient(outer.top, kind.light, outer.bottom, kind.dark));
    StrokeRoundedBox(canvas, outer, 16, 1, Solid(Lighten(kind.dark, -0.5f)));
    const Box page = outer.Inset(9);
    FillRoundedBox(
        canvas, page, 10,
        Grain(VerticalGradient(page.top, theme::kParchment, page.bottom, theme::kParchmentDeep),
              0.05f, 18, static_cast<unsigned>(card.number)));

    DrawNameBanner(canvas, fonts, {page.left + 4, page.top + 4, page.right - 4, page.top + 46},
                   card, kind);
    // Painted after the banner, so the coin (centre 25 px down, radius 23) covers the banner's
    // left end.
    DrawCostCoin(canvas, fonts, {page.left + 24, page.top + 25}, 23, card.weight, 26);
    // The art box is 184 px tall. The kind bar and rules box are placed relative to it, and the
    // rules box stops 30 px above the page bottom to leave room for the footer line drawn 14 px
    // above it.
    const Box art{page.left + 8, page.top + 54, page.right - 8, page.top + 238};
    DrawCardArt(canvas, art, card.number, kind, EmblemCharacter(card.name), fonts);
    DrawKindBar(canvas, fonts, {art.left, art.bottom + 6, art.right, art.bottom + 30}, card, kind);
    DrawRules(canvas, fonts, {art.left, art.bottom + 38, art.right, page.bottom - 30}, card);

    TextStyle footer;
    footer.size = 12;
    footer.fill = Rgb(0x6E5536);
    DrawText(canvas, fonts, page.left + 12, page.bottom - 14, "No." + ThreeDigits(card.number),
             footer);
    footer.spacing = 2;
    DrawText(canvas, fonts, page.right - 12, page.bottom - 14, "BRIARWICK", footer, Align::Right);
    return canvas;
}

Canvas StripPicture(const CardDefinition& card, FontBook& fonts) {
    Canvas canvas(kStripWidth, kStripHeight);
    const theme::KindColours kind = theme::ForKind(card.flags);
    const Box all = BoxOf(canvas);
    FillRoundedBox(canvas, all, 0, VerticalGradient(0, kind.light, kStripHeight, kind.dark));
    // The page leaves 44 px at the top for the cost coin (centre 22, radius 16) and 22 px at the
    // bottom for the number.
    const Box page{3, 44, kStripWidth - 3, kStripHeight - 22};
    FillRoundedBox(
        canvas, page, 3,
        Grain(VerticalGradient(page.top, theme::kParchment, page.bottom, theme::kParchmentDeep),
              0.05f, 12, static_cast<unsigned>(card.number)));
    DrawCostCoin(canvas, fonts, {22, 22}, 16, card.weight, 18);

    TextStyle name;
    name.fill = theme::kInk;
    const int characters = CharacterCount(card.name);
    const float room = page.Height() - 12;
    // The name's characters are stacked vertically. The room is 172 (page height 184 less 12), so
    // up to eight characters fit at 21 px each and get size 19. Ten characters get 172 / 10
    // truncated to 17, minus 2, which is 15. An empty name gets 19 without dividing.
    name.size = characters * 21 <= room ? 19 : static_cast<int>(room / characters) - 2;
    const float advance = name.size + 2.0f;
    // Starts half the stack's height above the page centre, so the column of characters is
    // centred.
    DrawVerticalText(canvas, fonts, page.CentreX(), page.CentreY() - advance * characters * 0.5f,
                     card.name, name, advance);

    TextStyle number;
    number.size = 12;
    number.fill = Rgb(0xFFFFFF);
    number.edge = Lighten(kind.dark, -0.5f);
    number.edgeWidth = 1;
    DrawText(canvas, fonts, all.CentreX(), kStripHeight - 11, ThreeDigits(card.number), number,
             Align::Centre);
    StrokeRoundedBox(canvas, all.Inset(0.5f), 0, 1, Solid(Lighten(kind.dark, -0.45f)));
    return canvas;
}

Canvas StripCardBack() {
    Canvas canvas(kStripWidth, kStripHeight);
    const Box all = BoxOf(canvas);
    // Takes no card input and uses fixed seeds, so every call draws the same back.
    FillRoundedBox(
        canvas, all, 0,
        Grain(VerticalGradient(0, theme::kPanelHigh, kStripHeight, theme::kNight), 0.04f, 10, 3));
    StrokeRoundedBox(canvas, all.Inset(4), 3, 1, Solid(theme::kBrass));
    DrawBriar(canvas, Bezier({22, 20}, {8, 90}, {36, 160}, {22, 230}, 60), 1.5f, 71);
    return canvas;
}
