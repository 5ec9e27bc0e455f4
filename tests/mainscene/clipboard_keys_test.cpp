// Ctrl+C and Ctrl+V on the running program, through the window system's
// clipboard of the dummy video driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "supply/supply_text.h"

namespace {

// The program starts with two supplies, First (card 20) and Second (card 30). kStartLater defers
// the start to SetUp, where a failure fails the test.
class ClipboardKeysTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tool.Start()); }

    // Ctrl and the key go down in one pass and up in the next.
    void PressCtrl(int scanCode) {
        tool->KeyDown(kit::kKeyLeftControl);
        tool->KeyDown(scanCode);
        ASSERT_TRUE(tool->Step());
        // The keys are released after the step, so the program sees Ctrl and the key held together
        // for exactly one frame.
        tool->KeyUp(scanCode);
        tool->KeyUp(kit::kKeyLeftControl);
        ASSERT_TRUE(tool->Step());
    }

    SamplePackProgram tool{{Supply("First", 20), Supply("Second", 30)},
                           SamplePackProgram::kStartLater};
};

TEST_F(ClipboardKeysTest, CopyThenPasteCarriesTheSupplyOver) {
    // The edit buffer starts as the first supply, so Ctrl+C puts First's formatted text on the
    // clipboard. It sets the notice timer but does not mark the edit as changed.
    PressCtrl(kit::kKeyC);
    const auto copied = kit::GetClipboardText();
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, FormatSupplyText(Supply("First", 20)));
    EXPECT_TRUE((tool->scene().noticeTimer > 0));
    EXPECT_FALSE(tool->scene().edited);

    // The edit buffer is overwritten directly, so the paste has something different to replace.
    tool->scene().editSupply = Supply("Other", 40);
    PressCtrl(kit::kKeyV);
    EXPECT_EQ(tool->scene().editSupply, Supply("First", 20));
    EXPECT_TRUE(tool->scene().edited);
}

TEST_F(ClipboardKeysTest, RefusedPasteLeavesTheEditAsItWas) {
    // This text lists card 20 twice. The paste is refused, the buffer stays First, and the notice
    // names the repeated card.
    ASSERT_TRUE(kit::SetClipboardText("Mine\n20 21 22 23 24 25 26 27 28 20\n"));
    PressCtrl(kit::kKeyV);
    EXPECT_EQ(tool->scene().editSupply, Supply("First", 20));
    EXPECT_FALSE(tool->scene().edited);
    EXPECT_NE(kit::Cp932ToUtf8(tool->scene().noticeText).find(u8"カード20が2回あります"),
              std::string::npos);
}

TEST_F(ClipboardKeysTest, KeysWithoutCtrlDoNothing) {
    // Text of ten cards with no name; pressing V without Ctrl must neither paste it nor raise a
    // notice.
    ASSERT_TRUE(kit::SetClipboardText("30 31 32 33 34 35 36 37 38 39"));
    tool->KeyDown(kit::kKeyV);
    ASSERT_TRUE(tool->Step());
    EXPECT_EQ(tool->scene().editSupply, Supply("First", 20));
    EXPECT_FALSE((tool->scene().noticeTimer > 0));
}

// While the name field takes typing, Ctrl+C and Ctrl+V belong to it: the
// supply is neither copied nor replaced.
TEST_F(ClipboardKeysTest, TheSupplyKeysStayOutOfTheNameField) {
    ASSERT_TRUE(kit::SetClipboardText("30 31 32 33 34 35 36 37 38 39"));
    // Clicking the name area makes the field take typing, which GetActiveKeyInput returning 0 or
    // more confirms.
    tool->ClickAt(layout::kNameArea.x, layout::kNameArea.y);
    kit::testing::PushTextInput("Typed");
    ASSERT_TRUE(tool->Step());
    ASSERT_GE(kit::GetActiveKeyInput(), 0);

    PressCtrl(kit::kKeyC);
    PressCtrl(kit::kKeyV);
    EXPECT_NE(kit::GetClipboardText(), FormatSupplyText(Supply("First", 20)));
    const CSupplyData& edited = tool->scene().editSupply;
    const CSupplyData first = Supply("First", 20);
    // Only the cards are compared, because the typed text may have changed the name while the
    // cards must stay First's.
    EXPECT_TRUE(std::equal(std::begin(edited.cards), std::end(edited.cards), first.cards));
    EXPECT_GE(kit::GetActiveKeyInput(), 0);
}

}  // namespace
