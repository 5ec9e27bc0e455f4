// Quitting keeps unsaved work for the next start, and only unsaved work: the
// session file after each change, after a quit in each of its ways, and at
// the next start, where a damaged file is passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "data/temporary_file_name.h"
#include "data/session_file.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_system.h"
#include "shell/shift_jis_text.h"
#include "supply/generator.h"
#include "user_session.h"

namespace {

// Both notices are kept in Shift JIS because noticeText is compared byte for byte.
const std::string kRestored = ShiftJis("保存されていない変更を復元しました");
const std::string kCannotKeep = ShiftJis("変更を一時保存できません。セーブしてください");
// No slot locked; the rules and both card ranges on.
const std::vector<unsigned char> kSwitchesAtFirstStart = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1};

// The same user and folder live through every Start in a test, so a second Start is a restart on
// the files the first run left.
class SessionRestoreTest : public ::testing::Test {
protected:
    SessionRestoreTest() : user(LetteredSupplies(4)) {}
    void Start() {
        user.Start();
        ASSERT_TRUE(user.program().started());
    }
    std::string DataBase() const { return user.folder().ReadFile(kSupplyDataBasePath); }
    bool HasSessionFile() const { return user.folder().Exists(kSessionFilePath); }
    // A file that does not parse gives an empty optional, which compares unequal to any session.
    std::optional<SessionRecord> SessionFile() const {
        std::string error;
        return ParseSession(user.folder().ReadFile(kSessionFilePath), GeneratorSwitches::kCount,
                            &error);
    }
    // Everything a restart must bring back: a reflected change, a plain
    // selection, a lock, a rule switch and an edit with a typed name.
    void WorkWithoutSaving() {
        user.Click(kGenerate);
        user.Click(kReflect);
        user.Click(Row(2));
        // Locking slot 3 is what the quit test checks as switches[3].
        user.Click(SlotLock(3));
        user.Click(kRulesSwitch);
        user.Click(kGenerate);
        user.TypeName("Dusk");
        // Enter confirms the typed name before the quit.
        user.Press(kit::kKeyEnter);
    }

    UserSession user;
};

class QuitWayTest : public SessionRestoreTest, public ::testing::WithParamInterface<QuitWay> {};

// The quit must leave the database unchanged. The restart must bring back the whole session, with
// the restore notice and a window title that starts with "* ".
TEST_P(QuitWayTest, KeepsUnsavedWorkForTheNextStartAndLeavesTheDataBaseAlone) {
    Start();
    const std::string dataBase = DataBase();
    WorkWithoutSaving();
    const SessionRecord atQuit = user.scene().CurrentSession();
    ASSERT_TRUE(atQuit.work.edited);
    ASSERT_EQ(atQuit.switches[3], 1);
    ASSERT_TRUE(user.Quit(GetParam()));
    EXPECT_EQ(DataBase(), dataBase);

    Start();
    EXPECT_EQ(user.scene().CurrentSession(), atQuit);
    EXPECT_EQ(user.scene().editSupply.name, "Dusk");
    EXPECT_EQ(user.scene().noticeText, kRestored);
    EXPECT_GT(user.scene().noticeTimer, 0);
    EXPECT_EQ(kit::GetWindowTitle().rfind("* ", 0), 0u);
    EXPECT_EQ(DataBase(), dataBase);
}

// The names are indexed by the enum's integer value.
std::string QuitWayName(const ::testing::TestParamInfo<QuitWay>& info) {
    static const char* const kNames[] = {"CtrlQ", "QuitButton", "CloseBox"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitWayTest,
                         ::testing::Values(QuitWay::kCtrlQ, QuitWay::kQuitButton,
                                           QuitWay::kCloseBox),
                         QuitWayName);

// A name typed without Enter still survives the quit and counts as an edit.
TEST_F(SessionRestoreTest, ANameBeingTypedAtTheQuitIsKept) {
    Start();
    user.TypeName("Eve");
    ASSERT_TRUE(user.Quit());
    Start();
    EXPECT_EQ(user.scene().editSupply.name, "Eve");
    EXPECT_TRUE(user.scene().edited);
}

// After each click, once the session file has settled, the file must parse to the scene's current
// session while the database stays untouched.
TEST_F(SessionRestoreTest, SoonAfterEveryChangeTheFileHoldsTheWorkSoFar) {
    Start();
    const std::string dataBase = DataBase();
    for (Point click : {kGenerate, SlotLock(0), kReflect, kNew, Row(0)}) {
        user.Click(click);
        user.SettleSessionFile();
        EXPECT_EQ(SessionFile(), user.scene().CurrentSession());
    }
    EXPECT_EQ(DataBase(), dataBase);
}

struct CleanQuit {
    const char* name;
    std::function<void(UserSession&)> work;
};

class CleanQuitTest : public SessionRestoreTest, public ::testing::WithParamInterface<CleanQuit> {};

// After each of these runs, a quit leaves no session file and the restart is fresh. Selection,
// locks and rule switches do not count as unsaved work, so they come back at their first-start
// values.
TEST_P(CleanQuitTest, LeavesNoTraceAndTheNextStartIsFresh) {
    Start();
    GetParam().work(user);
    const std::string dataBase = DataBase();
    const std::vector<CSupplyData> list = user.scene().supplyList;
    ASSERT_TRUE(user.Quit());
    EXPECT_FALSE(HasSessionFile());

    Start();
    EXPECT_EQ(user.scene().supplyList, list);
    EXPECT_EQ(user.scene().selectedIndex, 0);
    EXPECT_EQ(user.scene().editSupply, list[0]);
    EXPECT_FALSE(user.scene().edited);
    EXPECT_EQ(user.scene().CurrentSession().switches, kSwitchesAtFirstStart);
    EXPECT_EQ(user.scene().noticeTimer, 0);
    EXPECT_EQ(kit::GetWindowTitle().rfind("* ", 0), std::string::npos);
    EXPECT_EQ(DataBase(), dataBase);
}

const CleanQuit kCleanQuits[] = {
    {"NothingDone", [](UserSession&) {}},
    {"OnlyASelectionAndSwitches",
     [](UserSession& u) {
         u.Click(Row(2));
         u.Click(SlotLock(1));
         u.Click(kRulesSwitch);
     }},
    {"ChangesUndone",
     [](UserSession& u) {
         u.Click(kGenerate);
         u.Click(kReflect);
         // Two undos take back the reflect and the generate, so the list matches the saved one
         // again.
         u.PressWithCtrl(kit::kKeyZ);
         u.PressWithCtrl(kit::kKeyZ);
     }},
    {"ChangesSaved",
     [](UserSession& u) {
         u.Click(kGenerate);
         u.Click(kReflect);
         u.Click(kSave);
     }},
};

INSTANTIATE_TEST_SUITE_P(After, CleanQuitTest, ::testing::ValuesIn(kCleanQuits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionRestoreTest, ADamagedFileIsPassedOverWithOneLine) {
    // The file's first line reads like a header but the record is incomplete. The start gives one
    // line naming the path and loads only the database.
    user.folder().WriteFile(kSessionFilePath, "BWK-SUPPLY-MAKER SESSION 1\nswitches 1\n");
    ::testing::internal::CaptureStderr();
    Start();
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find(kSessionFilePath), std::string::npos) << messages;
    EXPECT_EQ(user.scene().supplyList, LetteredSupplies(4));
    EXPECT_EQ(user.scene().editSupply, LetteredSupplies(4)[0]);
    EXPECT_FALSE(user.scene().edited);
    EXPECT_EQ(user.scene().noticeTimer, 0);
    ASSERT_TRUE(user.Quit());
    EXPECT_FALSE(HasSessionFile()) << "a quit with nothing unsaved removes it";
}

TEST_F(SessionRestoreTest, AWriteTheDiskRefusesIsReportedOnceAndTheWorkGoesOn) {
    Start();
    // Putting a file where the folder was makes every session-file write fail. Two changes still
    // give only one stderr line, and the notice asks for a save.
    ASSERT_EQ(std::rename("Baggage/Misc", "Baggage/Misc.kept"), 0);
    user.folder().WriteFile("Baggage/Misc", "a file where the folder was");
    ::testing::internal::CaptureStderr();
    user.Click(kGenerate);
    user.SettleSessionFile();
    user.Click(kGenerate);
    user.SettleSessionFile();
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find(kSessionFilePath), std::string::npos) << messages;
    EXPECT_EQ(user.scene().noticeText, kCannotKeep);

    // Once the folder is back, the next change writes the session file again.
    ASSERT_EQ(std::remove("Baggage/Misc"), 0);
    ASSERT_EQ(std::rename("Baggage/Misc.kept", "Baggage/Misc"), 0);
    user.Click(kGenerate);
    user.SettleSessionFile();
    EXPECT_EQ(SessionFile(), user.scene().CurrentSession());
}

// A kill during a write leaves the temporary file beside the session file;
// the session file itself is the last complete one, or there is none.
TEST_F(SessionRestoreTest, AHalfWrittenTemporaryFileIsPassedOver) {
    const std::string halfWritten = TemporaryFilePath(kSessionFilePath, 0, 31337);
    // A truncated record is left under a temporary name beside the session file.
    user.folder().WriteFile(halfWritten, "BWK-SUPPLY-MAKER SESSION 1\nswitches 00000");
    ::testing::internal::CaptureStderr();
    Start();
    // The start removes it, as a save of no running process, and says so.
    const std::string messages = ::testing::internal::GetCapturedStderr();
    // The start may stay silent, or its message must begin with the removal of that path.
    EXPECT_TRUE(messages.empty() ||
                messages.rfind("bwk-supply-maker: removed " + halfWritten, 0) == 0)
        << messages;
    EXPECT_EQ(user.scene().supplyList, LetteredSupplies(4));
    // Moving the first row down makes the list differ from the database, so the quit keeps a
    // session.
    user.Click(kDown);
    const SessionRecord moved = user.scene().CurrentSession();
    ASSERT_TRUE(user.Quit());

    // A fresh leftover before the restart must not replace the session that the quit kept.
    user.folder().WriteFile(halfWritten, "BWK-SUPPLY-MAKER SESSION 1\nswitches 00000");
    Start();
    EXPECT_EQ(user.scene().CurrentSession(), moved);
}

}  // namespace
