// Thousands of frames of random mouse moves, clicks, wheel turns and keys
// against the main screen. After every frame the scene's data must hold
// together, and the database file may change only after a click on the save
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <fstream>
#include <iterator>
#include <set>

#include "main_screen_program.h"
#include "shell/kit/kit_input.h"

namespace {

const char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";

struct Rect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};
// The quit button would end the session early.
constexpr Rect kQuitButton{848, 460, 1004, 508};
constexpr Rect kSaveButton{698, 460, 854, 508};

// Points where something happens, picked more often than the rest.
const int kHotSpots[][2] = {
    {574, 185}, {282, 171}, {776, 484}, {45, 474}, {78, 474}, {114, 474}, {144, 474},
    {100, 60}, {100, 300}, {100, 450}, {320, 116}, {291, 370}, {450, 370}, {650, 370},
    {300, 218}, {246, 229}, {545, 100}, {545, 120}, {545, 140}, {215, 370}, {680, 370},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed) {}

    // Pushes this frame's input; returns whether a left release happened
    // over the save button.
    bool PushInput(ProgramUnderTest& program) {
        int action = Pick(100);
        if (action < 35) MoveMouse(program);
        if (action >= 35 && action < 60) return ToggleLeft(program);
        if (action >= 60 && action < 65) ClickRight();
        if (action >= 65 && action < 75) kit::testing::PushWheel(Pick(2) ? 1.0f : -1.0f);
        if (action >= 75 && action < 85) PressKey();
        if (action >= 85 && action < 88) kit::testing::PushFocus(Pick(4) != 0);
        return false;
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void MoveMouse(ProgramUnderTest& program) {
        if (Pick(2)) {
            const int* spot = kHotSpots[Pick(std::size(kHotSpots))];
            x_ = spot[0] + Pick(9) - 4;
            y_ = spot[1] + Pick(9) - 4;
        } else {
            x_ = Pick(1100) - 40;
            y_ = Pick(580) - 40;
        }
        if (leftDown_ && kQuitButton.Contains(x_, y_)) x_ = 500;
        program.MoveMouse(x_, y_);
    }

    bool ToggleLeft(ProgramUnderTest& program) {
        if (!leftDown_ && kQuitButton.Contains(x_, y_)) return false;
        leftDown_ = !leftDown_;
        leftDown_ ? program.PressLeft() : program.ReleaseLeft();
        return !leftDown_ && kSaveButton.Contains(x_, y_);
    }

    void ClickRight() {
        kit::testing::PushMouseButton(kit::kMouseRight, true);
        kit::testing::PushMouseButton(kit::kMouseRight, false);
    }

    void PressKey() {
        static const char* const kTexts[] = {"a", "Z", "7", ",", "%s", u8"カ", u8"語", " "};
        static const int kKeys[] = {kit::kKeyEnter, kit::kKeyPadEnter, kit::kKeyEscape, 0x0E, 0xCB};
        if (Pick(2)) {
            kit::testing::PushTextInput(kTexts[Pick(std::size(kTexts))]);
        } else {
            int key = kKeys[Pick(std::size(kKeys))];
            kit::testing::PushKey(key, true);
            kit::testing::PushKey(key, false);
        }
    }

    std::mt19937 random_;
    int x_ = 0, y_ = 0;
    bool leftDown_ = false;
};

void ExpectSceneHoldsTogether(const Sequence_Main& scene, int frame) {
    const int32_t count = static_cast<int32_t>(scene.supplyList.size());
    ASSERT_GE(scene.selectedIndex, 0) << "frame " << frame;
    ASSERT_LE(scene.selectedIndex, std::max(0, count - 1)) << "frame " << frame;
    std::set<int16_t> cards(std::begin(scene.editSupply.cards), std::end(scene.editSupply.cards));
    ASSERT_EQ(cards.size(), 10u) << "frame " << frame << ": the edited supply repeats a card";
}

TEST(RandomSessionTest, ManyFramesOfRandomInputKeepTheSceneWhole) {
    const unsigned seed = std::getenv("BWK_SESSION_SEED") ? std::atoi(std::getenv("BWK_SESSION_SEED")) : 20261216;
    const int frames = std::getenv("BWK_SESSION_FRAMES") ? std::atoi(std::getenv("BWK_SESSION_FRAMES")) : 4000;
    SCOPED_TRACE("seed " + std::to_string(seed));
    MainScreenProgram screen;
    RandomSession session(seed);
    std::string saved = ReadFile(kDataBase);
    int saveClickFrame = -10;
    for (int frame = 0; frame < frames; ++frame) {
        if (session.PushInput(screen.program())) saveClickFrame = frame;
        ASSERT_TRUE(screen.program().Step()) << "the tool ended at frame " << frame;
        ASSERT_NO_FATAL_FAILURE(ExpectSceneHoldsTogether(screen.scene(), frame));
        std::string now = ReadFile(kDataBase);
        if (now != saved) {
            ASSERT_EQ(saveClickFrame, frame) << "the database changed without a save click";
            saved = now;
        }
    }
}

}  // namespace
