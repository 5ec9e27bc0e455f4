#include "supply/generate_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "run_command.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_random.h"
#include "supply/generator.h"

namespace {

CommandResult Generate(const std::vector<std::string>& arguments) {
    return RunCommand(RunGenerateCommand, "generate", arguments);
}

std::vector<std::vector<int>> Lines(const std::string& out) {
    std::vector<std::vector<int>> lines;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream numbers(line);
        lines.emplace_back();
        for (int card; numbers >> card;) lines.back().push_back(card);
    }
    return lines;
}

class GenerateCommandTest : public testing::Test {
protected:
    void SetUp() override {
        folder.WriteFile("Melodies/Note/CardDataMaster.csv", SampleCardMaster(80));
    }
    void TearDown() override { cardCatalogue.clear(); }

    ScopedDataFolder folder;
};

TEST_F(GenerateCommandTest, PrintsOneLineOfTenCardsPerRun) {
    const CommandResult result =
        Generate({"--data-dir", folder.Path(), "--seed", "7", "--count", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::vector<int>> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 10u);
    EXPECT_EQ(result.out.find("  "), std::string::npos);
}

TEST_F(GenerateCommandTest, SameSeedGivesWhatTheGeneratorGives) {
    const CommandResult result = Generate({"--seed", "42", "--count", "2", "--no-62-up"});
    ASSERT_EQ(result.status, 0) << result.err;
    kit::SeedRandom(42);
    GeneratorSwitches switches;
    switches.range62Up = 0;
    CSupplyData supply;
    std::string expected;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(GenerateSupply(supply, switches));
        for (int slot = 0; slot < 10; ++slot) {
            expected += (slot ? " " : "") + std::to_string(supply.cards[slot]);
        }
        expected += "\n";
    }
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(Generate({"--seed", "42", "--count", "2", "--no-62-up"}).out, expected);
}

TEST_F(GenerateCommandTest, LocksKeepTheirCardsInPlace) {
    const CommandResult result = Generate({"--seed", "3", "--count", "5", "--lock", "3=25",
                                           "--lock", "10=70", "--no-rules", "--no-49-60"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& line : Lines(result.out)) {
        ASSERT_EQ(line.size(), 10u);
        EXPECT_EQ(line[2], 25);
        EXPECT_EQ(line[9], 70);
        for (int card : line) EXPECT_FALSE(card >= 49 && card <= 60) << card;
    }
}

TEST_F(GenerateCommandTest, NothingToGenerateIsReported) {
    std::vector<std::string> arguments;
    for (int slot = 1; slot <= 10; ++slot) {
        arguments.push_back("--lock");
        arguments.push_back(std::to_string(slot) + "=" + std::to_string(17 + slot));
    }
    const CommandResult result = Generate(arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("nothing generated"), std::string::npos);
}

TEST_F(GenerateCommandTest, BadArgumentsGiveUsageAndStatus2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},           {"extra"},         {"--seed"},
        {"--seed", "x"},       {"--seed", "-1"},  {"--seed", "4294967296"},
        {"--count", "two"},    {"--count", "-3"}, {"--lock", "0=20"},
        {"--lock", "11=20"},   {"--lock", "3"},   {"--lock", "3=x"},
        {"--lock", "3=40000"}, {"--lock", "=20"}, {"--data-dir", "/nonexistent/bwk"}};
    for (const auto& arguments : cases) {
        const CommandResult result = Generate(arguments);
        EXPECT_EQ(result.status, 2) << arguments[0];
        EXPECT_TRUE(result.out.empty()) << arguments[0];
        EXPECT_NE(result.err.find("usage:"), std::string::npos) << arguments[0];
    }
}

TEST_F(GenerateCommandTest, HelpGoesToStandardOutput) {
    const CommandResult result = Generate({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("usage:"), std::string::npos);
}

TEST(GenerateCommand, MissingCardMasterEndsWithStatus255) {
    ScopedDataFolder empty;
    CommandArguments arguments("generate", {});
    EXPECT_EXIT(RunGenerateCommand(arguments.argc(), arguments.argv()),
                testing::ExitedWithCode(255),
                "ERROR with opening file:Historia/Note/CardDataMaster\\.csv");
}

}  // namespace
