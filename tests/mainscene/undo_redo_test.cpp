// Undo and redo through the running tool: every kind of change a user makes
// goes back and comes again with its list, selection, edit buffer and hint,
// by the keys and by the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"
#include "shell/kit/kit_system.h"
#include "user_session.h"

namespace {

const std::string kUndone = ShiftJis("元に戻しました");
const std::string kRedone = ShiftJis("やり直しました");
const std::string kNothingToUndo = ShiftJis("元に戻せる変更はありません");
const std::string kNothingToRedo = ShiftJis("やり直せる変更はありません");

class UndoRedoTest : public ::testing::Test {
protected:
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
    const WorkState before = user.Work();
    change.make(user);
    const WorkState after = user.Work();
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
    user.PressWithCtrl(kit::kKeyZ);
    user.PressWithCtrl(kit::kKeyZ, true);
    EXPECT_EQ(user.Work(), after);
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoEveryChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoRedoTest, ASelectionThatLosesNothingIsNoStep) {
    user.Click(Row(2));
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(user.scene().selectedIndex, 2);
    EXPECT_EQ(user.scene().noticeText, kNothingToUndo);
}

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
        user.scene().editSupply.cards[0] = static_cast<int16_t>(100 + change);
        user.scene().edited = true;
        user.program().Step();
    }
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
         EXPECT_GT(kit::GetActiveKeyInput(), 0);
         u.Press(kit::kKeyEnter);
     }},
    {"TheWindowIsInactive",
     [](UserSession& u) {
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

TEST_F(UndoRedoTest, ZAloneIsNoUndo) {
    user.Click(kGenerate);
    const WorkState generated = user.Work();
    user.Press(kit::kKeyZ);
    EXPECT_EQ(user.Work(), generated);
}

TEST_F(UndoRedoTest, TheTitleIsMarkedWhileTheListDiffersFromTheSavedFile) {
    const std::string title = kit::GetWindowTitle();
    ASSERT_EQ(title.rfind("BRIARWICK Supply Maker", 0), 0u);
    user.Click(kGenerate);
    EXPECT_EQ(kit::GetWindowTitle(), title) << "an edit not reflected leaves the file as it is";
    user.Click(kReflect);
    EXPECT_EQ(kit::GetWindowTitle(), "* " + title);
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(kit::GetWindowTitle(), title);
    user.PressWithCtrl(kit::kKeyY);
    EXPECT_EQ(kit::GetWindowTitle(), "* " + title);
    user.Click(kSave);
    EXPECT_EQ(kit::GetWindowTitle(), title);
    user.PressWithCtrl(kit::kKeyZ);
    EXPECT_EQ(kit::GetWindowTitle(), "* " + title) << "undo past the save differs from the file";
}

}  // namespace
