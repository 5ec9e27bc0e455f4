#pragma once
// Text drawn with one TrueType face, in any size, with an optional edge.
#include <map>
#include <string>
#include <utility>

#include "canvas.h"

typedef struct _TTF_Font TTF_Font;

// Opens the face once per size and edge width and keeps it open.
class FontBook {
public:
    explicit FontBook(std::string path);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    TTF_Font* Get(int size, int outline = 0);

private:
    std::string path_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    int size = 16;
    Colour fill = Rgb(0xFFFFFF);
    Colour edge = Rgb(0x000000, 0.0f);
    int edgeWidth = 0;
    // Extra space between characters; negative packs them closer.
    int spacing = 0;
};

int TextWidth(FontBook& fonts, const std::string& utf8, const TextStyle& style);
// The largest size from largest down to smallest at which the text fits.
int FitTextSize(FontBook& fonts, const std::string& utf8, TextStyle style, int maxWidth,
                int largest, int smallest);

// x is the left edge, the centre or the right edge of the text by align;
// centreY is the middle of the line.
void DrawText(Canvas& canvas, FontBook& fonts, float x, float centreY, const std::string& utf8,
              const TextStyle& style, Align align = Align::Left);
// One character under the other, each centred on centreX, from top down, with
// advance pixels from one character's top to the next. Long-vowel marks and
// dashes are turned upright as vertical writing does.
void DrawVerticalText(Canvas& canvas, FontBook& fonts, float centreX, float top,
                      const std::string& utf8, const TextStyle& style, float advance);
// The number of characters (code points) of UTF-8 text.
int CharacterCount(const std::string& utf8);
