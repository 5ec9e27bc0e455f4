// Thousands of frames of random mouse moves, clicks, wheel turns and keys
// against the main screen. After every frame the scene's data must hold
// together, and the database file may change only after a click on the save
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "program_under_test.h"
#include "screen_layout.h"
#include "shell/kit/kit_input.h"

namespace {

using namespace layout;

// The test reads this file before the first frame and again after every frame, and compares the
// whole text to catch any write.
const char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";

// Points where something happens, picked more often than the rest.
const Point kHotSpots[] = {
    kGenerateButton, kReflectButton, kSaveButton, kNewButton, kDeleteButton, kUpButton,
    kDownButton, {100, 60}, {100, 300}, {100, 450}, kNameArea, {291, 370}, {450, 370},
    {650, 370}, kSortToggle, LockMark(0), kRulesMark, kRange49to60Mark, kRange62UpMark,
    {215, 370}, {680, 370},
};

// The pointer position and the held state of the left button carry over from frame to frame, so a
// press and its release can land at different points, as in a drag. The same seed always gives the
// same input, so the seed printed by the test's trace replays a failure.
class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed) {}

    // Pushes this frame's input; returns whether a left release happened
    // over the save button.
    bool PushInput(ProgramUnderTest& program) {
        // Pick(100) gives 0 to 99, split into bands that do not overlap: 35 in 100 move, 25 toggle
        // the left button, 5 right-click, 10 turn the wheel, 10 type or press a key, 3 change
        // focus, and the last 12 push nothing.
        int action = Pick(100);
        if (action < 35) MoveMouse(program);
        // Only the left toggle returns early, because only a left release can be a save click.
        if (action >= 35 && action < 60) return ToggleLeft(program);
        if (action >= 60 && action < 65) ClickRight();
        if (action >= 65 && action < 75) kit::testing::PushWheel(Pick(2) ? 1.0f : -1.0f);
        if (action >= 75 && action < 85) PressKey();
        // Pick(4) != 0 gives focus three times in four and takes it away once.
        if (action >= 85 && action < 88) kit::testing::PushFocus(Pick(4) != 0);
        return false;
    }

private:
    // The result is uniform over 0 to count - 1, so Pick(9) - 4 gives an offset from -4 to 4.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void MoveMouse(ProgramUnderTest& program) {
        // Half the moves land within 4 pixels of a hot spot. The rest fall anywhere from -40 to
        // 1059 in x and -40 to 539 in y, which includes points off the window.
        if (Pick(2)) {
            const Point& spot = kHotSpots[Pick(std::size(kHotSpots))];
            x_ = spot.x + Pick(9) - 4;
            y_ = spot.y + Pick(9) - 4;
        } else {
            x_ = Pick(1100) - 40;
            y_ = Pick(580) - 40;
        }
        // The quit button would end the session early.
        if (leftDown_ && kQuitButtonArea.Contains(x_, y_)) x_ = 500;
        program.MoveMouse(x_, y_);
    }

    bool ToggleLeft(ProgramUnderTest& program) {
        // A press over the quit button is refused, and MoveMouse keeps a held button from being
        // dragged onto it, so no release ever lands on quit.
        if (!leftDown_ && kQuitButtonArea.Contains(x_, y_)) return false;
        leftDown_ = !leftDown_;
        leftDown_ ? program.PressLeft() : program.ReleaseLeft();
        // A save click counts only at the release, and only when the pointer is then inside the
        // save button's area, wherever the press happened.
        return !leftDown_ && kSaveButtonArea.Contains(x_, y_);
    }

    // The right button goes straight to the kit test input and is pressed and released within one
    // frame.
    void ClickRight() {
        kit::testing::PushMouseButton(kit::kMouseRight, true);
        kit::testing::PushMouseButton(kit::kMouseRight, false);
    }

    void PressKey() {
        // The texts mix ASCII letters, digits and punctuation, multibyte UTF-8 characters, a
        // printf-style directive and a space, typed into whatever field has focus.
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
    // The pointer starts at 0,0, so a toggle before any move clicks at that corner.
    int x_ = 0, y_ = 0;
    bool leftDown_ = false;
};

// After each frame, selectedIndex must lie in 0 to max(0, count - 1). With 3 supplies that is 0 to
// 2, and an empty list allows only 0. The edit buffer's cards, put into a set, must give 10
// distinct values, and a repeated card shrinks the set. A failed ASSERT returns only from this
// helper, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE.
void ExpectSceneHoldsTogether(const Sequence_Main& scene, int frame) {
    const int32_t count = static_cast<int32_t>(scene.supplyList.size());
    ASSERT_GE(scene.selectedIndex, 0) << "frame " << frame;
    ASSERT_LE(scene.selectedIndex, std::max(0, count - 1)) << "frame " << frame;
    std::set<int16_t> cards(std::begin(scene.editSupply.cards), std::end(scene.editSupply.cards));
    ASSERT_EQ(cards.size(), 10u) << "frame " << frame << ": the edited supply repeats a card";
}

TEST(RandomSessionTest, ManyFramesOfRandomInputKeepTheSceneWhole) {
    // The environment variables override the seed and the frame count. atoi turns text that is not
    // a number into 0.
    const unsigned seed = std::getenv("BWK_SESSION_SEED") ? std::atoi(std::getenv("BWK_SESSION_SEED")) : 20261216;
    const int frames = std::getenv("BWK_SESSION_FRAMES") ? std::atoi(std::getenv("BWK_SESSION_FRAMES")) : 4000;
    SCOPED_TRACE("seed " + std::to_string(seed));
    SamplePackProgram screen;
    RandomSession session(seed);
    std::string saved = screen.folder().ReadFile(kDataBase);
    // The value -10 matches no frame until a real save click is recorded.
    int saveClickFrame = -10;
    for (int frame = 0; frame < frames; ++frame) {
        // The click is recorded in the frame that pushes it, and the file has to change during
        // that same Step. A change that shows up only in a later frame fails.
        if (session.PushInput(screen.program())) saveClickFrame = frame;
        ASSERT_TRUE(screen->Step()) << "the tool ended at frame " << frame;
        ASSERT_NO_FATAL_FAILURE(ExpectSceneHoldsTogether(screen->scene(), frame));
        std::string now = screen.folder().ReadFile(kDataBase);
        if (now != saved) {
            ASSERT_EQ(saveClickFrame, frame) << "the database changed without a save click";
            // The new content becomes the baseline, so each later change needs a click of its own.
            saved = now;
        }
    }
}

}  // namespace
