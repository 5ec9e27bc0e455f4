/*
 * Paints a card's illustration from its number alone. Each random choice hashes the number with a
 * salt, so a card always gets the same stars, moon, emblem offset, hills and briar. DrawCardArt
 * paints in layers, each over the last: sky and moon, then glow and emblem, then three hill
 * layers, then a briar along the bottom, and finally the border.
 */
#include "card_art.h"

#include <cmath>
#include <cstdint>

#include "ornaments.h"

namespace {

// Keeps the low 16 bits of the mixed hash, so the result lies in 0..1 inclusive and is the same
// for equal arguments.
float Random(int number, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(number) * 2654435761u ^
                      static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xFFFF) / 65535.0f;
}

void DrawSky(Canvas& canvas, Box window, int number, const theme::KindColours& kind) {
    const Colour high = Mix(Rgb(0x1B2550), kind.dark, 0.3f);
    const Colour middle = Mix(Rgb(0x5A5C95), kind.light, 0.35f);
    const Colour low = Mix(Rgb(0xF6D49A), kind.light, 0.3f);
    const float horizon = window.bottom - 70;
    FillRoundedBox(canvas, window, 6, [=](float, float y) {
        // t is 0 at the window top and 1 at the horizon, 70 px above the bottom. Mix clamps t, so
        // everything below the horizon stays the low colour. Up to t = 0.55 the gradient blends
        // high to middle; after that it blends middle to low.
        const float t = (y - window.top) / (horizon - window.top);
        return t < 0.55f ? Mix(high, middle, t / 0.55f) : Mix(middle, low, (t - 0.55f) / 0.45f);
    });
    for (int i = 0; i < 14; ++i) {
        const Point star{window.left + Random(number, i) * window.Width(),
                         window.top + Random(number, i + 40) * window.Height() * 0.45f};
        FillCircle(canvas, star, 0.6f + Random(number, i + 80), Solid(Rgb(0xFFF6DA, 0.8f)));
    }
    const Point moon{window.left + (0.15f + Random(number, 99) * 0.7f) * window.Width(),
                     window.top + 24 + Random(number, 98) * 20};
    FillCircle(canvas, moon, 13, Solid(Rgb(0xFFF1C9, 0.95f)));
    // A circle in the sky's top colour, offset 5 right and 3 up, covers most of the moon and
    // leaves a crescent.
    FillCircle(canvas, {moon.x + 5, moon.y - 3}, 11, Solid(WithAlpha(high, 0.9f)));
}

void DrawHills(Canvas& canvas, Box window, int number, const theme::KindColours& kind) {
    for (int layer = 0; layer < 3; ++layer) {
        // Layer 0 sits highest and is painted first. Each later layer lies 22 px lower, is darker
        // and has a longer wave, and paints over the one before.
        const float base = window.bottom - 70 + layer * 22;
        const float phase = Random(number, layer + 7) * 6.28f;
        const float height = 10 + 8 * Random(number, layer + 17);
        const Colour colour =
            Mix(Mix(kind.dark, Rgb(0x141A30), 0.35f), Rgb(0x0B0F1E), layer * 0.3f);
        Distance hill = [=](float x, float y) {
            return base - height * std::sin(x / (38 + 12 * layer) + phase) - y;
        };
        Fill(
            canvas,
            [&](float x, float y) {
                // The hill value is negative below the ridge line. Taking fmax with the rounded
                // window's distance keeps only points inside both, which clips the hills to the
                // window's rounded corners.
                return std::fmax(hill(x, y), RoundedBoxDistance(window, 6)(x, y));
            },
            Solid(colour), window);
    }
}

}  // namespace

std::string EmblemCharacter(const std::string& name) {
    // Only a lead byte from 0xE0 to 0xEF starts a three-byte UTF-8 character. Such a character is
    // decoded and, if it is not returned, skipped whole. For example, bytes E4 B8 80 give 0x4000 |
    // 0x38<<6 | 0 = 0x4E00, which is inside the range tested below, so that character would be
    // returned.
    for (size_t i = 0; i + 3 <= name.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(name[i]);
        if (b0 < 0xE0 || b0 >= 0xF0) continue;
        const unsigned code = (b0 & 0x0F) << 12 |
                              (static_cast<unsigned char>(name[i + 1]) & 0x3F) << 6 |
                              (static_cast<unsigned char>(name[i + 2]) & 0x3F);
        const std::string character = name.substr(i, 3);
        if (code >= 0x4E00 && code <= 0x9FFF && character != "茨") return character;
        i += 2;
    }
    // With no match, the result is the first three bytes, or the whole name if it is shorter.
    return name.substr(0, 3);
}

void DrawCardArt(Canvas& canvas, Box window, int number, const theme::KindColours& kind,
                 const std::string& emblem, FontBook& fonts) {
    DrawSky(canvas, window, number, kind);
    const Point seal{window.CentreX() + (Random(number, 5) - 0.5f) * 40,
                     window.top + window.Height() * 0.37f};
    Glow(canvas, CircleDistance(seal, 30), 30, Rgb(0xFFF4D0, 0.22f));
    TextStyle style;
    style.size = 78;
    style.fill = Rgb(0xFFF8E6, 0.9f);
    style.edge = WithAlpha(kind.dark, 0.9f);
    style.edgeWidth = 2;
    DrawText(canvas, fonts, seal.x, seal.y, emblem, style, Align::Centre);
    DrawHills(canvas, window, number, kind);
    const float y = window.bottom - 12;
    DrawBriar(
        canvas,
        Bezier({window.left + 2, y}, {window.left + 60, y - 30 * Random(number, 61)},
               {window.right - 80, y + 6}, {window.right - 2, y - 24 * Random(number, 62)}, 60),
        2.0f, static_cast<unsigned>(number));
    StrokeRoundedBox(canvas, window.Inset(0.5f), 6, 1.2f, Solid(kind.dark));
}
