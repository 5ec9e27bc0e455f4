// hm00: the whole screen behind everything the tool draws, carrying the
// labels that no code draws: the name field, the generator switches and the
// tray of the save and quit buttons.
#include <cmath>

#include "interface_pictures.h"
#include "layout.h"
#include "ornaments.h"
#include "theme.h"

namespace {

// A vertical night gradient with grain covers the whole canvas, because the constant negative
// distance puts every pixel inside the shape.
void PaintSky(Canvas& canvas) {
    Fill(
        canvas, [](float, float) { return -1.0f; },
        Grain(VerticalGradient(0, theme::kNightHigh, layout::kScreenHeight, theme::kNight), 0.03f,
              60, 1));
    const Point middle{layout::kScreenWidth * 0.5f, layout::kScreenHeight * 0.45f};
    Paint vignette = [middle](float x, float y) {
        // Dividing by 620 and 380 makes the vignette elliptical. Darkness grows with the square of
        // the distance and stops at 0.55, so d = 0.5 gives 0.15 and d = 1 gives 0.55.
        const float d = std::hypot((x - middle.x) / 620, (y - middle.y) / 380);
        return Rgb(0x05070F, std::fmin(0.55f, d * d * 0.6f));
    };
    Fill(
        canvas, [](float, float) { return -1.0f; }, vignette);
}

void PaintHeaderBand(Canvas& canvas) {
    FillRoundedBox(canvas, {0, 0, layout::kScreenWidth, 22}, 0,
                   Solid(WithAlpha(theme::kNightDeep, 0.75f)));
    // A rule at 22.5 lies on the centre of pixel row 22, just below the 22-pixel band.
    DrawFadingRule(canvas, 0, layout::kScreenWidth, 22.5f, WithAlpha(theme::kBrass, 0.35f));
}

void PaintEditPanel(Canvas& canvas, FontBook& fonts) {
    // The panel is a 484 by 132 box centred on the edit panel's layout point, filled with a grainy
    // gradient at 0.92 opacity.
    const Box panel = BoxAround(layout::kEditPanel.x, layout::kEditPanel.y, 484, 132);
    FillRoundedBox(canvas, panel, 9,
                   Grain(VerticalGradient(panel.top, WithAlpha(theme::kPanel, 0.92f), panel.bottom,
                                          WithAlpha(theme::kNightHigh, 0.92f)),
                         0.02f, 30, 3));

    const Box& name = layout::kNameArea;
    // The labels sit at y 103, above the sunken well that spans the name area's width from y 112
    // to 141.
    DrawText(canvas, fonts, name.left + 3, 103, "サプライ名", LabelStyle(12, theme::kHeading));
    DrawText(canvas, fonts, name.left + 70, 103, "クリックして入力",
             LabelStyle(11, theme::kTextDim));
    DrawWell(canvas, {name.left, 112, name.right, 141}, 5);

    const char* labels[3] = {"ルール適用", "49-60 を使う", "62- を使う"};
    for (int i = 0; i < 3; ++i) {
        // Each switch gets a 16-pixel well centred on the switch column and its own row, with its
        // label starting 16 pixels to the right.
        const float y = layout::kSwitchY[i];
        DrawWell(canvas, BoxAround(layout::kSwitchX, y, 16, 16), 3);
        DrawText(canvas, fonts, layout::kSwitchX + 16, y, labels[i], LabelStyle(13, theme::kText));
    }
}

void PaintButtonTray(Canvas& canvas) {
    // The tray reaches 84 pixels past the save button's centre on the left and past the quit
    // button's centre on the right, and spans y 456 to 510.
    const float left = layout::kSaveButton.x - 84;
    const float right = layout::kQuitButton.x + 84;
    const Box tray{left, 456, right, 510};
    FillRoundedBox(
        canvas, tray, 12,
        VerticalGradient(tray.top, Rgb(0x0B0F20, 0.75f), tray.bottom, Rgb(0x121833, 0.6f)));
    // The stroke is inset half a pixel so that its one-pixel line lands on whole pixels.
    StrokeRoundedBox(canvas, tray.Inset(0.5f), 12, 1, Solid(WithAlpha(theme::kHairline, 0.7f)));
}

}  // namespace

Canvas Background(FontBook& fonts) {
    // Layers are painted in this order, each over the one before: sky, header band, edit panel,
    // then button tray.
    Canvas canvas(layout::kScreenWidth, layout::kScreenHeight);
    PaintSky(canvas);
    PaintHeaderBand(canvas);
    PaintEditPanel(canvas, fonts);
    PaintButtonTray(canvas);
    return canvas;
}
