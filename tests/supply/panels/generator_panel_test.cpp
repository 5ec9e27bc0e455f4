// The generator panel: the thirteen switches, their rectangles with the
// overlap rule, and the check marks.
#include "supply/panels/generator_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "app/process_objects.h"
#include "data/card_catalogue.h"
#include "display/button_object.h"
#include "display/image_manager.h"
#include "kit_session.h"
#include "mainscene/sequence_main.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "screen_layout.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_encoding.h"

namespace {

using sqmain::CGenerator;
using sqmain::GeneratorSwitch;

// Marks "no record changed" in ClickCase.toggled and in ChangedRecord; ChangedRecord returns -2
// when more than one record changed.
constexpr int kNone = -1;

class GeneratorPanelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.ok()); }
    // Input() is shared across tests, so it is reset to a default CInputManager here. Otherwise
    // the mouse position and click flags from one test would still be in effect in the next.
    void TearDown() override { Input() = CInputManager(); }

    // Each call writes the pointer position and the click and block flags into the shared input,
    // then runs one update of the panel tree. Most callers pass only a position and whether the
    // left button was clicked.
    void Run(int x, int y, bool leftClicked, bool blocked = false, bool rightClicked = false) {
        CInputManager& input = Input();
        input.mouseX = x;
        input.mouseY = y;
        input.leftClicked = leftClicked;
        input.rightClicked = rightClicked;
        input.inputBlocked = blocked;
        UpdateTree(&panel);
    }
    // Records are numbered as in the RecordRow table: 0 to 9 are the slot locks, 10 is
    // compositionRules, 11 is range49to60 and 12 is range62Up.
    unsigned char Flag(int k) const { return panel.Switches()[k]; }
    // The record whose flag differs from the starting flags; kNone when none
    // does, -2 when more than one does.
    int ChangedRecord() const {
        // A default-constructed GeneratorSwitches supplies the starting flags.
        // StartsWithLocksOffAndTheOtherSwitchesOn checks that the panel begins from these same
        // values.
        const GeneratorSwitches start;
        int changed = kNone;
        for (int k = 0; k < 13; ++k) {
            if (Flag(k) == start[k]) continue;
            // Example: if only record 11 differs, changed goes from kNone to 11. A second
            // differing record sets it to -2, and any later ones leave it at -2.
            changed = changed == kNone ? k : -2;
        }
        return changed;
    }

    KitSession session;
    ProcessObjects objects;
    // The fixture builds a new panel for each test, so every test starts from the initial flags.
    CGenerator panel{nullptr, 0};
};

TEST_F(GeneratorPanelTest, StartsWithLocksOffAndTheOtherSwitchesOn) {
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(panel.flags.slotLock[slot], 0) << slot;
    EXPECT_EQ(panel.flags.compositionRules, 1);
    EXPECT_EQ(panel.flags.range49to60, 1);
    EXPECT_EQ(panel.flags.range62Up, 1);
}

struct RecordRow {
    const char* name;
    int k;
    int left, top, right, bottom, markX, markY;
};

void PrintTo(const RecordRow& row, std::ostream* out) { *out << row.name; }

class GeneratorRecordTest : public GeneratorPanelTest,
                            public ::testing::WithParamInterface<RecordRow> {};

// The target pointer must be the address of flags[k]. Toggling a record therefore writes straight
// into the flags that Switches() returns.
TEST_P(GeneratorRecordTest, RecordHasItsRectangleMarkAndFlag) {
    const RecordRow& row = GetParam();
    ASSERT_EQ(panel.switches.size(), 13u);
    const GeneratorSwitch& record = panel.switches[row.k];
    EXPECT_EQ(record.left, row.left);
    EXPECT_EQ(record.top, row.top);
    EXPECT_EQ(record.right, row.right);
    EXPECT_EQ(record.bottom, row.bottom);
    EXPECT_EQ(record.markX, row.markX);
    EXPECT_EQ(record.markY, row.markY);
    EXPECT_EQ(record.target, &panel.flags[row.k]);
}

// The lock rectangles are 45 pixels apart (slot 5 at 233 + 5 * 45 = 458) and 26 wide, with the
// mark 13 pixels in. The three right-hand switches are 26 tall but only 20 apart, so each one
// overlaps the next by 6 rows.
INSTANTIATE_TEST_SUITE_P(
    Table, GeneratorRecordTest,
    ::testing::Values(RecordRow{"LockSlot0", 0, 233, 216, 259, 242, 246, 229},
                      RecordRow{"LockSlot1", 1, 278, 216, 304, 242, 291, 229},
                      RecordRow{"LockSlot5", 5, 458, 216, 484, 242, 471, 229},
                      RecordRow{"LockSlot9", 9, 638, 216, 664, 242, 651, 229},
                      RecordRow{"CompositionRules", 10, 532, 87, 558, 113, 545, 100},
                      RecordRow{"Range49to60", 11, 532, 107, 558, 133, 545, 120},
                      RecordRow{"Range62Up", 12, 532, 127, 558, 153, 545, 140}),
    RowName());

struct ClickCase {
    const char* name;
    int x, y;
    // The index in the 0-12 record numbering whose flag is expected to flip.
    int toggled;  // the record whose flag changes, or kNone
};

void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class GeneratorClickTest : public GeneratorPanelTest,
                           public ::testing::WithParamInterface<ClickCase> {};

// Runs one left click at the row's point, then checks that exactly the expected record changed, or
// none.
TEST_P(GeneratorClickTest, ALeftClickTogglesTheFirstSwitchStrictlyUnderIt) {
    Run(GetParam().x, GetParam().y, true);
    EXPECT_EQ(ChangedRecord(), GetParam().toggled);
}

// Rectangle borders are exclusive: x 233 on slot 0's left edge toggles nothing, while 234 toggles
// it. At y 108 to 112 the point is strictly inside both rules (87 to 113) and 49to60 (107 to 133),
// and the earlier record, rules, wins. At y 113 the rules border excludes the point, so 49to60
// takes it. In the same way, y 133 goes to 62Up.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, GeneratorClickTest,
    ::testing::Values(
        ClickCase{"LockSlot0AtItsMark", 246, 229, 0}, ClickCase{"LockSlot9AtItsMark", 651, 229, 9},
        ClickCase{"LockSlot0LeftBorder", 233, 229, kNone},
        ClickCase{"LockSlot0JustInsideLeft", 234, 229, 0},
        ClickCase{"LockSlot0RightBorder", 259, 229, kNone},
        ClickCase{"GapBetweenLocks", 268, 229, kNone}, ClickCase{"LockTopBorder", 246, 216, kNone},
        ClickCase{"LockJustInsideTop", 246, 217, 0}, ClickCase{"LockBottomBorder", 246, 242, kNone},
        ClickCase{"RulesAtItsMark", 545, 100, 10}, ClickCase{"RulesTopBorder", 545, 87, kNone},
        ClickCase{"RulesLeftBorder", 532, 100, kNone},
        ClickCase{"RulesRightBorder", 558, 100, kNone},
        ClickCase{"RulesJustInsideRight", 557, 100, 10},
        ClickCase{"UpperOverlapGoesToRules", 545, 110, 10},
        ClickCase{"UpperOverlapFirstRow", 545, 108, 10},
        ClickCase{"UpperOverlapLastRow", 545, 112, 10},
        ClickCase{"RulesBottomBorderGoesTo49to60", 545, 113, 11},
        ClickCase{"Range49to60AtItsMark", 545, 120, 11},
        ClickCase{"LowerOverlapGoesTo49to60", 545, 130, 11},
        ClickCase{"Range49to60BottomBorderGoesTo62Up", 545, 133, 12},
        ClickCase{"Range62UpAtItsMark", 545, 140, 12},
        ClickCase{"Range62UpBottomBorder", 545, 153, kNone}, ClickCase{"Nowhere", 10, 10, kNone}),
    RowName());

// Each click flips the flag: rules goes 1 to 0 to 1, and lock 0 goes 0 to 1 to 0.
TEST_F(GeneratorPanelTest, SecondClickTogglesBack) {
    Run(545, 110, true);
    EXPECT_EQ(Flag(10), 0);
    Run(545, 110, true);
    EXPECT_EQ(Flag(10), 1);
    Run(246, 229, true);
    EXPECT_EQ(Flag(0), 1);
    Run(246, 229, true);
    EXPECT_EQ(Flag(0), 0);
}

// A frame with no click and a frame with only a right click both leave every flag as it was.
TEST_F(GeneratorPanelTest, NoLeftClickNoToggle) {
    Run(246, 229, false);
    Run(246, 229, false, false, true);  // a right click
    EXPECT_EQ(ChangedRecord(), kNone);
}

// The points are the slot 0 and rules marks; with inputBlocked set, neither click counts.
TEST_F(GeneratorPanelTest, BlockedInputTogglesNothing) {
    Run(246, 229, true, true);
    Run(545, 100, true, true);
    EXPECT_EQ(ChangedRecord(), kNone);
}

// 291,229 is slot 1's mark and 545,140 is 62Up's mark. Switches() must return a reference to
// panel.flags itself, not a copy.
TEST_F(GeneratorPanelTest, SwitchesAreTheFlagsTheGeneratorReads) {
    Run(291, 229, true);
    Run(545, 140, true);
    const GeneratorSwitches& switches = panel.Switches();
    EXPECT_EQ(&switches, &panel.flags);
    EXPECT_EQ(switches.slotLock[1], 1);
    EXPECT_EQ(switches.range62Up, 0);
}

TEST_F(GeneratorPanelTest, CheckMarksShowOnlyForSwitchesThatAreOn) {
    const int canvas = MakeDrawableImage(1024, 512);
    // Handle 29 is replaced with an 8 by 8 block of colour (0, 160, 0), which reads back as
    // 0x00A000. A drawn check mark is then a green pixel at its mark point, and an absent one
    // leaves the cleared black.
    objects.imageManager->baseImages.handles[29] =
        MakeFilledImage(8, 8, kit::MakeColour(0, 160, 0));
    auto draw = [&] {
        kit::SetDrawTarget(canvas);
        kit::ClearDrawTarget();
        DrawTree(&panel);
    };
    draw();
    EXPECT_EQ(kit::testing::ReadPixel(545, 100), 0x00A000u);
    EXPECT_EQ(kit::testing::ReadPixel(545, 120), 0x00A000u);
    EXPECT_EQ(kit::testing::ReadPixel(545, 140), 0x00A000u);
    EXPECT_EQ(kit::testing::ReadPixel(246, 229), 0x000000u);
    // After lock 0 is switched on and 49to60 off, their marks swap; slot 1, never clicked, stays
    // unmarked.
    Run(246, 229, true);
    Run(545, 120, true);
    draw();
    EXPECT_EQ(kit::testing::ReadPixel(246, 229), 0x00A000u);
    EXPECT_EQ(kit::testing::ReadPixel(545, 120), 0x000000u);
    EXPECT_EQ(kit::testing::ReadPixel(291, 229), 0x000000u);
}

// The whole program on the sample pack: a locked slot keeps its card when
// the generate button is clicked.
TEST(GeneratorPanelProgramTest, LockClickedOnScreenKeepsItsCardThroughGenerate) {
    SamplePackProgram program;
    ASSERT_TRUE(program->started());
    Sequence_Main& scene = program->scene();
    ASSERT_NE(scene.generator, nullptr);
    const layout::Point lock = layout::LockMark(0);
    program->MoveMouse(lock.x, lock.y);
    program->Step();
    program->ClickAt(lock.x, lock.y);
    // The on-screen click must have reached the same flags record that the panel tests use.
    ASSERT_EQ(scene.generator->flags.slotLock[0], 1);
    const CSupplyData before = scene.editSupply;
    // Across five generate rounds, card 0 must stay as it was each time. The final EXPECT_NE
    // checks that generate did change the supply, so the test cannot pass just because generate
    // did nothing.
    for (int round = 0; round < 5; ++round) {
        program->ClickAt(layout::kGenerateButton.x, layout::kGenerateButton.y);
        ASSERT_TRUE(scene.edited);
        EXPECT_EQ(scene.editSupply.cards[0], before.cards[0]) << "round " << round;
    }
    EXPECT_NE(scene.editSupply, before);
}

struct HintRow {
    const char* name;
    layout::Point point;
    // A fragment the converted hint must contain. nullptr means the hint must be empty.
    const char* hintPart;  // UTF-8; nullptr: no hint
};

void PrintTo(const HintRow& row, std::ostream* out) { *out << row.name; }

class GeneratorHintTest : public GeneratorPanelTest,
                          public ::testing::WithParamInterface<HintRow> {};

// The range switches say what they do while the mouse is on the box or the
// label beside it.
TEST_P(GeneratorHintTest, RangeSwitchesExplainThemselves) {
    // HintAt returns CP932 text; converting it to UTF-8 lets the UTF-8 fragments in the table be
    // searched for directly.
    const std::string hint = kit::Cp932ToUtf8(panel.HintAt(GetParam().point.x, GetParam().point.y));
    if (!GetParam().hintPart) {
        EXPECT_EQ(hint, "");
        return;
    }
    EXPECT_NE(hint.find(GetParam().hintPart), std::string::npos) << hint;
}

// Both range switches answer on their mark and on their label to the right of it. The rules
// switch, a slot lock and the point 660,130 past the labels give no hint.
INSTANTIATE_TEST_SUITE_P(Points, GeneratorHintTest,
                         testing::Values(HintRow{"Box49to60", layout::kRange49to60Mark, "49-60"},
                                         HintRow{"Label49to60", {620, 121}, "49-60"},
                                         HintRow{"Box62Up", layout::kRange62UpMark, u8"62以降"},
                                         HintRow{"Label62UpLowerEdge", {600, 149}, u8"62以降"},
                                         HintRow{"RulesSwitch", layout::kRulesMark, nullptr},
                                         HintRow{"RightOfTheLabels", {660, 130}, nullptr},
                                         HintRow{"SlotLock", layout::LockMark(0), nullptr}),
                         RowName());

// On screen the hint takes the hint line while the mouse rests on the switch.
TEST(GeneratorPanelProgramTest, TheHintLineShowsTheSwitchUnderTheMouse) {
    SamplePackProgram program;
    ASSERT_TRUE(program->started());
    // Samples row y 10 from x 684 to 1015 into a single string, so the whole hint strip is
    // compared in one expectation.
    const auto hintLine = [&program] {
        std::string pixels;
        for (int x = 684; x < 1016; ++x)
            pixels += std::to_string(program->CanvasPixel(x, 10)) + ",";
        return pixels;
    };
    // The strip with the pointer away from the panel is the baseline. Resting on 62Up must change
    // it, and moving away must restore it exactly.
    program->MoveMouse(100, 300);
    program->Step();
    const std::string empty = hintLine();
    program->MoveMouse(layout::kRange62UpMark.x, layout::kRange62UpMark.y);
    program->Step();
    EXPECT_NE(hintLine(), empty);
    program->MoveMouse(100, 300);
    program->Step();
    EXPECT_EQ(hintLine(), empty);
}

}  // namespace
