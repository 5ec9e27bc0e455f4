/*
 * Runs the generate command end to end through RunCommand and checks its exit status, standard
 * output and standard error. The cases cover seeded runs, slot locks, switches, name and JSON
 * output, and refused arguments. Each fixture test writes a sample card master of 80 cards into a
 * scoped data folder first, and clears the global cardCatalogue afterwards so every test starts
 * empty. Lines turns plain output into one vector of card numbers per line. The tests expect
 * status 0 for success, 1 when nothing is generated, 2 for a usage or lock refusal, and 255 for a
 * missing card master.
 */
#include "supply/generate_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "parameter_names.h"
#include "run_command.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/kit/kit_random.h"
#include "shell/shift_jis_text.h"
#include "supply/generator.h"

namespace {

// Runs RunGenerateCommand under the program name "generate" and returns its status together with
// what it wrote to standard output and standard error.
CommandResult Generate(const std::vector<std::string>& arguments) {
    return RunCommand([](int argc, char** argv) { return RunGenerateCommand(argc, argv); },
                      "generate", arguments);
}

// Splits the text into lines and each line into integers separated by whitespace; parsing a line
// stops at its first token that is not a number, so "20 33\tName" gives {20, 33}.
std::vector<std::vector<int>> Lines(const std::string& out) {
    std::vector<std::vector<int>> lines;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream numbers(line);
        // The empty vector is added before parsing, so a blank line still counts as a line with no
        // cards.
        lines.emplace_back();
        for (int card; numbers >> card;) lines.back().push_back(card);
    }
    return lines;
}

class GenerateCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // Card numbers 1 to 80 give the supply pool 18 to 80 without 48 and 61, as the refusal
        // messages below state.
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
    // Slots are joined by exactly one space.
    EXPECT_EQ(result.out.find("  "), std::string::npos);
}

// Two runs within one second (here, at once) without --seed.
TEST_F(GenerateCommandTest, RunsWithoutASeedDifferEvenWithinOneSecond) {
    const CommandResult first = Generate({"--count", "5"});
    const CommandResult second = Generate({"--count", "5"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(first.out, second.out);
    // Neither run may write anything at all to standard error.
    EXPECT_EQ(first.err + second.err, "");
}

TEST_F(GenerateCommandTest, SameSeedGivesWhatTheGeneratorGives) {
    const CommandResult result = Generate({"--seed", "42", "--count", "2", "--no-62-up"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Seeds the same random source with 42 and calls GenerateSupply twice on one CSupplyData with
    // cards 62 up off, so --count must draw its runs from one stream seeded once rather than
    // reseeding per run.
    kit::SeedRandom(42);
    GeneratorSwitches switches;
    switches.range62Up = 0;
    CSupplyData supply;
    std::string expected;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(GenerateSupply(supply, switches));
        for (int slot = 0; slot < 10; ++slot) {
            // The first slot gets no leading space, and each run ends in a newline.
            expected += (slot ? " " : "") + std::to_string(supply.cards[slot]);
        }
        expected += "\n";
    }
    EXPECT_EQ(result.out, expected);
    // A second command with the same arguments must repeat the output exactly.
    EXPECT_EQ(Generate({"--seed", "42", "--count", "2", "--no-62-up"}).out, expected);
}

TEST_F(GenerateCommandTest, LocksKeepTheirCardsInPlace) {
    // Lock slots are 1-based on the command line: 3=25 lands in line[2] and 10=70 in line[9].
    const CommandResult result = Generate({"--seed", "3", "--count", "5", "--lock", "3=25",
                                           "--lock", "10=70", "--no-rules", "--no-49-60"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& line : Lines(result.out)) {
        ASSERT_EQ(line.size(), 10u);
        EXPECT_EQ(line[2], 25);
        EXPECT_EQ(line[9], 70);
        // 25 and 70 lie outside 49 to 60, so the locks do not clash with --no-49-60, which keeps
        // that range out of every slot.
        for (int card : line) EXPECT_FALSE(card >= 49 && card <= 60) << card;
    }
}

TEST_F(GenerateCommandTest, NothingToGenerateIsReported) {
    std::vector<std::string> arguments;
    // Locks slots 1 to 10 with cards 18 to 27, leaving nothing to fill, which the command reports
    // with status 1.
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
    // Each row is malformed on its own: an unknown option, a stray word, a missing or non-numeric
    // value, a seed of -1 or 4294967296 outside the unsigned 32-bit range, a negative count, a
    // lock slot outside 1 to 10, a lock without '=' or without a slot, or a card that is not a
    // number or is 40000.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},           {"extra"},         {"--seed"},
        {"--seed", "x"},       {"--seed", "-1"},  {"--seed", "4294967296"},
        {"--count", "two"},    {"--count", "-3"}, {"--lock", "0=20"},
        {"--lock", "11=20"},   {"--lock", "3"},   {"--lock", "3=x"},
        {"--lock", "3=40000"}, {"--lock", "=20"}};
    for (const auto& arguments : cases) {
        const CommandResult result = Generate(arguments);
        EXPECT_EQ(result.status, 2) << arguments[0];
        EXPECT_TRUE(result.out.empty()) << arguments[0];
        EXPECT_NE(result.err.find("usage:"), std::string::npos) << arguments[0];
    }
}

TEST_F(GenerateCommandTest, HelpGoesToStandardOutput) {
    const CommandResult result = Generate({"--help"});
    // Unlike a usage error, --help succeeds with status 0 and prints the usage to standard output.
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("usage:"), std::string::npos);
}

// One refused --lock combination; name becomes the test name through PrintTo and RowName.
struct LockRefusal {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // part of the one line that explains the refusal
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const LockRefusal& row, std::ostream* out) { *out << row.name; }

class GenerateLockRefusalTest : public GenerateCommandTest,
                                public testing::WithParamInterface<LockRefusal> {};

TEST_P(GenerateLockRefusalTest, RefusesWithStatus2AndNamesTheOption) {
    const CommandResult result = Generate(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    // Only the first line of standard error is checked, so the explanation must come first and
    // must name the --lock option.
    const std::string firstLine = result.err.substr(0, result.err.find('\n'));
    EXPECT_NE(firstLine.find("--lock"), std::string::npos) << firstLine;
    EXPECT_NE(firstLine.find(GetParam().message), std::string::npos) << firstLine;
}

INSTANTIATE_TEST_SUITE_P(
    Locks, GenerateLockRefusalTest,
    testing::Values(
        LockRefusal{"SameCardInTwoSlots", {"--lock", "1=30", "--lock", "2=30"},
                    "card 30 is locked twice"},
        LockRefusal{"SameSlotTwice", {"--lock", "4=30", "--lock", "4=31"},
                    "slot 4 is locked twice"},
        LockRefusal{"CardBeyondTheCatalogue", {"--lock", "5=81"},
                    "card 81 is not in the card catalogue"},
        LockRefusal{"CardZero", {"--lock", "2=20", "--lock", "10=0"},
                    "--lock 10=0: card 0 is not a supply card (supplies hold the cards from 18 "
                    "up, except 48 and 61)"},
        LockRefusal{"NegativeCard", {"--lock", "1=-3"}, "card -3 is not a supply card"},
        LockRefusal{"BasicCard", {"--lock", "3=1"}, "card 1 is not a supply card"},
        LockRefusal{"LastBasicCard", {"--lock", "3=17"}, "card 17 is not a supply card"},
        LockRefusal{"Card48", {"--lock", "3=48"}, "card 48 is not a supply card"},
        LockRefusal{"Card61", {"--lock", "3=61"}, "card 61 is not a supply card"},
        LockRefusal{"SlotBeyondTen", {"--lock", "11=20"}, "--lock 11=20: slots run from 1 to 10"},
        LockRefusal{"SlotZero", {"--lock", "0=20"}, "--lock 0=20: slots run from 1 to 10"}),
    RowName());

TEST_F(GenerateCommandTest, NamesFollowTheNumbersInUtf8) {
    std::string master = SampleCardMaster(80);
    // Rows of the card master end in CRLF, so the row for card 20 is found by its preceding
    // "\r\n", and its name is replaced by the Shift JIS encoding of a non-ASCII name.
    const std::string row20 = "\r\n20,Card20,";
    master.replace(master.find(row20), row20.size(), "\r\n20," + ShiftJis(u8"薄荷摘み") + ",");
    // Rewrites the card master after SetUp, so this run reads the changed name.
    folder.WriteFile("Melodies/Note/CardDataMaster.csv", master);
    // Locking 20 and 33 into slots 1 and 2 fixes which two names come first.
    const CommandResult result = Generate({"--seed", "9", "--lock", "1=20", "--lock", "2=33",
                                           "--names"});
    ASSERT_EQ(result.status, 0) << result.err;
    // With --names the line holds the ten numbers, then a tab before each name; the part before
    // the first tab must still parse as ten numbers.
    const std::string numbers = result.out.substr(0, result.out.find('\t'));
    EXPECT_EQ(Lines(numbers).at(0).size(), 10u);
    // rfind at position 0 is a starts-with check: the names must begin with the UTF-8 form of the
    // replaced name, followed by Card33.
    EXPECT_EQ(result.out.substr(numbers.size()).rfind(u8"\t薄荷摘み\tCard33\t", 0),
              0u)
        << result.out;
    // Splitting on tabs after the first tab must give ten fields, one name per slot; the trailing
    // newline stays inside the last field.
    std::istringstream fields(result.out.substr(numbers.size() + 1));
    std::string name;
    int count = 0;
    while (std::getline(fields, name, '\t')) ++count;
    EXPECT_EQ(count, 10);
}

TEST_F(GenerateCommandTest, JsonIsOneArrayOfTheSupplies) {
    // The same seed and lock run once as plain numbers and once as JSON, so the JSON cards can be
    // compared with the plain output slot by slot.
    const CommandResult numbers = Generate({"--seed", "5", "--count", "2", "--lock", "3=44"});
    const CommandResult result =
        Generate({"--seed", "5", "--count", "2", "--lock", "3=44", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json array = nlohmann::json::parse(result.out);
    ASSERT_TRUE(array.is_array());
    ASSERT_EQ(array.size(), 2u);
    const std::vector<std::vector<int>> lines = Lines(numbers.out);
    for (size_t run = 0; run < 2; ++run) {
        EXPECT_EQ(array[run]["name"], "");
        const nlohmann::json& cards = array[run]["cards"];
        ASSERT_EQ(cards.size(), 10u);
        for (size_t slot = 0; slot < 10; ++slot) {
            const int number = cards[slot]["number"];
            EXPECT_EQ(number, lines[run][slot]);
            EXPECT_EQ(cards[slot]["name"], "Card" + std::to_string(number));
            // cost carries the card's weight from the sample master.
            EXPECT_EQ(cards[slot]["cost"], SampleWeight(number));
        }
    }
    // The lock 3=44 puts card 44 at index 2 in every run; this checks it in the second run.
    EXPECT_EQ(array[1]["cards"][2]["number"], 44);
}

TEST_F(GenerateCommandTest, NamesAndJsonExcludeEachOther) {
    // --names and --json together are refused with status 2.
    const CommandResult result = Generate({"--names", "--json"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("exclude each other"), std::string::npos) << result.err;
}

TEST(GenerateCommand, MissingCardMasterEndsWithStatus255) {
    // A fresh data folder with no card master; the plain TEST skips the fixture that would write
    // one.
    ScopedDataFolder empty;
    CommandArguments arguments("generate", {});
    // EXPECT_EXIT runs the command in a child process, expects exit code 255, and matches standard
    // error against a regular expression whose escaped dot matches a literal '.'.
    EXPECT_EXIT(RunGenerateCommand(arguments.argc(), arguments.argv()),
                testing::ExitedWithCode(255),
                "ERROR with opening file:Historia/Note/CardDataMaster\\.csv");
}

}  // namespace
