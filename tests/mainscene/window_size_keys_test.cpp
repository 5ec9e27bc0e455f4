// The window's size factor on the running tool: the keys that step it, the
// limit of the screen, the mouse at a scaled size, the factor kept for the
// next start and the size of a first start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mainscene/main_base.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "screen_layout.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_system.h"

namespace {

// The settings file in the tool's folder, where the size factor is kept between starts.
const char kSettings[] = "BwkSupplyMaker.ini";

// Fails the test if the two factors differ, then returns the horizontal one.
double Factor() {
    double horizontal = 0, vertical = 0;
    kit::GetWindowSizeFactor(&horizontal, &vertical);
    EXPECT_EQ(horizontal, vertical);
    return horizontal;
}

class WindowSizeTest : public testing::Test {
protected:
    // Clears the faked screen so the next test does not start with this one's size.
    ~WindowSizeTest() override { kit::testing::ClearScreenSize(); }

    // Starts on a screen of the size; the settings file holds the lines.
    void Start(int width, int height, int usableWidth, int usableHeight,
               const std::string& settings = "[WINDOW]\nSIZE=1\n") {
        kit::testing::SetScreenSize(width, height, usableWidth, usableHeight);
        if (!settings.empty()) tool.folder().WriteFile(kSettings, settings);
        ASSERT_TRUE(tool.Start());
        ASSERT_TRUE(tool->Step());
    }
    void PressCtrl(std::vector<int> keys) {
        // Ctrl goes first, so it is down before the other keys in the same frame.
        keys.insert(keys.begin(), kit::kKeyLeftControl);
        for (int key : keys) tool->KeyDown(key);
        ASSERT_TRUE(tool->Step());
        for (int key : keys) tool->KeyUp(key);
        ASSERT_TRUE(tool->Step());
    }
    std::string Notice() { return kit::Cp932ToUtf8(tool->scene().noticeText); }

    SamplePackProgram tool{SamplePackProgram::kStartLater};
};

TEST_F(WindowSizeTest, StepsThroughTheFactorsAndStopsAtEachEnd) {
    // The listed factors run 1, 1.25, 1.5, 2, 2.5 and 3; at 1.5 the 1024 × 512 canvas becomes 1536
    // × 768, as the notice says.
    Start(3840, 2160, 3840, 2100);
    std::vector<double> larger, smaller;
    for (int step = 0; step < 6; ++step) {
        PressCtrl({kit::kKeyEquals});
        larger.push_back(Factor());
        if (step == 1) {
            EXPECT_EQ(Notice(), u8"ウィンドウの大きさ: 1.5倍 (1536 × 768)");
        }
    }
    EXPECT_EQ(Notice(), u8"ウィンドウはこれ以上大きくできません");
    for (int step = 0; step < 6; ++step) {
        PressCtrl({kit::kKeyMinus});
        smaller.push_back(Factor());
    }
    EXPECT_EQ(Notice(), u8"ウィンドウはこれ以上小さくできません");
    // The sixth press in each direction repeats the end factor, which matches the notices saying
    // it can go no larger or smaller.
    EXPECT_EQ(larger, (std::vector<double>{1.25, 1.5, 2, 2.5, 3, 3}));
    EXPECT_EQ(smaller, (std::vector<double>{2.5, 2, 1.5, 1.25, 1, 1}));
}

TEST_F(WindowSizeTest, NeverLargerThanTheUsableArea) {
    // At factor 2 the canvas would be 2048 pixels wide, more than the 1920 usable, so the factor
    // stops at 1.5.
    Start(1920, 1080, 1920, 1040);
    for (int step = 0; step < 4; ++step) PressCtrl({kit::kKeyPadPlus});
    EXPECT_EQ(Factor(), 1.5);
    EXPECT_EQ(Notice(), u8"ウィンドウをこれ以上大きくすると画面に収まりません");
}

struct SizeKeyCase {
    const char* name;
    std::vector<int> keys;  // with Ctrl
    double factor;          // from 1.25
};

class SizeKeyTest : public WindowSizeTest, public testing::WithParamInterface<SizeKeyCase> {};

TEST_P(SizeKeyTest, StepsFromOneAndAQuarter) {
    // Starting from 1.25 lets every key show its direction: a plus goes to 1.5, a minus or Home
    // goes to 1.0, and Alt blocks the change.
    Start(3840, 2160, 3840, 2100, "[WINDOW]\nSIZE=1.25\n");
    ASSERT_EQ(Factor(), 1.25);
    PressCtrl(GetParam().keys);
    EXPECT_EQ(Factor(), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SizeKeyTest,
    testing::Values(SizeKeyCase{"Equals", {kit::kKeyEquals}, 1.5},
                    SizeKeyCase{"ShiftEqualsIsPlus", {kit::kKeyLeftShift, kit::kKeyEquals}, 1.5},
                    SizeKeyCase{"JapanesePlus", {kit::kKeyRightShift, kit::kKeySemicolon}, 1.5},
                    SizeKeyCase{"KeypadPlus", {kit::kKeyPadPlus}, 1.5},
                    SizeKeyCase{"Minus", {kit::kKeyMinus}, 1.0},
                    SizeKeyCase{"KeypadMinus", {kit::kKeyPadMinus}, 1.0},
                    SizeKeyCase{"Home", {kit::kKeyHome}, 1.0},
                    SizeKeyCase{
                        "EqualsWithAltDoesNothing", {kit::kKeyLeftAlt, kit::kKeyEquals}, 1.25}),
    RowName());

struct ScaledClickCase {
    const char* name;
    int steps;  // Ctrl+= presses from 1
    double factor;
};

class ScaledClickTest : public WindowSizeTest, public testing::WithParamInterface<ScaledClickCase> {
protected:
    // A click at the window pixel of a canvas point, a frame apart.
    void ClickCanvas(layout::Point point, int dx = 0, int dy = 0) {
        const double factor = GetParam().factor;
        tool->ClickAt(static_cast<int>(point.x * factor) + dx,
                      static_cast<int>(point.y * factor) + dy);
        tool->MoveMouse(0, 0);
        tool->Step();
    }
};

// The mouse reads in canvas pixels: rows, check marks and the quit button's
// border land where they are drawn.
TEST_P(ScaledClickTest, ClicksLandOnTheCanvasPixelsUnderThem) {
    Start(3840, 2160, 3840, 2100);
    for (int step = 0; step < GetParam().steps; ++step) PressCtrl({kit::kKeyEquals});
    ASSERT_EQ(Factor(), GetParam().factor);
    ClickCanvas(layout::ListRow(2));
    EXPECT_EQ(tool->scene().selectedIndex, 2);
    ClickCanvas(layout::LockMark(4));
    // A click on the lock mark of slot 4 must turn its switch on.
    EXPECT_EQ(tool->scene().CurrentSession().switches.at(4), 1);
    // The name area's border is outside it: the last window pixel above the
    // border row opens the entry, the first one of the border row does not.
    const double factor = GetParam().factor;
    // Row 139 is the border. Example at 1.5: 208 - 1 = 207 reads as canvas 138, above it;
    // ceil(208.5) = 209 reads as canvas 139.3, on the border.
    tool->ClickAt(static_cast<int>(320 * factor), static_cast<int>(139 * factor) - 1);
    EXPECT_EQ(tool->scene().mainBase->state, sqmain::CMainBase::kTypingName);
    // A click in the corner leaves the name entry before the second try.
    tool->ClickAt(0, 0);
    tool->ClickAt(static_cast<int>(320 * factor), static_cast<int>(std::ceil(139 * factor)));
    EXPECT_EQ(tool->scene().mainBase->state, sqmain::CMainBase::kShowingName);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledClickTest,
                         testing::Values(ScaledClickCase{"OneAndAHalf", 2, 1.5},
                                         ScaledClickCase{"Two", 3, 2.0}),
                         RowName());

TEST_F(WindowSizeTest, TheFactorIsKeptForTheNextStart) {
    Start(3840, 2160, 3840, 2100);
    PressCtrl({kit::kKeyEquals});
    PressCtrl({kit::kKeyEquals});
    PressCtrl({kit::kKeyEquals});
    tool.Stop();
    // Three presses from 1 reach 2, and stopping the tool must leave SIZE=2 in the file.
    EXPECT_NE(tool.folder().ReadFile(kSettings).find("SIZE=2\n"), std::string::npos);
    ASSERT_TRUE(tool.Start());
    EXPECT_EQ(Factor(), 2.0);
    PressCtrl({kit::kKeyHome});
    EXPECT_EQ(Factor(), 1.0);
    // At factor 1 the window is the canvas itself, 1024 × 512.
    EXPECT_EQ(Notice(), u8"ウィンドウの大きさ: 1倍 (1024 × 512)");
    tool.Stop();
    ASSERT_TRUE(tool.Start());
    EXPECT_EQ(Factor(), 1.0);
}

TEST_F(WindowSizeTest, OtherSettingsStayWhenTheFactorIsWritten) {
    // The file uses CRLF line ends and has another section and a comment line; writing the factor
    // must change only the SIZE value.
    Start(3840, 2160, 3840, 2100, "[USER]\r\nNAME=me\r\n[WINDOW]\r\n; the size\r\nSIZE=1\r\n");
    PressCtrl({kit::kKeyEquals});
    EXPECT_EQ(tool.folder().ReadFile(kSettings),
              "[USER]\r\nNAME=me\r\n[WINDOW]\r\n; the size\r\nSIZE=1.25\r\n");
}

// A folder where the settings file would be: the window still changes, and
// the notice says that the size will not be kept.
TEST_F(WindowSizeTest, ASettingsFileThatCannotBeWrittenIsReported) {
    // A folder at the settings path makes the write fail. With no settings the tool starts at 3,
    // so Minus gives 2.5.
    tool.folder().WriteFile(std::string(kSettings) + "/inside", "");
    Start(3840, 2160, 3840, 2100, "");
    PressCtrl({kit::kKeyMinus});
    EXPECT_EQ(Factor(), 2.5);
    EXPECT_EQ(Notice(),
              u8"ウィンドウの大きさ: 2.5倍 (2560 × 1280)。"
              u8"設定ファイルに書き込めないため、次の起動には残りません");
}

// The window manager's size is kept once it has stayed for a moment; the
// size keys then step on from it to the listed factors.
TEST_F(WindowSizeTest, AWindowManagersSizeIsKeptAndTheKeysSnapFromIt) {
    Start(3840, 2160, 3840, 2100);
    // From 1500 × 700 the factor is taken from the height, 700 / 512 ≈ 1.367; the width alone
    // would give about 1.46.
    kit::testing::ResizeWindowAsUser(1500, 700);
    ASSERT_TRUE(tool->Step(10));
    EXPECT_EQ(Factor(), 700.0 / 512);
    EXPECT_NE(tool.folder().ReadFile(kSettings).find("SIZE=1\n"), std::string::npos)
        << "not kept while the frame may still be dragged";
    ASSERT_TRUE(tool->Step(30));
    // The kept value is rounded to 1.37, and the notice's size follows it: 1024 × 1.37 ≈ 1403 and
    // 512 × 1.37 ≈ 701.
    EXPECT_NE(tool.folder().ReadFile(kSettings).find("SIZE=1.37\n"), std::string::npos);
    EXPECT_EQ(Notice(), u8"ウィンドウの大きさ: 1.37倍 (1403 × 701)");
    // From 1.37 the keys step to the listed factors: plus gives 1.5, and two minuses give 1.25 and
    // then 1.0.
    PressCtrl({kit::kKeyEquals});
    EXPECT_EQ(Factor(), 1.5);
    PressCtrl({kit::kKeyMinus});
    PressCtrl({kit::kKeyMinus});
    EXPECT_EQ(Factor(), 1.0);
}

struct StartCase {
    const char* name;
    int width, height, usableWidth, usableHeight;
    const char* settings;
    double factor;
};

class StartSizeTest : public WindowSizeTest, public testing::WithParamInterface<StartCase> {};

// With empty settings these rows land on whole factors: 2560 × 1400 starts at 2 although 2.5 (2560
// × 1280) fits, while a stored 3 there is lowered to 2.5.
TEST_P(StartSizeTest, StartsAtTheStoredOrTheLargestFittingFactor) {
    const StartCase& row = GetParam();
    Start(row.width, row.height, row.usableWidth, row.usableHeight, row.settings);
    EXPECT_EQ(Factor(), row.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartSizeTest,
    testing::Values(
        StartCase{"FourKScreenStartsAtThree", 3840, 2160, 3840, 2100, "", 3.0},
        StartCase{"QuadHdScreenStartsAtTwo", 2560, 1440, 2560, 1400, "", 2.0},
        StartCase{"FullHdScreenStartsAtOne", 1920, 1080, 1920, 1040, "", 1.0},
        StartCase{"TwiceTheCanvasWithoutRoomStartsAtOne", 2048, 1024, 2048, 1000, "", 1.0},
        StartCase{"StoredFactorWins", 3840, 2160, 3840, 2100, "[WINDOW]\nSIZE=1.5\n", 1.5},
        StartCase{"StoredFactorTooLargeForTheScreen", 2560, 1440, 2560, 1400, "[WINDOW]\nSIZE=3\n",
                  2.5},
        StartCase{"UnknownStoredFactorStartsAtOne", 3840, 2160, 3840, 2100, "[WINDOW]\nSIZE=7\n",
                  1.0},
        StartCase{"NotANumberStartsAtOne", 3840, 2160, 3840, 2100, "[WINDOW]\nSIZE=1.5x\n", 1.0},
        StartCase{"WindowManagersSizeIsKept", 3840, 2160, 3840, 2100, "[WINDOW]\nSIZE=1.37\n",
                  1.37},
        StartCase{"WindowManagersSizeTooLargeForTheScreen", 2560, 1440, 2560, 1400,
                  "[WINDOW]\nSIZE=3.5\n", 2.5}),
    RowName());

}  // namespace
