// A font file cut short still opens, its tables coming first, but draws no
// text; the kit refuses it as a private font, so that text falls back to the
// distribution's font instead of showing nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit_session.h"
#include "parameter_names.h"
#include "sample_pack_folder.h"
#include "shell/kit/kit_encoding.h"

namespace {

// The whole font file is read; the empty vector a missing file gives is stopped by the non-empty
// assertion.
std::vector<unsigned char> SampleFont() {
    std::ifstream in(SamplePackFolder::PackPath() + "/Baggage/Font/yasashisa.ttf",
                     std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

struct FontCase {
    const char* name;
    // Captureless lambdas convert to this function pointer, so each row builds its bytes only when
    // its test runs.
    std::vector<unsigned char> (*bytes)();
    int result;
};

// A whole font is added (0), a font cut in half is refused as drawing nothing, and plain text is
// rejected with -1.
const FontCase kFontCases[] = {
    {"Whole", SampleFont, 0},
    {"CutToHalf",
     [] {
         std::vector<unsigned char> font = SampleFont();
         font.resize(font.size() / 2);
         return font;
     },
     kit::kFontDrawsNothing},
    {"Text",
     [] {
         const std::string text = "not a font\r\n";
         return std::vector<unsigned char>(text.begin(), text.end());
     },
     -1},
};

class PrivateFontTest : public testing::TestWithParam<FontCase> {
protected:
    KitSession session;
};

TEST_P(PrivateFontTest, OnlyAFontThatDrawsIsAddedAndTextIsDrawnEitherWay) {
    ASSERT_TRUE(session.ok());
    const std::vector<unsigned char> bytes = GetParam().bytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(kit::AddPrivateFont(bytes.data(), bytes.size()), GetParam().result);
    const int font = kit::CreateFont("any face", 16, 1, 0);
    ASSERT_GT(font, 0);
    ASSERT_EQ(kit::SetDrawTarget(kit::kBackBuffer), 0);
    kit::ClearDrawTarget();
    // The text is given as Shift-JIS bytes; the font is created and the text drawn whatever
    // AddPrivateFont returned.
    kit::DrawTextWithFont(0, 0, kit::Utf8ToCp932(u8"漢字"), 0xFFFFFF, font, 0);
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) lit += kit::testing::ReadPixel(x, y) != 0;
    }
    // More than 20 lit pixels in the top-left 40 x 20 show that some font drew the text.
    EXPECT_GT(lit, 20);
}

INSTANTIATE_TEST_SUITE_P(Fonts, PrivateFontTest, testing::ValuesIn(kFontCases), RowName());

}  // namespace
