// The main screen through the real frame loop: commands raised by clicks on
// the scene's and the list's buttons, and what they do to the scene's data
// and the database file.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/session_file.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/event_manager.h"
#include "shell/shift_jis_text.h"

namespace {

using namespace layout;

const char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";

// Builds the database text: a title line, a header line, two fixed rows with IDs 1 and 2 in Shift
// JIS, then the given rows, all joined with CRLF. Only the given rows reach supplyList; the tests
// expect exactly A, B, C.
std::string DataBaseFile(const std::vector<std::string>& supplyLines) {
    std::vector<std::string> lines = {
        "SupplyDataBase,,,,,,,,,,,",
        "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10",
        ShiftJis("1,カスタム,1,1,1,1,1,1,1,1,1,1"), ShiftJis("2,ランダム,1,1,1,1,1,1,1,1,1,1")};
    lines.insert(lines.end(), supplyLines.begin(), supplyLines.end());
    return CrLfLines(lines);
}

// Each supply has ten distinct cards. A holds 18 to 27 in order, so card 20 sits in slot 2 and
// card 25 in slot 7.
const std::vector<std::string> kThreeSupplies = {
    "3,A,18,19,20,21,22,23,24,25,26,27",
    "4,B,28,29,30,31,32,33,34,35,36,37",
    "5,C,38,39,40,41,42,43,44,45,46,47",
};

// kStartLater lets a test write the database before the program starts.
class MainSceneTest : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& supplies) {
        program.folder().WriteFile(kDataBase, DataBaseFile(supplies));
        ASSERT_TRUE(program.Start());
        // One frame runs so that the scene has loaded the list before the test looks at it.
        program->Step();
    }
    Sequence_Main& scene() { return program->scene(); }
    // A click on a button, and the frame in which the scene takes its command.
    void Click(Point point) {
        program->ClickAt(point.x, point.y);
        program->MoveMouse(kNowhere.x, kNowhere.y);
        program->Step();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const CSupplyData& supply : scene().supplyList) names.push_back(supply.name);
        return names;
    }
    SamplePackProgram program{SamplePackProgram::kStartLater};
};

TEST_F(MainSceneTest, StartsWithTheFirstSupplyInTheEditBuffer) {
    Start(kThreeSupplies);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(scene().selectedIndex, 0);
    EXPECT_EQ(scene().editSupply, scene().supplyList[0]);
    EXPECT_FALSE(scene().edited);
}

// Up from index 1 swaps A and B, and the selection follows to 0. Up at the first row and Down at
// the last row leave both the list and the selection as they were.
TEST_F(MainSceneTest, UpAndDownMoveTheSelectedSupplyAndStopAtTheEnds) {
    Start(kThreeSupplies);
    scene().selectedIndex = 1;
    Click(kUpButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(scene().selectedIndex, 0);
    Click(kUpButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C"}));
    Click(kDownButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(scene().selectedIndex, 1);
    scene().selectedIndex = 2;
    Click(kDownButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(scene().selectedIndex, 2);
}

TEST_F(MainSceneTest, DeleteKeepsTheSelectionInsideAndNeverRemovesTheLastSupply) {
    struct Case {
        int selected;
        std::vector<std::string> names;
        int selectedAfter;
    };
    // Deleting the last of three rows moves the selection to the new last row, 1. Deleting the
    // middle row keeps index 1, which now points at C.
    for (const Case& c : {Case{2, {"A", "B"}, 1}, Case{1, {"A", "C"}, 1}}) {
        Start(kThreeSupplies);
        scene().selectedIndex = c.selected;
        Click(kDeleteButton);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(scene().selectedIndex, c.selectedAfter);
        program.Stop();
        // The unsaved list would come back at the next start; each case starts afresh.
        std::remove(kSessionFilePath);
    }
    // With a single supply, Delete is refused.
    Start({kThreeSupplies[0]});
    Click(kDeleteButton);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

// The buttons reach into the lowest pixels of the band of rows; a click there
// belongs to the button alone and leaves the selection where it was.
TEST_F(MainSceneTest, AClickOnTheTopEdgeOfAListButtonSelectsNoRow) {
    // Both heights must hit the button. The expected B, C shows that A was deleted at the start
    // selection 0, so the click selected no row.
    for (int y : {kDeleteButton.y - 14, kDeleteButton.y - 12}) {
        Start(kThreeSupplies);
        Click({kDeleteButton.x, y});
        EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C"})) << "y " << y;
        program.Stop();
        std::remove(kSessionFilePath);
    }
}

TEST_F(MainSceneTest, AddAppendsTheEditBufferAsANewSupplyAndSelectsIt) {
    Start(kThreeSupplies);
    // The edit buffer is changed and marked edited first. New copies its cards but gives the fixed
    // name, and edited stays true.
    scene().editSupply.cards[0] = 60;
    scene().edited = true;
    Click(kNewButton);
    ASSERT_EQ(scene().supplyList.size(), 4u);
    EXPECT_EQ(scene().supplyList[3].name, ShiftJis("新しいサプライ"));
    EXPECT_EQ(scene().supplyList[3].cards[0], 60);
    EXPECT_EQ(scene().editSupply.name, ShiftJis("新しいサプライ"));
    EXPECT_EQ(scene().selectedIndex, 3);
    EXPECT_TRUE(scene().edited);
}

// Generate changes the buffer and sets edited. Reflect copies the buffer into the selected row and
// clears edited. Save writes the whole list, and the row keeps ID 3 on a CRLF-ended line.
TEST_F(MainSceneTest, GenerateReflectAndSaveWriteTheEditedSupply) {
    Start(kThreeSupplies);
    CSupplyData before = scene().editSupply;
    Click(kGenerateButton);
    EXPECT_TRUE(scene().edited);
    EXPECT_NE(scene().editSupply, before);
    Click(kReflectButton);
    EXPECT_FALSE(scene().edited);
    EXPECT_EQ(scene().supplyList[0], scene().editSupply);
    Click(kSaveButton);
    EXPECT_EQ(program.folder().ReadFile(kDataBase), FormatSupplyDataBase(scene().supplyList));
    const CSupplyData& saved = scene().supplyList[0];
    std::string line = "3,A";
    for (int16_t card : saved.cards) line += "," + std::to_string(card);
    EXPECT_NE(program.folder().ReadFile(kDataBase).find(line + "\r\n"), std::string::npos);
}

// The expected counts mean the timer drops by two per frame. The values 118, 116 and so on down to
// 2 make 59 frames, and with the save frame that is 60 drawn. The alpha timer × 4.25 reaches 255
// at 60, so 118 down to 60 gives 30 opaque frames, plus the save frame makes 31.
TEST_F(MainSceneTest, SavedNoticeIsOpaqueForThirtyOneFramesAndGoneAfterSixty) {
    Start(kThreeSupplies);
    program->ClickAt(kSaveButton.x, kSaveButton.y);
    ASSERT_EQ(scene().savedMessageTimer, 118);  // the save frame drew once already
    int drawn = 1, opaque = 1;
    while (scene().savedMessageTimer > 0) {
        if (scene().savedMessageTimer * 4.25 >= 255) ++opaque;
        program->Step();
        ++drawn;
    }
    EXPECT_EQ(drawn, 60);
    EXPECT_EQ(opaque, 31);
}

// The press frame and the release frame both run. Only the third Step reports that the tool ended.
TEST_F(MainSceneTest, TheQuitButtonEndsTheNextFrame) {
    Start(kThreeSupplies);
    program->MoveMouse(kQuitButton.x, kQuitButton.y);
    program->PressLeft();
    EXPECT_TRUE(program->Step());
    program->ReleaseLeft();
    EXPECT_TRUE(program->Step());  // takes the button's event, raises the quit event
    EXPECT_FALSE(program->Step());
}

// The move-up fails at index 0, and the reflect queued behind it waits a frame. The name is set
// before either step, so the reflect copies "X".
TEST_F(MainSceneTest, CommandsAfterOneThatCannotApplyWaitForTheNextFrame) {
    Start(kThreeSupplies);
    RaiseEvent("t", 1, kEventMoveUp, 1);  // cannot apply: the first supply is selected
    RaiseEvent("t", 1, kEventReflect, 1);
    scene().editSupply.name = "X";
    program->Step();
    EXPECT_EQ(scene().supplyList[0].name, "A");
    program->Step();
    EXPECT_EQ(scene().supplyList[0].name, "X");
}

// With an empty list, delete, up, down, reflect and a row click change nothing, and the index
// stays 0. New adds one supply, which then cannot be deleted.
TEST_F(MainSceneTest, AnEmptyDataBaseGivesAnEmptyListThatOnlyAddChanges) {
    Start({});
    EXPECT_TRUE(scene().supplyList.empty());
    EXPECT_EQ(scene().editSupply, CSupplyData());
    for (Point button : {kDeleteButton, kUpButton, kDownButton, kReflectButton}) Click(button);
    program->ClickAt(100, 100);  // a row click on no row
    EXPECT_TRUE(scene().supplyList.empty());
    EXPECT_EQ(scene().selectedIndex, 0);
    Click(kNewButton);
    ASSERT_EQ(scene().supplyList.size(), 1u);
    EXPECT_EQ(scene().selectedIndex, 0);
    Click(kDeleteButton);
    EXPECT_EQ(scene().supplyList.size(), 1u);
}

// PutCard swaps with the slot that already holds the card. Putting a card where it already sits is
// no edit.
TEST_F(MainSceneTest, PutCardExchangesWithTheSlotThatHeldTheCard) {
    Start(kThreeSupplies);
    Sequence_Main& main = scene();
    main.PutCard(2, 20);  // slot 2 holds 20 already
    EXPECT_FALSE(main.edited);
    main.PutCard(2, 25);  // 25 sits in slot 7
    EXPECT_TRUE(main.edited);
    EXPECT_EQ(main.editSupply.cards[2], 25);
    EXPECT_EQ(main.editSupply.cards[7], 20);
}

// Setting the same name leaves edited false. Only a different name counts as an edit.
TEST_F(MainSceneTest, SetSupplyNameMarksOnlyARealChange) {
    Start(kThreeSupplies);
    scene().SetSupplyName("A");
    EXPECT_FALSE(scene().edited);
    scene().SetSupplyName("AB");
    EXPECT_TRUE(scene().edited);
    EXPECT_EQ(scene().editSupply.name, "AB");
}

}  // namespace
