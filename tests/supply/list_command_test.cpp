/*
 * Tests the list command, which reads the supply database of a data folder and prints each supply
 * as a tab-separated line or, with --json, as an array of objects. Each run goes through List,
 * which calls RunListCommand with a DataFolderChoice whose user-data hook only records that it was
 * asked and declines. The fixture writes a 60-card master and two supplies before each test and
 * clears the global card catalogue afterwards.
 */
#include "supply/list_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "run_command.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"
#include "temporary_folder.h"

namespace {

// Set by RefuseUserData; the refusal test resets it before each row.
bool userDataAsked = false;

// Declines to enter user data, so a run with --user-data ends with status 1 instead of reading any
// folder.
bool RefuseUserData() {
    userDataAsked = true;
    return false;
}

// Captures the status and the standard output and error of one run under the command name "list".
CommandResult List(const std::vector<std::string>& arguments) {
    return RunCommand(
        [](int argc, char** argv) {
            DataFolderChoice choice;
            choice.enterUserData = RefuseUserData;
            return RunListCommand(argc, argv, choice);
        },
        "list",
        arguments);
}

// A data folder with a card master of 60 cards and the supplies.
class ListCommandTest : public testing::Test {
protected:
    void SetUp() override {
        data.WriteFile("Melodies/Note/CardDataMaster.csv", SampleCardMaster(60));
        // The Shift JIS name checks that the output is decoded back to UTF-8; Supply gives ten
        // consecutive cards starting at the number given, so 20 to 29 here.
        CSupplyData named = Supply(ShiftJis(u8"\u6714\u306e\u5e02"), 20);
        CSupplyData unknown = Supply("Far, away", 18);
        // Card 99 lies beyond the 60-card master, so the JSON gives it a null name and cost.
        unknown.cards[9] = 99;
        data.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase({named, unknown}));
    }
    void TearDown() override { cardCatalogue.clear(); }

    ScopedDataFolder here;
    TemporaryFolder data;
};

TEST_F(ListCommandTest, OneLinePerSupplyWithNumberNameAndCards) {
    const CommandResult result = List({"--data-dir", data.Path()});
    ASSERT_EQ(result.status, 0) << result.err;
    // The comma in "Far, away" is printed as a fullwidth comma.
    EXPECT_EQ(result.out,
              u8"1\t\u6714\u306e\u5e02\t20 21 22 23 24 25 26 27 28 29\n"
              u8"2\tFar\uff0c away\t18 19 20 21 22 23 24 25 26 99\n");
}

TEST_F(ListCommandTest, AListThatEndsEarlySaysWhereOnStandardError) {
    // The rows appended after supply A are too short; listing keeps A, still exits with 0, and
    // names the file and row on standard error.
    data.WriteFile(kSupplyDataBasePath,
                   FormatSupplyDataBase({Supply("A", 18)}) + CrLfLines({"4,B,18", "5,C,1"}));
    const CommandResult result = List({"--data-dir", data.Path()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1\tA\t18 19 20 21 22 23 24 25 26 27\n");
    EXPECT_NE(result.err.find(u8"SupplyDataBase.csvの6行目の項目が12個より少ない"),
              std::string::npos)
        << result.err;
}

TEST_F(ListCommandTest, JsonHoldsNamesAndCostsAndNullForUnknownCards) {
    const CommandResult result = List({"--json", "--data-dir", data.Path()});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json array = nlohmann::json::parse(result.out);
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array[0]["name"], u8"\u6714\u306e\u5e02");
    ASSERT_EQ(array[0]["cards"].size(), 10u);
    for (int slot = 0; slot < 10; ++slot) {
        const nlohmann::json& card = array[0]["cards"][slot];
        EXPECT_EQ(card["number"], 20 + slot);
        EXPECT_EQ(card["name"], "Card" + std::to_string(20 + slot));
        EXPECT_EQ(card["cost"], SampleWeight(20 + slot));
    }
    const nlohmann::json& unknown = array[1]["cards"][9];
    EXPECT_EQ(unknown["number"], 99);
    EXPECT_TRUE(unknown["name"].is_null());
    EXPECT_TRUE(unknown["cost"].is_null());
}

TEST_F(ListCommandTest, EmptyDatabaseGivesNoLinesAndAnEmptyArray) {
    data.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase({}));
    EXPECT_EQ(List({"--data-dir", data.Path()}).out, "");
    EXPECT_EQ(nlohmann::json::parse(List({"--data-dir", data.Path(), "--json"}).out),
              nlohmann::json::array());
}

TEST(ListCommand, RefusalsGiveStatusAndOneLineWhy) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    };
    // The empty message of the last row matches any error text, since find("") returns 0.
    const std::vector<Case> cases = {
        {{"--bogus"}, 2, "unknown argument: --bogus"},
        {{"--data-dir"}, 2, "--data-dir needs a folder"},
        {{"--data-dir", "/nonexistent/bwk"}, 2, "cannot open the data folder"},
        {{"--data-dir", "/tmp", "--user-data"}, 2, "exclude each other"},
        {{"--user-data"}, 1, ""},
    };
    ScopedDataFolder here;
    for (const Case& row : cases) {
        userDataAsked = false;
        const CommandResult result = List(row.arguments);
        EXPECT_EQ(result.status, row.status) << row.arguments[0];
        EXPECT_TRUE(result.out.empty()) << row.arguments[0];
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        // The hook is reached only by the row with status 1; the argument errors end the run
        // before it.
        EXPECT_EQ(userDataAsked, row.status == 1) << row.arguments[0];
    }
}

}  // namespace
