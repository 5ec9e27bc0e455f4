// Ctrl+E on the running program writes a PNG picture of the edited supply
// into the pictures folder, never over a file that is there.
#include "mainscene/supply_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "kit_session.h"
#include "mainscene/picture_command.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "scoped_environment.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "platform_limits.h"

namespace fs = std::filesystem;

namespace {

class SupplyPictureTest : public testing::Test {
protected:
    // HOME inside the program's folder, so that the pictures can be read back
    // by a path relative to it; no xdg-user-dir on PATH.
    void SetUp() override {
        if (const auto why = WhyNoXdgPicturesFolder()) GTEST_SKIP() << *why;
        tool.folder().WriteFile("bin/.keep", "");
        ASSERT_TRUE(tool.Start());
    }

    void PressCtrlE() {
        tool->KeyDown(kit::kKeyLeftControl);
        tool->KeyDown(kit::kKeyE);
        ASSERT_TRUE(tool->Step());
        tool->KeyUp(kit::kKeyE);
        tool->KeyUp(kit::kKeyLeftControl);
        ASSERT_TRUE(tool->Step());
    }

    std::vector<std::string> Pictures() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(Under("home/Pictures"), error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Under(const std::string& relative) const {
        return tool.folder().Path() + "/" + relative;
    }
    std::string Notice() { return kit::Cp932ToUtf8(tool->scene().noticeText); }

    SamplePackProgram tool{{Supply("First", 20), Supply("Second", 30)},
                           SamplePackProgram::kStartLater};
    ScopedEnvironment path{"PATH", Under("bin").c_str()};
    ScopedEnvironment home{"HOME", Under("home").c_str()};
};

TEST_F(SupplyPictureTest, CtrlEWritesAPictureThatDecodesToTheLayoutsSize) {
    PressCtrlE();
    const std::vector<std::string> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rfind("First_", 0), 0u) << pictures[0];
    // The notice names the folder too, so that the file can be found.
    EXPECT_NE(Notice().find("home/Pictures/" + pictures[0]), std::string::npos) << Notice();
    EXPECT_EQ(kit::GetDrawTarget(), tool->gameManager().canvas);

    const int picture = kit::LoadImage("home/Pictures/" + pictures[0]);
    ASSERT_GT(picture, 0);
    int width = 0, height = 0;
    ASSERT_EQ(kit::GetImageSize(picture, &width, &height), 0);
    EXPECT_EQ(width, kSupplyPictureWidth);
    EXPECT_EQ(height, kSupplyPictureHeight);

    // The first card sits in the first of five columns 164 pixels wide, below
    // the 72-pixel header; the gap between two columns shows the background.
    MakeDrawTarget(width, height);
    kit::DrawImageCentred(width / 2, height / 2, 1.0, 0.0, picture, false, false);
    const uint32_t background = kit::testing::ReadPixel(2, height - 2);
    EXPECT_NE(kit::testing::ReadPixel(24 + 82, 72 + 105), background);
    EXPECT_EQ(kit::testing::ReadPixel(24 + 164, 72 + 105), background);
    kit::SetDrawTarget(tool->gameManager().canvas);
}

TEST_F(SupplyPictureTest, ASecondPictureNeverOverwritesTheFirst) {
    PressCtrlE();
    ASSERT_EQ(Pictures().size(), 1u);
    const std::string first = Pictures()[0];
    const std::string firstBytes = tool.folder().ReadFile("home/Pictures/" + first);
    tool->scene().editSupply = Supply("First", 40);
    PressCtrlE();
    const std::vector<std::string> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(tool.folder().ReadFile("home/Pictures/" + first), firstBytes);
}

TEST_F(SupplyPictureTest, APicturesFolderThatCannotBeMadeIsRefusedWithTheReason) {
    tool.folder().WriteFile("home", "a file where the home folder should be");
    testing::internal::CaptureStderr();
    PressCtrlE();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(Notice().find(u8"画像を保存できませんでした"), std::string::npos) << Notice();
    EXPECT_NE(Notice().find("home/Pictures"), std::string::npos) << Notice();
    EXPECT_NE(err.find(u8"画像を保存できませんでした"), std::string::npos) << err;
}

struct StemCase {
    const char* name;
    std::string supplyName;  // UTF-8
    std::string expected;    // before the date and time
};

class PictureFileStemTest : public testing::TestWithParam<StemCase> {};

TEST_P(PictureFileStemTest, KeepsTheNameSafeForAFolder) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 17;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    EXPECT_EQ(PictureFileStem(GetParam().supplyName, when),
              GetParam().expected + "_2026-12-17_090507");
}

// 40 characters of three bytes each: cut to 33 whole ones (99 bytes).
const std::string kLongName = [] {
    std::string name;
    for (int i = 0; i < 40; ++i) name += u8"茨";
    return name;
}();

INSTANTIATE_TEST_SUITE_P(
    Names, PictureFileStemTest,
    testing::Values(StemCase{"Plain", u8"茨の森の朝市", u8"茨の森の朝市"},
                    StemCase{"Slash", "a/b/../c", "a_b_.._c"},
                    StemCase{"ControlCharacters", "tab\there\x7f", "tab_here_"},
                    StemCase{"LeadingDot", ".hidden", "_hidden"},
                    StemCase{"Empty", "", u8"サプライ"},
                    StemCase{"LongCutAtACharacter", kLongName, kLongName.substr(0, 99)}),
    RowName());

}  // namespace
