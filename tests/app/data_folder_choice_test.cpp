// Where the tool reads its data when the command line names no folder, and
// what a start says when the folder holds no data at all.
#include "app/data_folder_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/user_data_folder.h"
#include "parameter_names.h"
#include "run_command.h"
#include "scoped_data_folder.h"
#include "scoped_environment.h"
#include "error_output.h"
#include "platform_limits.h"
#include "read_only_path.h"
#include "shell/kit/kit_encoding.h"
#include "shell/os/os.h"

namespace fs = std::filesystem;

namespace {

const char kCardMaster[] = "Melodies/Note/CardDataMaster.csv";

struct ChoiceCase {
    const char* name;
    std::vector<std::string> filesHere;  // in the working directory
    bool staysHere;                      // else: the user's data folder
};

// The working directory is work/; a program at bin/ has its sample pack
// beside it, and the user's data folder is under xdg/.
class DefaultDataFolderTest : public testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override {
        if (!GetParam().staysHere) {
            if (const auto why = WhyNoXdgDataFolder()) GTEST_SKIP() << *why;
        }
        folder.WriteFile("bin/bwk-supply-maker", "");
        folder.WriteFile(std::string("bin/sample-data/") + kCardMaster, "sample master\r\n");
        fs::create_directories(Under("work"));
        for (const std::string& file : GetParam().filesHere) folder.WriteFile("work/" + file, "");
        ASSERT_EQ(chdir(Under("work").c_str()), 0);
    }
    std::string Under(const std::string& relative) const { return folder.Path() + "/" + relative; }

    ScopedDataFolder folder;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", Under("xdg").c_str()};
};

TEST_P(DefaultDataFolderTest, IsTheCurrentFolderWhenItHoldsDataElseTheUsersFolder) {
    EnterDefaultDataFolder(Under("bin/bwk-supply-maker"));
    const fs::path expected = GetParam().staysHere ? Under("work") : Under("xdg/bwk-supply-maker");
    EXPECT_EQ(fs::current_path(), expected);
    EXPECT_EQ(fs::exists(Under("xdg/bwk-supply-maker/") + kCardMaster), !GetParam().staysHere);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DefaultDataFolderTest,
    testing::Values(ChoiceCase{"CardMaster", {kCardMaster}, true},
                    ChoiceCase{"FallbackCardMaster", {"Historia/Note/CardDataMaster.csv"}, true},
                    ChoiceCase{"SupplyDataBaseOnly", {"Baggage/Misc/SupplyDataBase.csv"}, true},
                    ChoiceCase{"ArchiveOnly", {"Melodies.dat"}, true},
                    ChoiceCase{"Nothing", {}, false},
                    ChoiceCase{"PicturesOnly", {"Book/ui/loading.png"}, false}),
    RowName());

// A data folder that cannot take new files (a read-only medium, a folder
// under Program Files) cannot keep the user's changes: with portable use
// (Windows) its data goes to the user's data folder, which the start uses
// instead, saying where. The data folder is the program's own, bin/, which
// holds the user's list beside the program and its sample pack.
struct ReadOnlyCase {
    const char* name;
    const char* workingFolder;  // bin, or an empty folder
    const char* readOnly;       // made read-only; nullptr: none
    bool portableUse;
    bool moves;  // to the user's data folder
    // The user's folder holds a list from earlier runs, which it keeps: only
    // what it lacks comes from the data folder.
    bool earlierList = false;
};

class ReadOnlyDataFolderTest : public testing::TestWithParam<ReadOnlyCase> {
protected:
    void SetUp() override {
        if (const auto why = WhyNoXdgDataFolder()) GTEST_SKIP() << *why;
        folder.WriteFile("bin/bwk-supply-maker", "program");
        folder.WriteFile(std::string("bin/") + kCardMaster, "master\r\n");
        folder.WriteFile(std::string("bin/") + kDataBase, "the user's list\r\n");
        folder.WriteFile("bin/Book.dat", "archive");
        folder.WriteFile(std::string("bin/sample-data/") + kDataBase, "sample list\r\n");
        fs::create_directories(Under("empty"));
        if (GetParam().earlierList) {
            folder.WriteFile(std::string("xdg/bwk-supply-maker/") + kDataBase, "earlier\r\n");
        }
        if (GetParam().readOnly) {
            const std::string why = MakeReadOnly(Under(GetParam().readOnly), 0555);
            if (!why.empty()) GTEST_SKIP() << why;
            madeReadOnly = true;
        }
        ASSERT_EQ(chdir(Under(GetParam().workingFolder).c_str()), 0);
    }
    void TearDown() override {
        if (madeReadOnly) {
            EXPECT_EQ(MakeWritable(Under(GetParam().readOnly), 0755), "");
        }
    }
    std::string Under(const std::string& relative) const { return folder.Path() + "/" + relative; }

    static constexpr char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";
    ScopedDataFolder folder;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", Under("xdg").c_str()};
    bool madeReadOnly = false;
};

TEST_P(ReadOnlyDataFolderTest, GivesItsDataToTheUsersFolderAndSaysWhere) {
    const std::string userFolder = Under("xdg/bwk-supply-maker");
    testing::internal::CaptureStderr();
    EnterDefaultDataFolder(Under("bin/bwk-supply-maker"), GetParam().portableUse);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::optional<std::string> notice = TakeDataFolderNotice();
    EXPECT_FALSE(TakeDataFolderNotice()) << "the notice is taken once";
    if (!GetParam().moves) {
        EXPECT_EQ(fs::current_path(), fs::path(Under("bin")));
        EXPECT_EQ(said, "");
        EXPECT_FALSE(notice);
        return;
    }
    EXPECT_EQ(fs::current_path(), fs::path(userFolder));
    EXPECT_EQ(folder.ReadFile(std::string("xdg/bwk-supply-maker/") + kDataBase),
              GetParam().earlierList ? "earlier\r\n" : "the user's list\r\n");
    EXPECT_TRUE(fs::exists(userFolder + "/" + kCardMaster));
    EXPECT_TRUE(fs::exists(userFolder + "/Book.dat"));
    EXPECT_FALSE(fs::exists(userFolder + "/bwk-supply-maker")) << "only the data is copied";
    EXPECT_FALSE(fs::exists(userFolder + "/sample-data"));
    EXPECT_THAT(said, ErrorOutputMatches("the folder " + RegexLiteral(Under("bin")) +
                                         " cannot keep your changes \\(.+\\): your data is kept in " +
                                         RegexLiteral(userFolder) + "\n$"));
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(kit::Utf8ToCp932(userFolder)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ReadOnlyDataFolderTest,
    testing::Values(ReadOnlyCase{"ProgramFolderStartedThere", "bin", "bin", true, true},
                    ReadOnlyCase{"ProgramFolderStartedElsewhere", "empty", "bin", true, true},
                    ReadOnlyCase{"DatabaseFolder", "bin", "bin/Baggage/Misc", true, true},
                    ReadOnlyCase{"UsersFolderFromEarlierRuns", "bin", "bin", true, true, true},
                    ReadOnlyCase{"Writable", "bin", nullptr, true, false},
                    ReadOnlyCase{"WithoutPortableUse", "bin", "bin", false, false}),
    RowName());

// A path as the platform writes it to its user (backslashes on Windows).
std::string AsShown(const std::string& path) { return fs::u8path(path).make_preferred().u8string(); }

// The start finds no data: status 255 and a message that names the folder
// and the options that choose one.
class NoDataStartTest : public testing::Test {
protected:
    void ExpectNoDataExit(std::vector<std::string> arguments, const std::string& folderTried) {
        CommandArguments command("bwk-supply-maker", arguments);
        EXPECT_EXIT(std::exit(RunCommandLine(command.argc(), command.argv())),
                    testing::ExitedWithCode(255),
                    ErrorOutputMatches("ERROR: " + std::string(u8"データが見つかりません") + "(.|\n)*" +
                                       AnyTestFolder(folderTried) +
                                       "\n(.|\n)*--data-dir(.|\n)*--user-data"));
    }
    // The path as shown, as a pattern in which the test's temporary folder
    // may have any name: a Windows death test runs in a new process, which
    // makes a folder of its own.
    std::string AnyTestFolder(const std::string& path) const {
        const std::string name = RegexLiteral(fs::u8path(folder.Path()).filename().u8string());
        std::string pattern = RegexLiteral(AsShown(path));
        pattern.replace(pattern.find(name), name.size(), "[^\\\\/\n]+");
        return pattern;
    }
    ScopedDataFolder folder;
};

TEST_F(NoDataStartTest, DataDirWithoutDataNamesThatFolder) {
    fs::create_directory(folder.Path() + "/empty");
    ExpectNoDataExit({"--data-dir", "empty"}, folder.Path() + "/empty");
}

TEST_F(NoDataStartTest, NoDataAnywhereNamesTheCurrentFolder) {
    if (fs::exists(InstalledSamplePackPath())) GTEST_SKIP() << "an installed sample pack";
    ScopedEnvironment dataHome("XDG_DATA_HOME", (folder.Path() + "/xdg").c_str());
    ExpectNoDataExit({}, folder.Path());
}

// Without a sample pack the start names where the pack should be: the
// installed data folder, or on Windows the folder beside the .exe.
TEST_F(NoDataStartTest, NoSamplePackNamesWhereItBelongs) {
    if (fs::exists(InstalledSamplePackPath())) GTEST_SKIP() << "an installed sample pack";
    ScopedEnvironment dataHome("XDG_DATA_HOME", (folder.Path() + "/xdg").c_str());
    const std::string packFolder =
        InstalledSamplePackPath().empty()
            ? (fs::u8path(os::ExecutablePath()).parent_path() / "sample-data").u8string()
            : InstalledSamplePackPath();
    CommandArguments command("bwk-supply-maker", {});
    EXPECT_EXIT(std::exit(RunCommandLine(command.argc(), command.argv())),
                testing::ExitedWithCode(255),
                ErrorOutputMatches("no sample pack(.|\n)*" + RegexLiteral(AsShown(packFolder))));
}

TEST(UsageTest, TheWindowsUsageLineListsBothFolderOptions) {
    const CommandResult result = RunCommand(RunCommandLine, "bwk-supply-maker", {"--help"});
    EXPECT_NE(result.out.find("Usage: bwk-supply-maker [--data-dir DIR | --user-data]\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
