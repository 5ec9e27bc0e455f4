// The keys of the main screen on the running tool: what each one changes,
// and that none acts while the name field takes text, nor a key that types
// while the picker is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "mainscene/key_help.h"
#include "mainscene/main_base.h"
#include "parameter_names.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "shell/shift_jis_text.h"
#include "supply/panels/card_list.h"
#include "supply/panels/generator_panel.h"
#include "supply/panels/supply_list.h"
#include "user_session.h"

namespace {

// What the keys can change, as the tests compare it.
struct Observed {
    std::vector<std::string> names;  // of the list, UTF-8
    int selected = 0;
    std::string editName;       // UTF-8
    bool cardsChanged = false;  // since the key was pressed
    bool edited = false;
    std::string locks;    // "0010000000": slot 3 locked
    int pickerSlot = -1;  // -1 while the picker is closed
    bool typingName = false;
    bool helpShown = false;
    bool saved = false;  // the saved notice shows

    bool operator==(const Observed& other) const {
        return names == other.names && selected == other.selected && editName == other.editName &&
               cardsChanged == other.cardsChanged && edited == other.edited &&
               locks == other.locks && pickerSlot == other.pickerSlot &&
               typingName == other.typingName && helpShown == other.helpShown &&
               saved == other.saved;
    }
};

void PrintTo(const Observed& seen, std::ostream* out) {
    *out << "{list";
    for (const std::string& name : seen.names) *out << " " << name;
    *out << ", selected " << seen.selected << ", edit " << seen.editName
         << (seen.cardsChanged ? " with new cards" : "") << (seen.edited ? " (edited)" : "")
         << ", locks " << seen.locks << ", picker " << seen.pickerSlot
         << (seen.typingName ? ", typing" : "") << (seen.helpShown ? ", help" : "")
         << (seen.saved ? ", saved" : "") << "}";
}

std::string NewSupplyName() { return kit::Cp932ToUtf8(ShiftJis("新しいサプライ")); }

struct KeyCase {
    const char* name;
    std::vector<int> keys;  // pressed in this order, released in reverse
    bool types;             // the key types text
    std::function<void(Observed&)> change;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

// The list is A, B, C with B selected, and the edit renamed to X, not yet
// reflected.
const KeyCase kKeyCases[] = {
    {"CtrlS", {kit::kKeyLeftControl, kit::kKeyS}, false, [](Observed& o) { o.saved = true; }},
    {"CtrlN",
     {kit::kKeyLeftControl, kit::kKeyN},
     false,
     [](Observed& o) {
         o.names.push_back(NewSupplyName());
         o.selected = 3;
         o.editName = NewSupplyName();
     }},
    // Delete edits text, so it leaves the list alone while the picker is open.
    {"Delete",
     {kit::kKeyDelete},
     true,
     [](Observed& o) {
         o.names = {"A", "C"};
         o.editName = "C";
         o.cardsChanged = true;
         o.edited = false;
     }},
    {"AltUp",
     {kit::kKeyLeftAlt, kit::kKeyUp},
     false,
     [](Observed& o) {
         o.names = {"B", "A", "C"};
         o.selected = 0;
     }},
    {"AltDown",
     {kit::kKeyRightAlt, kit::kKeyDown},
     false,
     [](Observed& o) {
         o.names = {"A", "C", "B"};
         o.selected = 2;
     }},
    {"Up",
     {kit::kKeyUp},
     false,
     [](Observed& o) {
         o.selected = 0;
         o.editName = "A";
         o.cardsChanged = true;
         o.edited = false;
     }},
    {"Down",
     {kit::kKeyDown},
     false,
     [](Observed& o) {
         o.selected = 2;
         o.editName = "C";
         o.cardsChanged = true;
         o.edited = false;
     }},
    {"CtrlR",
     {kit::kKeyLeftControl, kit::kKeyR},
     false,
     [](Observed& o) {
         o.names = {"A", "X", "C"};
         o.edited = false;
     }},
    {"CtrlEnter",
     {kit::kKeyRightControl, kit::kKeyEnter},
     false,
     [](Observed& o) {
         o.names = {"A", "X", "C"};
         o.edited = false;
     }},
    {"Space", {kit::kKeySpace}, true, [](Observed& o) { o.cardsChanged = true; }},
    {"G", {kit::kKeyG}, true, [](Observed& o) { o.cardsChanged = true; }},
    {"Digit1", {kit::kKey1}, true, [](Observed& o) { o.locks = "1000000000"; }},
    {"Digit0", {kit::kKey0}, true, [](Observed& o) { o.locks = "0000000001"; }},
    {"ShiftDigit1", {kit::kKeyLeftShift, kit::kKey1}, true, [](Observed& o) { o.pickerSlot = 0; }},
    {"ShiftDigit0", {kit::kKeyRightShift, kit::kKey0}, true, [](Observed& o) { o.pickerSlot = 9; }},
    // Opening the name entry closes the picker, as a click on the name does.
    {"F2",
     {kit::kKeyF2},
     false,
     [](Observed& o) {
         o.typingName = true;
         o.pickerSlot = -1;
     }},
    {"CtrlL",
     {kit::kKeyLeftControl, kit::kKeyL},
     false,
     [](Observed& o) {
         o.typingName = true;
         o.pickerSlot = -1;
     }},
    {"F1", {kit::kKeyF1}, false, [](Observed& o) { o.helpShown = true; }},
    {"QuestionMark",
     {kit::kKeyLeftShift, kit::kKeySlash},
     true,
     [](Observed& o) { o.helpShown = true; }},
    {"CtrlZ",
     {kit::kKeyLeftControl, kit::kKeyZ},
     false,
     [](Observed& o) {
         o.editName = "B";
         o.edited = false;
     }},
};

// The list is A, B, C with B selected, and the edit renamed to X, not yet
// reflected.
class KeySession : public testing::Test {
protected:
    void SetUp() override {
        session.Start();
        session.Click(Row(1));
        session.scene().SetSupplyName("X");
        session.program().Step();
    }

    Observed Observe() {
        Sequence_Main& scene = session.scene();
        Observed seen;
        for (const CSupplyData& supply : scene.supplyList) {
            seen.names.push_back(kit::Cp932ToUtf8(supply.name));
        }
        seen.selected = scene.selectedIndex;
        seen.editName = kit::Cp932ToUtf8(scene.editSupply.name);
        seen.cardsChanged = !std::equal(std::begin(cardsBefore), std::end(cardsBefore),
                                        std::begin(scene.editSupply.cards));
        seen.edited = scene.edited;
        for (unsigned char lock : scene.generator->flags.slotLock) seen.locks += lock ? '1' : '0';
        if (scene.cardList->state == sqmain::CCardlist::kPickerOpen) {
            seen.pickerSlot = scene.cardList->hoverSlot;
        }
        seen.typingName = scene.mainBase->state == sqmain::CMainBase::kTypingName;
        seen.helpShown = scene.keyHelp->Shown();
        seen.saved = scene.savedMessageTimer > 0;
        return seen;
    }

    // Notes the state before the keys, presses them together for a frame and
    // releases them in the next; returns the state before.
    Observed Press(const std::vector<int>& keys) {
        std::copy(std::begin(session.scene().editSupply.cards),
                  std::end(session.scene().editSupply.cards), cardsBefore);
        const Observed before = Observe();
        for (int key : keys) session.program().KeyDown(key);
        session.program().Step();
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) session.program().KeyUp(*key);
        session.program().Step();
        return before;
    }

    UserSession session{LetteredSupplies(3)};
    int16_t cardsBefore[10] = {};
};

class KeyCommandsTest : public KeySession, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCommandsTest, ActsAsItsCommand) {
    Observed expected = Press(GetParam().keys);
    GetParam().change(expected);
    EXPECT_EQ(Observe(), expected);
}

// Keys go to the name field while it takes text; only the name can change
// (Enter takes it).
TEST_P(KeyCommandsTest, NoneActsWhileTheNameFieldTakesText) {
    session.Click(kNameArea);
    Observed expected = Press(GetParam().keys);
    const Observed seen = Observe();
    expected.editName = seen.editName;
    expected.edited = seen.edited;
    expected.typingName = seen.typingName;
    EXPECT_EQ(seen, expected);
}

TEST_P(KeyCommandsTest, WhileThePickerIsOpenOnlyKeysThatDoNotTypeAct) {
    session.program().ClickAt(StripSlot(2).x, StripSlot(2).y);
    ASSERT_EQ(Observe().pickerSlot, 2);
    Observed expected = Press(GetParam().keys);
    if (!GetParam().types) GetParam().change(expected);
    EXPECT_EQ(Observe(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCommandsTest, testing::ValuesIn(kKeyCases), RowName());

struct ChordCase {
    const char* name;
    std::vector<int> keys;  // pressed in this order, released in reverse
};

void PrintTo(const ChordCase& row, std::ostream* out) { *out << row.name; }

// Chords that hold a modifier more than any chord of the key table: each is
// pressed with the picker closed.
const ChordCase kExtraModifierCases[] = {
    {"CtrlShiftS", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKeyS}},
    {"CtrlAltN", {kit::kKeyLeftControl, kit::kKeyLeftAlt, kit::kKeyN}},
    {"ShiftDelete", {kit::kKeyLeftShift, kit::kKeyDelete}},
    {"CtrlShiftUp", {kit::kKeyLeftControl, kit::kKeyRightShift, kit::kKeyUp}},
    {"CtrlG", {kit::kKeyRightControl, kit::kKeyG}},
    {"AltDigit1", {kit::kKeyLeftAlt, kit::kKey1}},
    {"CtrlShiftDigit1", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKey1}},
    {"ShiftF2", {kit::kKeyLeftShift, kit::kKeyF2}},
    {"CtrlAltZ", {kit::kKeyLeftControl, kit::kKeyLeftAlt, kit::kKeyZ}},
    {"CtrlShiftC", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKeyC}},
    {"CtrlShiftV", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKeyV}},
    {"CtrlShiftE", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKeyE}},
    {"CtrlAltMinus", {kit::kKeyLeftControl, kit::kKeyLeftAlt, kit::kKeyMinus}},
    {"CtrlShiftQ", {kit::kKeyLeftControl, kit::kKeyLeftShift, kit::kKeyQ}},
    {"CtrlF1", {kit::kKeyLeftControl, kit::kKeyF1}},
};

class ExtraModifierTest : public KeySession, public testing::WithParamInterface<ChordCase> {};

// One modifier rule for every key: a chord with a modifier that the table
// does not list does nothing, shows nothing and does not quit.
TEST_P(ExtraModifierTest, DoesNothing) {
    ASSERT_TRUE(kit::SetClipboardText("30 31 32 33 34 35 36 37 38 39"));
    const int noticeBefore = session.scene().noticeTimer;
    const Observed before = Observe();
    for (int key : GetParam().keys) session.program().KeyDown(key);
    ASSERT_TRUE(session.program().Step()) << "the tool ended";
    for (auto key = GetParam().keys.rbegin(); key != GetParam().keys.rend(); ++key) {
        session.program().KeyUp(*key);
    }
    ASSERT_TRUE(session.program().Step()) << "the tool ended";
    EXPECT_EQ(Observe(), before);
    EXPECT_LT(session.scene().noticeTimer, noticeBefore + 1) << "a notice showed";
    EXPECT_EQ(kit::GetClipboardText(), "30 31 32 33 34 35 36 37 38 39");
}

INSTANTIATE_TEST_SUITE_P(Chords, ExtraModifierTest, testing::ValuesIn(kExtraModifierCases),
                         RowName());

class HeldKeysTest : public testing::Test {
protected:
    void SetUp() override {
        session.Start();
        list = &session.program().panel<sqmain::CSupplylist>(layout::kSupplyListKey);
    }
    // Holds the key down for the given number of frames, then lets it go.
    void Hold(std::vector<int> keys, int frames) {
        for (int key : keys) session.program().KeyDown(key);
        session.program().Step(frames);
        for (int key : keys) session.program().KeyUp(key);
        session.program().Step();
    }
    // The selected row lies whole inside the list's band.
    bool SelectionInView() {
        const double top = list->scrollY + 32 + 28 * session.scene().selectedIndex;
        return top >= 32 && top <= 434;
    }

    UserSession session{LetteredSupplies(26)};
    sqmain::CSupplylist* list = nullptr;
};

// A held arrow acts at once, then from the 28th frame on every third frame;
// the list follows the selection.
TEST_F(HeldKeysTest, HeldArrowsRepeatAndTheListFollows) {
    Hold({kit::kKeyDown}, 27);
    EXPECT_EQ(session.scene().selectedIndex, 1);
    Hold({kit::kKeyDown}, 28);
    EXPECT_EQ(session.scene().selectedIndex, 3);
    Hold({kit::kKeyDown}, 25 + 3 * 30);
    EXPECT_EQ(session.scene().selectedIndex, 25);
    EXPECT_EQ(session.scene().editSupply.name, "Z");
    EXPECT_TRUE(SelectionInView()) << "scroll " << list->scrollY;
    EXPECT_DOUBLE_EQ(list->scrollY, 430 - 28 * 26);
    Hold({kit::kKeyUp}, 25 + 3 * 30);
    EXPECT_EQ(session.scene().selectedIndex, 0);
    EXPECT_DOUBLE_EQ(list->scrollY, 0.0);
}

TEST_F(HeldKeysTest, OtherHeldKeysActOnce) {
    Hold({kit::kKeyLeftAlt, kit::kKeyDown}, 60);
    EXPECT_EQ(session.scene().selectedIndex, 1);
    EXPECT_EQ(session.scene().supplyList[1].name, "A");
    Hold({kit::kKeyLeftControl, kit::kKeyN}, 60);
    EXPECT_EQ(session.scene().supplyList.size(), 27u);
    EXPECT_TRUE(SelectionInView()) << "the added supply is shown";
}

struct CloseCase {
    const char* name;
    std::function<void(UserSession&)> close;
};

void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }

class KeyHelpTest : public testing::TestWithParam<CloseCase> {
protected:
    void SetUp() override {
        session.Start();
        session.Press(kit::kKeyF1);
        ASSERT_TRUE(session.scene().keyHelp->Shown());
    }
    UserSession session{LetteredSupplies(3)};
};

// The input that closes the list does nothing else.
TEST_P(KeyHelpTest, ClosesOnAnyKeyOrClickWhichDoesNothingElse) {
    const WorkState before = session.Work();
    session.program().KeyDown(kit::kKeyLeftShift);
    session.program().Step(2);
    session.program().KeyUp(kit::kKeyLeftShift);
    EXPECT_TRUE(session.scene().keyHelp->Shown()) << "Shift alone leaves it";
    GetParam().close(session);
    EXPECT_FALSE(session.scene().keyHelp->Shown());
    EXPECT_EQ(session.Work().edit, before.edit);
    EXPECT_EQ(session.Work().list, before.list);
    EXPECT_EQ(session.Work().selected, before.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Closers, KeyHelpTest,
    testing::Values(CloseCase{"Escape", [](UserSession& s) { s.Press(kit::kKeyEscape); }},
                    CloseCase{"Space", [](UserSession& s) { s.Press(kit::kKeySpace); }},
                    CloseCase{"Delete", [](UserSession& s) { s.Press(kit::kKeyDelete); }},
                    CloseCase{"F1", [](UserSession& s) { s.Press(kit::kKeyF1); }},
                    CloseCase{"ClickOnGenerate", [](UserSession& s) { s.Click(kGenerate); }},
                    CloseCase{"ClickOnARow", [](UserSession& s) { s.Click(Row(2)); }}),
    RowName());

}  // namespace
