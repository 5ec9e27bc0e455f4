// Undo and redo through the running tool: every kind of change a user makes
// goes back and comes again with its list, selection, edit buffer and hint,
// by the keys and by the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"
#include "shell/kit/kit_system.h"
#include "parameter_names.h"
#include "user_session.h"

namespace {

// Kept in Shift_JIS because the scene's noticeText is compared with these bytes directly.
const std::string kUndone = ShiftJis("元に戻しました");
const std::string kRedone = ShiftJis("やり直しました");
const std::string kNothingToUndo = ShiftJis("元に戻せる変更はありません");
const std::string kNothingToRedo = ShiftJis("やり直せる変更はありません");

class UndoRedoTest : public ::testing::Test {
protected:
    // Three supplies, "A", "B" and "C", are written before each test starts the tool.
    UndoRedoTest() : user(LetteredSupplies(3)) {}
    void SetUp() override {
        user.Start();
        ASSERT_TRUE(user.program().started());
    }
    UserSession user;
};

struct Change {
    const char* name;
    std::function<void(UserSession&)> prepare;  // not the change under test
    std::function<void(UserSession&)> make;
};

// From LetteredSupplies, supply A holds cards 18 to 27, so card 25 already sits in A's slot 7
// while card 28 is in none of A's slots.
const Change kChanges[] = {
    {"Generate", {}, [](UserSession& u) { u.Click(kGenerate); }},
    {"PickedCard", {}, [](UserSession& u) { ASSERT_TRUE(u.PickCard(1, 28)); }},
    {"PickedCardSwappedWithItsSlot", {}, [](UserSession& u) { ASSERT_TRUE(u.PickCard(1, 25)); }},
    {"TypedName",
     {},
     [](UserSession& u) {
         u.TypeName("Dawn");
         u.Press(kit::kKeyEnter);
     }},
    {"Add", {}, [](UserSession& u) { u.Click(kNew); }},
    {"Delete", [](UserSession& u) { u.Click(Row(1)); }, [](UserSession& u) { u.Click(kDelete); }},
    {"MoveUp", [](UserSession& u) { u.Click(Row(1)); }, [](UserSession& u) { u.Click(kUp); }},
    {"MoveDown", {}, [](UserSession& u) { u.Click(kDown); }},
    {"Reflect", [](UserSession& u) { u.Click(kGenerate); },
     [](UserSession& u) { u.Click(kReflect); }},
    {"SelectionThatDropsAnEdit", [](UserSession& u) { u.Click(kGenerate); },
     [](UserSession& u) { u.Click(Row(2)); }},
};

class UndoEveryChangeTest : public UndoRedoTest, public ::testing::WithParamInterface<Change> {};

TEST_P(UndoEveryChangeTest, GoesBackAndComesAgainByKeysAndButtons) {
    const Change& change = GetParam();
    if (change.prepare) change.prepare(user);
    // Taken after prepare, so the prepared state is where a single undo must land.
    const WorkState before = user.Work();
    change.make(user);
    const WorkState after = user.Work();
    // Without this guard, a change that changed nothing would let every undo and redo check pass
    // trivially.
    ASSERT_NE(after, before) << "the change changed nothing";

    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.Work(), before);
    EXPECT_EQ(user.scene().noticeText, kUndone);
    user.PressWithCtrl(kit::kKeyY);
    EXPECT_EQ(user.Work(), after);
    EXPECT_EQ(user.scene().noticeText, kRedone);
    user.Click(kUndoButton);
    EXPECT_EQ(user.Work(), before);
    user.Click(kRedoButton);
    EXPECT_EQ(user.Work(), after);
    // Ctrl+Shift+Z acts as redo: after the undo, it must bring back the state after the change.
    user.PressWithCtrl(kit::kKeyZ);
    user.PressWithCtrl(kit::kKeyZ, true);
    EXPECT_EQ(user.Work(), after);
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoEveryChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// With no unreflected edit, clicking another row loses nothing, so no step is pushed and the
// selection stays on row 2.
TEST_F(UndoRedoTest, ASelectionThatLosesNothingIsNoStep) {
    user.Click(Row(2));
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.scene().selectedIndex, 2);
    EXPECT_EQ(user.scene().noticeText, kNothingToUndo);
}

// Generate and then undo leave a step to redo; moving a row down must discard it, so Ctrl+Y
// changes nothing.
TEST_F(UndoRedoTest, ANewChangeEndsTheWayForward) {
    user.Click(kGenerate);
    user.PressWithCtrl(kit::kKeyZ);
    user.Click(kDown);
    const WorkState now = user.Work();
    user.PressWithCtrl(kit::kKeyY);
    EXPECT_EQ(user.Work(), now);
    EXPECT_EQ(user.scene().noticeText, kNothingToRedo);
}

TEST_F(UndoRedoTest, AHundredAndFiftyChangesGoAllTheWayBack) {
    const WorkState start = user.Work();
    for (int change = 0; change < 150; ++change) {
        // Each frame writes a new first card and marks the edit as changed; the Step lets the
        // scene see it before the next change.
        user.scene().editSupply.cards[0] = static_cast<int16_t>(100 + change);
        user.scene().edited = true;
        user.program().Step();
    }
    // All 150 undos must lead back to the start work.
    for (int step = 0; step < 150; ++step) user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.Work(), start);
}

struct Refusal {
    const char* name;
    std::function<void(UserSession&)> setUp;
    std::function<void(UserSession&)> tearDown;
};

class KeysRefusedTest : public UndoRedoTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(KeysRefusedTest, LeaveTheWorkAsItIs) {
    // The generate makes sure a step exists, so the last check can show that undo works again once
    // the refusal ends.
    user.Click(kGenerate);
    GetParam().setUp(user);
    const WorkState before = user.Work();
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.Work(), before);
    GetParam().tearDown(user);
    const WorkState settled = user.Work();
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_NE(user.Work(), settled) << "the keys work again afterwards";
}

const Refusal kRefusals[] = {
    {"ANameIsTyped", [](UserSession& u) { u.TypeName("Dusk"); },
     [](UserSession& u) {
         // While a name is typed, key input is active; Enter takes the name and ends it.
         EXPECT_GT(kit::GetActiveKeyInput(), 0);
         u.Press(kit::kKeyEnter);
     }},
    {"TheWindowIsInactive",
     [](UserSession& u) {
         // A focus loss takes effect only after the scene runs a frame.
         kit::testing::PushFocus(false);
         u.program().Step();
     },
     [](UserSession& u) {
         kit::testing::PushFocus(true);
         u.program().Step();
     }},
};

INSTANTIATE_TEST_SUITE_P(While, KeysRefusedTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The Z key without Ctrl must not undo the generated edit.
TEST_F(UndoRedoTest, ZAloneIsNoUndo) {
    user.Click(kGenerate);
    const WorkState generated = user.Work();
    user.Press(kit::kKeyZ);
    EXPECT_EQ(user.Work(), generated);
}

// The title gains "* " and a note that says whether the list is unsaved, the edit is unreflected,
// or both.
TEST_F(UndoRedoTest, TheTitleIsMarkedWhileTheListOrTheEditIsNotKeptAndSaysWhich) {
    const std::string title = kit::GetWindowTitle();
    ASSERT_EQ(title.rfind("BRIARWICK Supply Maker", 0), 0u);
    const std::string listUnsaved = "* " + title + ShiftJis(" (リスト未セーブ)");
    const std::string editUnreflected = "* " + title + ShiftJis(" (編集未反映)");
    const std::string both = "* " + title + ShiftJis(" (リスト未セーブ, 編集未反映)");
    user.Click(kGenerate);
    EXPECT_EQ(kit::GetWindowTitle(), editUnreflected);
    user.Click(kReflect);
    EXPECT_EQ(kit::GetWindowTitle(), listUnsaved);
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(kit::GetWindowTitle(), editUnreflected);
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(kit::GetWindowTitle(), title);
    user.PressWithCtrl(kit::kKeyY);
    user.PressWithCtrl(kit::kKeyY);
    EXPECT_EQ(kit::GetWindowTitle(), listUnsaved);
    user.Click(kGenerate);
    EXPECT_EQ(kit::GetWindowTitle(), both);
    user.Click(kSave);
    // Saving writes the list but not the pending edit, so only the note about the edit stays.
    EXPECT_EQ(kit::GetWindowTitle(), editUnreflected) << "a save keeps the list, not the edit";
    user.Click(kReflect);
    user.Click(kSave);
    EXPECT_EQ(kit::GetWindowTitle(), title);
    user.PressWithCtrl(kit::kKeyZ);
    // Undoing past the save restores the edit before it was reflected, and a list that no longer
    // matches the file, so both notes come back.
    EXPECT_EQ(kit::GetWindowTitle(), both) << "undo past the save differs from the file";
}

const std::string kDropped =
    ShiftJis("反映していない編集を破棄しました。「元に戻す」(Ctrl+Z)で戻せます");

struct DropCase {
    const char* name;
    std::function<void(UserSession&)> change;
    bool drops;
};

void PrintTo(const DropCase& row, std::ostream* out) { *out << row.name; }

class DroppedEditTest : public UndoRedoTest, public ::testing::WithParamInterface<DropCase> {};

// After an edit not reflected, each change says whether it dropped the
// edit; undo brings a dropped edit back.
TEST_P(DroppedEditTest, ARowChangeThatDropsAnEditSaysSoAndUndoBringsItBack) {
    // Generate leaves an unreflected edit, which each row change below may drop.
    user.Click(kGenerate);
    const WorkState edited = user.Work();
    GetParam().change(user);
    // Rows that keep the edit only check that the drop notice is not shown.
    if (!GetParam().drops) {
        EXPECT_NE(user.scene().noticeText, kDropped);
        return;
    }
    EXPECT_EQ(user.scene().noticeText, kDropped);
    // A positive timer shows that the notice is still up, not just that its text was set.
    EXPECT_GT(user.scene().noticeTimer, 0);
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.Work(), edited);
}

// Reflect and Add keep the edit; a click on the same row reloads it, and that drops the edit too.
INSTANTIATE_TEST_SUITE_P(
    Changes, DroppedEditTest,
    ::testing::Values(DropCase{"ClickOnAnotherRow", [](UserSession& u) { u.Click(Row(2)); }, true},
                      DropCase{"DownKey", [](UserSession& u) { u.Press(kit::kKeyDown); }, true},
                      DropCase{"Delete", [](UserSession& u) { u.Click(kDelete); }, true},
                      DropCase{"Reflect", [](UserSession& u) { u.Click(kReflect); }, false},
                      DropCase{"Add", [](UserSession& u) { u.Click(kNew); }, false},
                      DropCase{"ClickOnTheSameRowReloadsIt",
                               [](UserSession& u) { u.Click(Row(0)); }, true}),
    RowName());

}  // namespace
